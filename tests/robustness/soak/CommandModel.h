#pragma once
// The transport rules as the soak follows them, read from the one table: the
// state a sound is in after each press, and what Wavolet then writes into
// its status line.

#include "TransportRules.h"

namespace soak {

using test::NameOf;
using test::Press;
using test::State;

inline State After(State state, Press press)
{
    return test::RuleFor(state, press).to;
}

inline const wchar_t* WavoletStatusAfter(State state, Press press)
{
    return test::RuleFor(state, press).wavolet;
}

}  // namespace soak
