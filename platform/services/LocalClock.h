#pragma once
#include <chrono>
#include <optional>

namespace careday {

// The local date and time as the game reads it (the app-open ad's expiry).
// Real time by default; a test sets it.
class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
    void set(TimePoint t) { fixed_ = t; }
    void advance(std::chrono::system_clock::duration d) { fixed_ = now() + d; }
    void useRealTime() { fixed_.reset(); }

private:
    std::optional<TimePoint> fixed_;
};

}  // namespace careday
