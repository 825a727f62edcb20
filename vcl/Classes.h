#pragma once
// The object model under every component: ownership by an owner component,
// names, events bound to member functions, and properties read and written
// through their owner's accessors.

#include <memory>
#include <string>
#include <utility>
#include <vector>

using String = std::wstring;

class TObject {
public:
    virtual ~TObject() = default;
};

// A handler as the form publishes it; any member function of a TObject
// descendant taking the sender fits once cast to this type.
using TMetodaZdarzenia = void (TObject::*)(TObject* Sender);

// An event: the object that handles it and which of its member functions.
struct TNotifyEvent {
    TObject* Data = nullptr;
    TMetodaZdarzenia Code = nullptr;

    explicit operator bool() const { return Data && Code; }
    void operator()(TObject* Sender) const { (Data->*Code)(Sender); }
};

struct Wlasciwosc;
class TMetodyFormularza;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner) : Owner(Owner) {}
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* FindComponent(const String& nazwa) const;

    // Takes one property from the form resource; false for a name this
    // class does not have.
    virtual bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody);

    TComponent* const Owner;
    String Name;

protected:
    // Makes a component owned by this one, destroyed with it.
    template <class T, class... Argumenty>
    T& UtworzSkladnik(Argumenty&&... argumenty)
    {
        auto skladnik = std::make_unique<T>(this, std::forward<Argumenty>(argumenty)...);
        T& wynik = *skladnik;
        skladniki.push_back(std::move(skladnik));
        return wynik;
    }

    // Owned components go before the owner's own parts are torn down.
    void ZniszczSkladniki() { skladniki.clear(); }

private:
    std::vector<std::unique_ptr<TComponent>> skladniki;
};

// A property whose reads and writes go through the owner's accessors.
template <class W, class T, T (W::*Czytaj)() const, void (W::*Pisz)(const T&)>
class TWlasciwosc {
public:
    explicit TWlasciwosc(W& wlasciciel) : w(wlasciciel) {}
    TWlasciwosc(const TWlasciwosc&) = delete;

    operator T() const { return (w.*Czytaj)(); }
    TWlasciwosc& operator=(const T& wartosc)
    {
        (w.*Pisz)(wartosc);
        return *this;
    }

private:
    W& w;
};

template <class W, class T, T (W::*Czytaj)() const>
class TWlasciwoscOdczytu {
public:
    explicit TWlasciwoscOdczytu(const W& wlasciciel) : w(wlasciciel) {}
    TWlasciwoscOdczytu(const TWlasciwoscOdczytu&) = delete;

    operator T() const { return (w.*Czytaj)(); }

private:
    const W& w;
};
