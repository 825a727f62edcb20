/*
 * Names the states and presses and works out what a press leads to. Nothing is stored here: the
 * caller keeps the state and passes in the one from before the press.
 */
#include "CommandModel.h"

namespace soak {

const char* NameOf(State state)
{
    // Indexed by the enumerator's value, so the order must follow State.
    static const char* const names[] = {"Ready", "Paused", "Stopped"};
    return names[static_cast<int>(state)];
}

const char* NameOf(Press press)
{
    static const char* const names[] = {"Odtwarzaj", "Pauza", "Zatrzymaj"};
    return names[static_cast<int>(press)];
}

State After(State state, Press press)
{
    switch (press) {
    case Press::Play:
        return State::Ready;
    case Press::Pause:
        // Pause toggles between Ready and Paused, but leaves Stopped as it is.
        if (state == State::Ready)
            return State::Paused;
        return state == State::Paused ? State::Ready : State::Stopped;
    case Press::Stop:
        return State::Stopped;
    }
    return state;
}

const wchar_t* WavoletStatusAfter(State state, Press press)
{
    switch (press) {
    case Press::Play:
        return L"Odtwarzanie";
    case Press::Pause:
        // Stop clears the pause flag, so a stopped sound is paused again.
        return state == State::Paused ? L"Odtwarzanie" : L"Pauza";
    case Press::Stop:
        return L"Zatrzymane";
    }
    return L"";
}

}  // namespace soak
