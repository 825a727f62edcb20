/*
 * Parses the text description of a form into a tree of objects with their properties. Czytnik
 * splits the text into lines and walks them, calling itself for nested objects, while Wiersz takes
 * one line apart from left to right. Each value becomes a Wartosc that remembers its kind and
 * line, so a reader asking for the wrong kind later still gets an error pointing into the text.
 * The first error ends the parse with an exception.
 */
#include "OpisFormularza.h"

#include "SysUtils.h"

#include <cwctype>

// Always throws, which is why callers that must return a value can end with this call.
void BladOpisu(int wiersz, const String& co)
{
    throw Exception(L"Opis formularza, wiersz " + IntToStr(wiersz) + L": " + co);
}

// The makers set the kind and its content but not the line; Wiersz::Wartosc fills that in
// afterwards.
Wartosc Wartosc::ZLiczby(int liczba)
{
    Wartosc w;
    w.rodzaj = Rodzaj::Liczba;
    w.liczba = liczba;
    return w;
}

Wartosc Wartosc::ZTekstu(const String& tekst)
{
    Wartosc w;
    w.rodzaj = Rodzaj::Tekst;
    w.tekst = tekst;
    return w;
}

Wartosc Wartosc::ZNazwy(const String& nazwa)
{
    Wartosc w;
    w.rodzaj = Rodzaj::Nazwa;
    w.tekst = nazwa;
    return w;
}

Wartosc Wartosc::ZeZbioru(const std::vector<String>& elementy)
{
    Wartosc w;
    w.rodzaj = Rodzaj::Zbior;
    w.elementy = elementy;
    return w;
}

void Wartosc::Oczekuj(Rodzaj oczekiwany) const
{
    // Indexed by the kind, so the order here must match that of Rodzaj.
    static const wchar_t* const nazwy[] = {L"liczba", L"tekst", L"nazwa", L"zbiór"};
    if (rodzaj != oczekiwany)
        BladOpisu(wiersz, String(L"oczekiwano: ") + nazwy[static_cast<int>(oczekiwany)]);
}

int Wartosc::Liczba() const
{
    Oczekuj(Rodzaj::Liczba);
    return liczba;
}

const String& Wartosc::Tekst() const
{
    Oczekuj(Rodzaj::Tekst);
    return tekst;
}

const String& Wartosc::Nazwa() const
{
    Oczekuj(Rodzaj::Nazwa);
    return tekst;
}

bool Wartosc::Logiczna() const
{
    // Nazwa checks the kind first, so tekst can be read directly below. Case counts: "true" is
    // refused.
    if (Nazwa() == L"True")
        return true;
    if (tekst == L"False")
        return false;
    BladOpisu(wiersz, L"oczekiwano True albo False");
}

const std::vector<String>& Wartosc::Zbior() const
{
    Oczekuj(Rodzaj::Zbior);
    return elementy;
}

namespace {

bool ZnakNazwy(wchar_t z)
{
    return (z >= L'A' && z <= L'Z') || (z >= L'a' && z <= L'z') || (z >= L'0' && z <= L'9')
           || z == L'_';
}

// One line of the description, read left to right.
class Wiersz {
public:
    // Blanks are skipped here and after each token, so poz rests on the next token or at the end.
    // That is what lets Koniec recognise a line of blanks as empty.
    Wiersz(const String& tekst, int numer) : tekst(tekst), numer(numer) { PominOdstepy(); }

    bool Koniec() const { return poz == tekst.size(); }
    int Numer() const { return numer; }

    String Nazwa()
    {
        const size_t poczatek = poz;
        while (poz < tekst.size() && ZnakNazwy(tekst[poz]))
            ++poz;
        if (poz == poczatek || std::iswdigit(tekst[poczatek]))
            BladOpisu(numer, L"oczekiwano nazwy");
        String nazwa = tekst.substr(poczatek, poz - poczatek);
        PominOdstepy();
        return nazwa;
    }

    // A property name may be dotted: Font.Height.
    String NazwaZKropkami()
    {
        // Blanks around a dot are dropped: "Font . Height" also gives Font.Height.
        String nazwa = Nazwa();
        while (Pomin(L'.'))
            nazwa += L'.' + Nazwa();
        return nazwa;
    }

    void Oczekuj(wchar_t znak)
    {
        if (!Pomin(znak))
            BladOpisu(numer, String(L"oczekiwano znaku ") + znak);
    }

    Wartosc Wartosc()
    {
        ::Wartosc w = CzytajWartosc();
        // Stamped before the check for leftover text, and for every kind of value in one place.
        w.wiersz = numer;
        if (!Koniec())
            BladOpisu(numer, L"nadmiarowy tekst po wartości");
        return w;
    }

private:
    ::Wartosc CzytajWartosc()
    {
        if (Koniec())
            BladOpisu(numer, L"brak wartości");
        // The first character settles the kind: a quote, a minus or digit, a bracket, or else a
        // name. True and False come out as names.
        const wchar_t z = tekst[poz];
        if (z == L'\'')
            return ::Wartosc::ZTekstu(Cytat());
        if (z == L'-' || std::iswdigit(z))
            return ::Wartosc::ZLiczby(Liczba());
        if (Pomin(L'['))
            return ::Wartosc::ZeZbioru(Elementy());
        return ::Wartosc::ZNazwy(Nazwa());
    }

