#pragma once
// What a driver step reports: whether it worked and, if not, what it saw.

#include <string>
#include <utility>

namespace driver {

class Outcome {
public:
    static Outcome Ok() { return Outcome(true, {}); }
    static Outcome Failed(std::string why) { return Outcome(false, std::move(why)); }

    explicit operator bool() const { return ok_; }
    const std::string& Why() const { return why_; }

private:
    Outcome(bool ok, std::string why) : ok_(ok), why_(std::move(why)) {}
    bool ok_;
    std::string why_;
};

}  // namespace driver
