// The form reader on its own: the text of a form resource in, the tree of
// objects and properties out, or the error with the line it names.

#include "OpisFormularza.h"
#include "SysUtils.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A value in the resource's own notation, texts shown as read (a doubled
// quote comes out single). The reader gives no kind, so each getter is
// tried: the others refuse.
String Shown(const Wartosc& w)
{
    // The kinds are tried from number to text to set, each refusal falling through to the next.
    // The order does not affect the outcome as long as a value answers to one getter only.
    try {
        return std::to_wstring(w.Liczba());
    } catch (const Exception&) {
    }
    // The quotes tell a text from a bare name: 'eight' against eight.
    try {
        return L"'" + w.Tekst() + L"'";
    } catch (const Exception&) {
    }
    try {
        // The string starts as the lone bracket, so a size above 1 means an element is already in
        // it and a comma is due. Elements a and b give [a,b]; an empty set gives [].
        String set = L"[";
        for (const String& e : w.Zbior())
            set += (set.size() > 1 ? L"," : L"") + e;
        return set + L"]";
    } catch (const Exception&) {
    }
    // The last getter stands outside a try: a value that refuses this one too sends its exception
    // to the caller.
    return w.Nazwa();
}

// Name:Class{Property@line=value ... Child:Class{...}}
String Shown(const OpisObiektu& o)
{
    String text = o.nazwa + L":" + o.klasa + L"{";
    // Empty until something has been written, then a space. Both loops share it, so the first
    // child is set apart from the last property, yet nothing follows the brace in an object
    // without properties.
    String separator;
    for (const Wlasciwosc& w : o.wlasciwosci) {
        text += separator + w.nazwa + L"@" + std::to_wstring(w.wartosc.wiersz) + L"=" + Shown(w.wartosc);
        separator = L" ";
    }
    // Children are written after the properties, each by a recursive call, so their order relative
    // to the properties in the source text does not show in the result.
    for (const OpisObiektu& child : o.obiekty) {
        text += separator + Shown(child);
        separator = L" ";
    }
    return text + L"}";
}

// Each row sets either tree or error and leaves the other null. The defaults let the rows that are
// read stop after the third field.
struct ReaderCase {
    const char* name;
    const wchar_t* text;
    const wchar_t* tree;  // what is read, or
    int line = 0;         // the line the refusal names
    const wchar_t* error = nullptr;
};

// Printed by its name in the messages of a failed check.
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

const ReaderCase kCases[] = {
    // What is read.
    {"smallest", L"object Form1: TForm1\nend\n", L"Form1:TForm1{}"},
    {"doubled_quotes", L"object F: T\n  Caption = 'it''s ''quoted'''\n  Hint = ''''\n  Title = ''\nend",
     L"F:T{Caption@2='it's 'quoted'' Hint@3=''' Title@4=''}"},
    {"letters_in_texts", L"object F: T\n  Caption = 'Wybierz plik – żółć'\nend",
     L"F:T{Caption@2='Wybierz plik – żółć'}"},
    {"negative_numbers", L"object F: T\n  Font.Height = -13\n  Left = 0\n  Top = -0\nend",
     L"F:T{Font.Height@2=-13 Left@3=0 Top@4=0}"},
    {"dotted_names_and_sets",
     L"object F: T\n  Font.Style = [fsBold]\n  BorderIcons = [biSystemMenu, biMinimize]\n  Style = []\n"
     L"  Color = clBtnFace\nend",
     L"F:T{Font.Style@2=[fsBold] BorderIcons@3=[biSystemMenu,biMinimize] Style@4=[] Color@5=clBtnFace}"},
    {"nested_objects",
     L"object F: T\n  Left = 1\n  object B1: TButton\n    TabOrder = 0\n  end\n  object E: TEdit\n  end\nend",
     L"F:T{Left@2=1 B1:TButton{TabOrder@4=0} E:TEdit{}}"},
    {"blank_lines_tabs_and_crlf", L"\r\n\tobject F : T \r\n\r\n\t Left\t=\t8\r\nend\r\n\r\n", L"F:T{Left@4=8}"},
    // What is refused, with its line.
    {"nothing", L"", nullptr, 0, L"niespodziewany koniec opisu"},
    {"missing_end", L"object F: T\n  Left = 1\n", nullptr, 2, L"niespodziewany koniec opisu"},
    {"missing_inner_end", L"object F: T\n  object B: TButton\n    Left = 1\nend\n", nullptr, 4,
     L"niespodziewany koniec opisu"},
    {"text_after_the_form", L"object F: T\nend\n\nobject G: T\nend\n", nullptr, 4, L"tekst po końcu formularza"},
    {"not_an_object", L"inherited F: T\nend", nullptr, 1, L"oczekiwano object"},
    {"no_colon", L"object F T\nend", nullptr, 1, L"oczekiwano znaku :"},
    {"text_after_the_class", L"object F: T X\nend", nullptr, 1, L"nadmiarowy tekst po klasie"},
    {"no_equals_sign", L"object F: T\n  Left 8\nend", nullptr, 2, L"oczekiwano znaku ="},
    {"fault_after_a_blank_line", L"object F: T\n\n  Left 8\nend\n", nullptr, 3, L"oczekiwano znaku ="},
    {"fault_after_a_blank_line_crlf", L"object F: T\r\n\r\n  Left 8\r\nend\r\n", nullptr, 3,
     L"oczekiwano znaku ="},
    {"no_value", L"object F: T\n  Left =\nend", nullptr, 2, L"brak wartości"},
    {"text_after_the_value", L"object F: T\n  Left = 8 9\nend", nullptr, 2, L"nadmiarowy tekst po wartości"},
    {"unclosed_text", L"object F: T\n  Caption = 'Wavolet\nend", nullptr, 2, L"niezamknięty tekst"},
    {"minus_alone", L"object F: T\n  Left = -\nend", nullptr, 2, L"niepoprawna liczba"},
    {"digits_then_letters", L"object F: T\n  Left = 12px\nend", nullptr, 2, L"niepoprawna liczba"},
    {"number_too_long", L"object F: T\n  Left = 1234567890\nend", nullptr, 2, L"niepoprawna liczba"},
    {"name_starting_with_a_digit", L"object F: T\n  1Left = 8\nend", nullptr, 2, L"oczekiwano nazwy"},
    {"unclosed_set", L"object F: T\n  Font.Style = [fsBold\nend", nullptr, 2, L"oczekiwano znaku ]"},
    {"set_of_numbers", L"object F: T\n  Font.Style = [1]\nend", nullptr, 2, L"oczekiwano nazwy"},
    {"dangling_dot", L"object F: T\n  Font. = 1\nend", nullptr, 2, L"oczekiwano nazwy"},
};