    String Cytat()
    {
        String wynik;
        ++poz;
        for (;;) {
            if (poz == tekst.size())
                BladOpisu(numer, L"niezamknięty tekst");
            // A doubled quote stands for one. In 'it''s' the first inner quote is stepped over,
            // the second is appended, and the result is it's; a quote followed by anything else
            // closes the text.
            if (tekst[poz] == L'\'') {
                ++poz;
                if (poz == tekst.size() || tekst[poz] != L'\'')
                    break;
            }
            wynik += tekst[poz++];
        }
        PominOdstepy();
        return wynik;
    }

    int Liczba()
    {
        const size_t poczatek = poz;
        if (tekst[poz] == L'-')
            ++poz;
        while (poz < tekst.size() && std::iswdigit(tekst[poz]))
            ++poz;
        const String cyfry = tekst.substr(poczatek, poz - poczatek);
        // Nine characters, the minus included, always fit an int, so stoi cannot overflow:
        // 999999999 passes and -123456789 is refused. A name character right after the digits, as
        // in 12a, is an error too.
        if (cyfry == L"-" || cyfry.size() > 9 || (poz < tekst.size() && ZnakNazwy(tekst[poz])))
            BladOpisu(numer, L"niepoprawna liczba");
        PominOdstepy();
        return std::stoi(cyfry);
    }

    std::vector<String> Elementy()
    {
        std::vector<String> elementy;
        if (Pomin(L']'))
            return elementy;
        // After a comma a name must follow, so [a,] is refused while [] gives an empty set.
        do
            elementy.push_back(Nazwa());
        while (Pomin(L','));
        Oczekuj(L']');
        return elementy;
    }

    bool Pomin(wchar_t znak)
    {
        if (poz < tekst.size() && tekst[poz] == znak) {
            ++poz;
            PominOdstepy();
            return true;
        }
        return false;
    }

    void PominOdstepy()
    {
        // The carriage return counts as a blank because splitting at line feeds leaves it at the
        // end of a line.
        while (poz < tekst.size() && (tekst[poz] == L' ' || tekst[poz] == L'\t' || tekst[poz] == L'\r'))
            ++poz;
    }

    // Only a reference: the string must outlive the reader. Czytnik's lines do, as they are not
    // changed after its constructor.
    const String& tekst;
    const int numer;
    size_t poz = 0;
};

class Czytnik {
public:
    explicit Czytnik(const String& tekst)
    {
        // Split at each line feed; a last line feed ends the last line
        // rather than starting an empty one.
        for (size_t poczatek = 0; poczatek < tekst.size();) {
            size_t koniec = tekst.find(L'\n', poczatek);
            if (koniec == String::npos)
                koniec = tekst.size();
            wiersze.push_back(tekst.substr(poczatek, koniec - poczatek));
            poczatek = koniec + 1;
        }
    }

    OpisObiektu Calosc()
    {
        Wiersz w = Nastepny();
        OpisObiektu opis = Obiekt(w);
        // Only blank lines may follow the outermost object's end.
        for (; numer < wiersze.size(); ++numer)
            if (!Wiersz(wiersze[numer], static_cast<int>(numer + 1)).Koniec())
                BladOpisu(static_cast<int>(numer + 1), L"tekst po końcu formularza");
        return opis;
    }

private:
    // Starts at the line "object Name: Class" and ends after its "end".
    OpisObiektu Obiekt(Wiersz& naglowek)
    {
        if (naglowek.Nazwa() != L"object")
            BladOpisu(naglowek.Numer(), L"oczekiwano object");
        OpisObiektu opis;
        opis.nazwa = naglowek.Nazwa();
        naglowek.Oczekuj(L':');
        opis.klasa = naglowek.Nazwa();
        if (!naglowek.Koniec())
            BladOpisu(naglowek.Numer(), L"nadmiarowy tekst po klasie");
        for (;;) {
            Wiersz w = Nastepny();
            const String nazwa = w.NazwaZKropkami();
            // Only a bare "end" closes the object; "end = 1" goes on to be read as a property.
            if (nazwa == L"end" && w.Koniec())
                return opis;
            if (nazwa == L"object") {
                // The word "object" is already consumed, so the same line is read again from its
                // start for the nested call. Nastepny has moved numer past it, hence the minus
                // one.
                Wiersz ponownie(wiersze[numer - 1], w.Numer());
                opis.obiekty.push_back(Obiekt(ponownie));
                continue;
            }
            w.Oczekuj(L'=');
            opis.wlasciwosci.push_back({nazwa, w.Wartosc()});
        }
    }

    // The next line that is not blank.
    Wiersz Nastepny()
    {
        while (numer < wiersze.size()) {
            Wiersz w(wiersze[numer], static_cast<int>(numer + 1));
            ++numer;
            if (!w.Koniec())
                return w;
        }
        // By now numer equals the count of lines, so the error names the last one.
        BladOpisu(static_cast<int>(numer), L"niespodziewany koniec opisu");
    }

    std::vector<String> wiersze;
    // Index of the next line to read, and so also the number, counted from one, of the line read
    // last.
    size_t numer = 0;
};

}  // namespace

OpisObiektu CzytajOpisFormularza(const String& tekst)
{
    return Czytnik(tekst).Calosc();
}
