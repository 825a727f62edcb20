/*
 * Turns a play, pause or stop command into at most one call on the sound, chosen from pauza and
 * zatrzymany. Gotowy is tested first, so a null pointer is never dereferenced.
 */
#include "Polecenia.h"

namespace {

bool Gotowy(const Dzwiek* dzwiek)
{
    return dzwiek && dzwiek->Zaladowany();
}

}  // namespace

Wybor PolecenieOdtwarzaj(Dzwiek* dzwiek)
{
    if (!Gotowy(dzwiek))
        return Wybor::Nic;
    if (!dzwiek->pauza) {
        dzwiek->Odtwarzaj();
        return Wybor::Odtwarzanie;
    }
    if (!dzwiek->zatrzymany) {
        dzwiek->Wznow();
        return Wybor::Wznowienie;
    }
    return Wybor::Nic;
}

Wybor PoleceniePauza(Dzwiek* dzwiek)
{
    if (!Gotowy(dzwiek))
        return Wybor::Nic;
    // From playing, the first command halts and sets pauza; the second finds it set and resumes.
    if (!dzwiek->pauza) {
        dzwiek->Pauzuj();
        return Wybor::Pauzowanie;
    }
    if (!dzwiek->zatrzymany) {
        dzwiek->Wznow();
        return Wybor::Wznowienie;
    }
    return Wybor::Nic;
}

Wybor PolecenieZatrzymaj(Dzwiek* dzwiek)
{
    if (!Gotowy(dzwiek) || dzwiek->zatrzymany)
        return Wybor::Nic;
    dzwiek->Zatrzymaj();
    return Wybor::Zatrzymanie;
}
