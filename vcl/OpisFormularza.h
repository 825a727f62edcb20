#pragma once
// The text form of a form resource: nested objects, each with its name,
// class and properties, in the manner of a .dfm file:
//
//   object Form1: TForm1
//     Caption = 'Wavolet'
//     Font.Style = [fsBold]
//     object Button1: TButton
//       Left = 8
//     end
//   end
//
// Values are integers, quoted strings ('' stands for a quote), identifiers
// and sets of identifiers. Anything else is refused with an Exception that
// names the line.

#include "Classes.h"

#include <vector>

class Wartosc {
public:
    enum class Rodzaj { Liczba, Tekst, Nazwa, Zbior };

    static Wartosc ZLiczby(int liczba);
    static Wartosc ZTekstu(const String& tekst);
    static Wartosc ZNazwy(const String& nazwa);
    static Wartosc ZeZbioru(const std::vector<String>& elementy);

    // Each refuses a value of another kind with an Exception.
    int Liczba() const;
    const String& Tekst() const;
    const String& Nazwa() const;
    bool Logiczna() const;  // the names True and False
    const std::vector<String>& Zbior() const;

    int wiersz = 0;  // where the value was read, for the messages

private:
    void Oczekuj(Rodzaj oczekiwany) const;

    Rodzaj rodzaj = Rodzaj::Liczba;
    int liczba = 0;
    String tekst;
    std::vector<String> elementy;
};

struct Wlasciwosc {
    String nazwa;  // dotted for parts of a property: Font.Height
    Wartosc wartosc;
};

struct OpisObiektu {
    String nazwa;
    String klasa;
    std::vector<Wlasciwosc> wlasciwosci;
    std::vector<OpisObiektu> obiekty;
};

OpisObiektu CzytajOpisFormularza(const String& tekst);

// For the readers of a description: an Exception naming the value's line.
[[noreturn]] void BladOpisu(int wiersz, const String& co);