// Each row of kCases becomes a test of its own, so one failing text does not hide the others.
class FormReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(FormReaderTest, ReadsTheTreeOrNamesTheLine)
{
    const ReaderCase& c = GetParam();
    // Both start empty and one stays so: a text that is read leaves no error, and a refused one
    // leaves no tree, because the assignment happens only after reading and Shown have both
    // finished.
    String tree, error;
    try {
        tree = Shown(CzytajOpisFormularza(c.text));
    } catch (const Exception& e) {
        error = e.Message;
    }
    // A null tree stands for an empty string, so a text that should be refused but is read fails
    // here as well as on the error below.
    EXPECT_EQ(driver::Utf8(tree), driver::Utf8(c.tree ? c.tree : L""));
    const String expected = c.error ? L"Opis formularza, wiersz " + std::to_wstring(c.line) + L": " + c.error : L"";
    EXPECT_EQ(driver::Utf8(error), driver::Utf8(expected));
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, FormReaderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// A value read as another kind names the line it was read on.
TEST(FormReaderValueTest, ValueOfAnotherKindNamesItsLine)
{
    const OpisObiektu form = CzytajOpisFormularza(L"object F: T\n\n  Left = 'eight'\n  Visible = Maybe\nend");
    const struct {
        const char* how;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table; the value read is dropped, as only the refusal matters.
        void (*read)(const Wartosc&);
        // Index into the form's properties: 0 is Left, a text, and 1 is Visible, a name.
        size_t property;
        const wchar_t* message;
    } reads[] = {
        {"Liczba", [](const Wartosc& w) { w.Liczba(); }, 0, L"Opis formularza, wiersz 3: oczekiwano: liczba"},
        {"Nazwa", [](const Wartosc& w) { w.Nazwa(); }, 0, L"Opis formularza, wiersz 3: oczekiwano: nazwa"},
        {"Zbior", [](const Wartosc& w) { w.Zbior(); }, 0, L"Opis formularza, wiersz 3: oczekiwano: zbiór"},
        {"Tekst", [](const Wartosc& w) { w.Tekst(); }, 1, L"Opis formularza, wiersz 4: oczekiwano: tekst"},
        {"Logiczna", [](const Wartosc& w) { w.Logiczna(); }, 1,
         L"Opis formularza, wiersz 4: oczekiwano True albo False"},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.how);
        // Stays empty if the getter accepts the value, which then fails the comparison, since each
        // row expects a message.
        String message;
        try {
            r.read(form.wlasciwosci.at(r.property).wartosc);
        } catch (const Exception& e) {
            message = e.Message;
        }
        EXPECT_EQ(driver::Utf8(message), driver::Utf8(r.message));
    }
}

}  // namespace
