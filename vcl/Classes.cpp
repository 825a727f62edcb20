/*
 * Finds a directly owned component by exact name, the first match winning, and refuses properties
 * by default.
 */
#include "Classes.h"

TComponent* TComponent::FindComponent(const String& nazwa) const
{
    for (const auto& s : skladniki)
        if (s->Name == nazwa)
            return s.get();
    return nullptr;
}

bool TComponent::CzytajWlasciwosc(const Wlasciwosc&, const TMetodyFormularza&)
{
    return false;
}
