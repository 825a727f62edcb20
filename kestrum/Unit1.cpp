#include "Unit1.h"

#include "Komunikaty.h"
#include "Polecenia.h"

TForm1* Form1;

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, L"TForm1",
            {
                Opublikuj(L"ComboBox1Select", &TForm1::ComboBox1Select),
                Opublikuj(L"Button1Click", &TForm1::Button1Click),
                Opublikuj(L"Button2Click", &TForm1::Button2Click),
                Opublikuj(L"Button3Click", &TForm1::Button3Click),
                Opublikuj(L"Button4Click", &TForm1::Button4Click),
                Opublikuj(L"Button5Click", &TForm1::Button5Click),
            })
{
    if (!WyliczUrzadzenia(urzadzenia))
        Edit1->Text = kBrakUrzadzen;
    for (const auto& urzadzenie : urzadzenia)
        ComboBox1->Items->Add(urzadzenie->opis);
    ComboBox1->ItemIndex = 0;
    // With no device at all this is the default device.
    WybierzUrzadzenie(urzadzenia, 0, wybraneUrzadzenie);
}

void TForm1::Button1Click(TObject*)
{
    if (!OpenDialog1->Execute())
        return;
    Edit1->Text = OpenDialog1->FileName;
    // The sound it replaces stops and gives up its device here.
    dzwiek = std::make_unique<Dzwiek>();
    if (!dzwiek->Inicjuj(Handle, OpenDialog1->FileName, wybraneUrzadzenie))
        Edit1->Text = kInicjacjaNieudana;
}

void TForm1::Button2Click(TObject*)
{
    PolecenieOdtwarzaj(dzwiek.get());
}

void TForm1::Button3Click(TObject*)
{
    PoleceniePauza(dzwiek.get());
}

void TForm1::Button4Click(TObject*)
{
    PolecenieZatrzymaj(dzwiek.get());
}

// Also runs at the list's close-up: dismissed with Esc or a click beside it,
// the list may show its old entry again without a selection change.
void TForm1::ComboBox1Select(TObject*)
{
    WybierzUrzadzenie(urzadzenia, ComboBox1->ItemIndex, wybraneUrzadzenie);
}

void TForm1::Button5Click(TObject*)
{
    Close();
}
