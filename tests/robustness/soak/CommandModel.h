#pragma once
// The transport rules as the user sees them: the state a sound is in after
// each press, and what Wavolet then writes into its status line.

namespace soak {

enum class State { Ready, Paused, Stopped };
enum class Press { Play, Pause, Stop };

const char* NameOf(State state);
const char* NameOf(Press press);

State After(State state, Press press);
// The status text after a press made in this state. The one case that
// leaves the text alone, paused and stopped at once, is no state at all.
const wchar_t* WavoletStatusAfter(State state, Press press);

}  // namespace soak
