#include "TransportRules.h"

#include <algorithm>

namespace test {

namespace {
const Calls kNone;
const Calls kHalt{kStopCall};
}  // namespace

const char* NameOf(State state)
{
    static const char* const names[] = {"Ready", "Paused", "Stopped"};
    return names[static_cast<int>(state)];
}

const char* NameOf(Press press)
{
    static const char* const names[] = {"Play", "Pause", "Stop"};
    return names[static_cast<int>(press)];
}

const std::vector<Rule>& TransportRules()
{
    using S = State;
    using P = Press;
    // State by state, press by press.
    static const std::vector<Rule> rules = {
        {S::Ready, P::Play, Wybor::Odtwarzanie, kPlayFromStartCalls, S::Ready, true, true, L"Odtwarzanie"},
        {S::Ready, P::Pause, Wybor::Pauzowanie, kHalt, S::Paused, false, false, L"Pauza"},
        {S::Ready, P::Stop, Wybor::Zatrzymanie, kHalt, S::Stopped, false, false, L"Zatrzymane"},
        {S::Paused, P::Play, Wybor::Wznowienie, kResumeCalls, S::Ready, false, true, L"Odtwarzanie"},
        {S::Paused, P::Pause, Wybor::Wznowienie, kResumeCalls, S::Ready, false, true, L"Odtwarzanie"},
        // A paused buffer is already halted.
        {S::Paused, P::Stop, Wybor::Zatrzymanie, kNone, S::Stopped, false, false, L"Zatrzymane"},
        {S::Stopped, P::Play, Wybor::Odtwarzanie, kPlayFromStartCalls, S::Ready, true, true, L"Odtwarzanie"},
        // Pause halts a stopped sound once more but leaves it stopped, so
        // that the next Play starts from the beginning.
        {S::Stopped, P::Pause, Wybor::Pauzowanie, kHalt, S::Stopped, false, false, L"Pauza"},
        // Wavolet names the press even when the rule chose nothing.
        {S::Stopped, P::Stop, Wybor::Nic, kNone, S::Stopped, false, false, L"Zatrzymane"},
    };
    return rules;
}

std::string NameOf(const Rule& rule)
{
    return std::string(NameOf(rule.from)) + "_" + NameOf(rule.press);
}

void PrintTo(const Rule& rule, std::ostream* out)
{
    *out << NameOf(rule);
}

// Every state has a rule for every press, so one is always found.
const Rule& RuleFor(State from, Press press)
{
    const std::vector<Rule>& rules = TransportRules();
    return *std::find_if(rules.begin(), rules.end(),
                         [&](const Rule& r) { return r.from == from && r.press == press; });
}

}  // namespace test
