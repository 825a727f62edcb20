// A form built from its resource refuses what the reader cannot tell alone:
// a property or a handler the form's components do not have, a tab order
// with a gap, a component it cannot make, a resource that is not its own.

#include "Forms.h"
#include "SysUtils.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form that publishes one handler, Button1Click.
class TFormularzTestowy : public TForm {
public:
    explicit TFormularzTestowy(const String& klasa)
        : TForm(nullptr, klasa, {Opublikuj(L"Button1Click", &TFormularzTestowy::Button1Click)})
    {
    }
    void Button1Click(TObject*) {}
};

struct ResourceCase {
    const char* name;
    const wchar_t* klasa;
    const wchar_t* error;
};

// Printed by its name in the messages of a failed check.
void PrintTo(const ResourceCase& c, std::ostream* out)
{
    *out << c.name;
}

const ResourceCase kCases[] = {
    {"unknown_form_property", L"TNieznanaWlasciwoscFormy", L"Opis formularza, wiersz 3: nieznana właściwość Kolor"},
    {"unknown_component_property", L"TNieznanaWlasciwoscSkladnika",
     L"Opis formularza, wiersz 6: nieznana właściwość Napis"},
    {"unknown_handler", L"TNieznanaMetoda", L"Opis formularza, wiersz 9: nieznana metoda Button2Click"},
    {"tab_order_gap", L"TLukaTabulacji", L"Kolejność tabulacji formularza Form1 ma luki lub powtórzenia"},
    {"tab_order_repeated", L"TPowtorzonaTabulacja", L"Kolejność tabulacji formularza Form1 ma luki lub powtórzenia"},
    {"unknown_component_class", L"TNieznanaKlasa", L"Nieznana klasa składnika TLabel"},
    {"repeated_component", L"TPowtorzonySkladnik", L"Składnik Button1 powtarza się"},
    {"resource_of_another_form", L"TInnaKlasa", L"Opis formularza jest dla klasy TForm1, nie TInnaKlasa"},
    {"not_utf8", L"TNieUtf8", L"Opis formularza TNieUtf8 nie jest w UTF-8"},
    {"no_resource", L"TBezOpisu", L"Brak opisu formularza TBezOpisu"},
};

class FormResourceTest : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(FormResourceTest, RefusesWithTheMessage)
{
    String error;
    try {
        TFormularzTestowy form(GetParam().klasa);
    } catch (const Exception& e) {
        error = e.Message;
    }
    EXPECT_EQ(driver::Utf8(error), driver::Utf8(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Forms, FormResourceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ResourceCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
