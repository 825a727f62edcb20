#pragma once
// The handlers a form publishes by name, so that its resource can bind
// component events to them.

#include "Classes.h"
#include "OpisFormularza.h"

#include <initializer_list>
#include <vector>

struct TMetodaOpublikowana {
    const wchar_t* nazwa;
    TMetodaZdarzenia metoda;
};

template <class F>
TMetodaOpublikowana Opublikuj(const wchar_t* nazwa, void (F::*metoda)(TObject* Sender))
{
    return {nazwa, static_cast<TMetodaZdarzenia>(metoda)};
}

class TMetodyFormularza {
public:
    TMetodyFormularza(TObject& formularz, std::initializer_list<TMetodaOpublikowana> metody)
        : formularz(formularz), metody(metody)
    {
    }

    // The event for a handler named in the resource; an unknown name is refused.
    TNotifyEvent Zdarzenie(const Wartosc& nazwa) const
    {
        for (const auto& m : metody)
            if (nazwa.Nazwa() == m.nazwa)
                return {&formularz, m.metoda};
        BladOpisu(nazwa.wiersz, L"nieznana metoda " + nazwa.Nazwa());
    }

private:
    TObject& formularz;
    std::vector<TMetodaOpublikowana> metody;
};
