#pragma once
#include <string>
#include <vector>

#include "platform/services/LocalClock.h"

namespace careday {

class DebugLog;
class Config;

// App and device services. The game never starts a browser or a vibrator of
// its own: links and vibrations are recorded (and shown in the log); the
// window front end may act on them.
class AppServices {
public:
    AppServices(const Config& config, DebugLog& log) : config_(&config), log_(&log) {}

    void openLink(const std::string& url);
    std::string appId() const;
    void quit();
    void vibrate();

    const std::vector<std::string>& links() const { return links_; }
    int vibrations() const { return vibrations_; }
    bool quitRequested() const { return quit_; }

    LocalClock& clock() { return clock_; }
    const LocalClock& clock() const { return clock_; }

private:
    const Config* config_;
    DebugLog* log_;
    std::vector<std::string> links_;
    int vibrations_ = 0;
    bool quit_ = false;
    LocalClock clock_;
};

}  // namespace careday
