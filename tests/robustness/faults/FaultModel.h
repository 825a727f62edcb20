#pragma once
// What a player must do when the stand-in DirectSound fails its k-th call:
// the calls it makes, in order, with their arguments as the stand-in logs
// them, and its status line after each step. It walks the transport rules'
// table, so a run whose log matches it has followed that table through the
// fault.

#include "Players.h"
#include "TransportRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace robust {

using driver::Program;

enum class Step { Start, Load, Play, Pause, Stop };
const char* NameOf(Step step);

class FaultModel {
public:
    // failAt 0: nothing fails.
    FaultModel(Program program, int failAt, std::wstring path, std::uint32_t dataBytes);

    void Apply(Step step);

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::wstring& Status() const { return status_; }
    // The fake reports no devices when the enumeration itself failed.
    bool Enumerated() const { return enumerated_; }
    // Whether a buffer is playing, as far as the stand-in is concerned.
    bool Sounding() const { return sound_.playing || orphansPlaying_ > 0; }

private:
    struct Sound {
        bool buffer = false;  // halted when the sound is replaced
        bool loaded = false;  // the controls act on it
        test::State state = test::State::Ready;
        bool playing = false;
    };

    bool Call(const std::string& call);
    void Load();
    void Press(test::Press press);

    Program program_;
    int failAt_;
    std::wstring path_;
    std::uint32_t dataBytes_;
    std::vector<std::string> calls_;
    std::wstring status_;
    bool enumerated_ = false;
    Sound sound_;
    int orphansPlaying_ = 0;
};

}  // namespace robust
