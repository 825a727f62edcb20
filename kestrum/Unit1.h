#pragma once
// The main form: choose an output device, load a WAV file, play, pause and stop it.

#include <Classes.h>
#include <Controls.h>
#include <Dialogs.h>
#include <Forms.h>
#include <StdCtrls.h>

#include "Dzwiek.h"
#include "UrzadzenieAudio.h"

#include <memory>

class TForm1 : public TForm {
public:
    // Components and handlers named in the form resource.
    TComboBox* ComboBox1 = Komponent<TComboBox>(L"ComboBox1");
    TEdit* Edit1 = Komponent<TEdit>(L"Edit1");
    TButton* Button1 = Komponent<TButton>(L"Button1");
    TButton* Button2 = Komponent<TButton>(L"Button2");
    TButton* Button3 = Komponent<TButton>(L"Button3");
    TButton* Button4 = Komponent<TButton>(L"Button4");
    TButton* Button5 = Komponent<TButton>(L"Button5");
    TOpenDialog* OpenDialog1 = Komponent<TOpenDialog>(L"OpenDialog1");
    void ComboBox1Select(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);

private:
    std::unique_ptr<Dzwiek> dzwiek;
    UrzadzenieAudio wybraneUrzadzenie;
    UrzadzeniaAudio urzadzenia;

public:
    explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;
