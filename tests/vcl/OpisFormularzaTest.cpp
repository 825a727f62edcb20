// The form description reader on line ends, blank lines and the line
// numbers its messages give.

#include "OpisFormularza.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    String text;
    String error;     // empty: read, with its caption on captionLine
    // Counted from 1. Refused rows hold 0, which is not compared because reading throws before the
    // check.
    int captionLine;
};

const Case kCases[] = {
    {"line feeds", L"object Form1: TForm1\n  Caption = 'A'\nend\n", L"", 2},
    {"CR LF", L"object Form1: TForm1\r\n  Caption = 'A'\r\nend\r\n", L"", 2},
    {"no line end after the last line", L"object Form1: TForm1\n  Caption = 'A'\nend", L"", 2},
    {"blank lines around", L"\n  \t\nobject Form1: TForm1\n\n  Caption = 'A'\r\nend\n\n\r\n", L"", 5},
    {"fault after a blank line", L"object Form1: TForm1\n\n  Caption 'A'\nend\n",
     L"Opis formularza, wiersz 3: oczekiwano znaku =", 0},
    {"fault after a blank line, CR LF", L"object Form1: TForm1\r\n\r\n  Caption 'A'\r\nend\r\n",
     L"Opis formularza, wiersz 3: oczekiwano znaku =", 0},
    {"text after the end", L"object Form1: TForm1\nend\n\nx\n",
     L"Opis formularza, wiersz 4: tekst po końcu formularza", 0},
    {"cut short", L"object Form1: TForm1\n  Caption = 'A'\n",
     L"Opis formularza, wiersz 2: niespodziewany koniec opisu", 0},
    {"nothing", L"", L"Opis formularza, wiersz 0: niespodziewany koniec opisu", 0},
    {"quote ended by the line end", L"object Form1: TForm1\n  Caption = 'A\nend'\nend\n",
     L"Opis formularza, wiersz 2: niezamknięty tekst", 0},
};

TEST(OpisFormularzaTest, ReadsLinesAndNamesTheFaultyOne)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        try {
            const OpisObiektu opis = CzytajOpisFormularza(c.text);
            // A failed ASSERT leaves the whole test, so the remaining rows are not tried; a failed
            // EXPECT lets the loop go on.
            ASSERT_TRUE(c.error.empty()) << "read, though it should fail";
            EXPECT_EQ(opis.nazwa, L"Form1");
            EXPECT_EQ(opis.klasa, L"TForm1");
            // Must hold before element 0 is used below.
            ASSERT_EQ(opis.wlasciwosci.size(), 1u);
            EXPECT_EQ(opis.wlasciwosci[0].nazwa, L"Caption");
            EXPECT_EQ(opis.wlasciwosci[0].wartosc.Tekst(), L"A");
            EXPECT_EQ(opis.wlasciwosci[0].wartosc.wiersz, c.captionLine);
        } catch (const Exception& e) {
            // Also catches a refusal of a text that should be read: error is empty there, so the
            // comparison fails and shows the message.
            EXPECT_EQ(e.Message, c.error);
        }
    }
}

}  // namespace
