#pragma once
// The transport rules of a loaded sound, written once for every suite that
// checks them: for each state and press, the operation the command rule
// chooses, the DirectSound calls it makes, the state it leaves and the text
// Wavolet then shows (Kestrum keeps showing the file). A call that fails
// leaves the state as it was, and nothing follows it.

#include "DirectSoundCalls.h"
#include "Polecenia.h"

#include <ostream>
#include <string>
#include <vector>

namespace test {

// A sound that has played to its end is still Ready.
enum class State { Ready, Paused, Stopped };
enum class Press { Play, Pause, Stop };

const char* NameOf(State state);
const char* NameOf(Press press);

struct Rule {
    State from;
    Press press;
    Wybor chosen;
    const Calls& calls;
    State to;
    bool rewinds;   // the buffer starts again from frame 0
    bool sounding;  // the buffer plays once the calls have succeeded
    const wchar_t* wavolet;
};

const std::vector<Rule>& TransportRules();
const Rule& RuleFor(State from, Press press);
// "Ready_Play": the state and the press, in a test's name and its messages.
std::string NameOf(const Rule& rule);
void PrintTo(const Rule& rule, std::ostream* out);

}  // namespace test
