/*
 * Keeps link, quit and vibration requests in members, logging the first two, without acting on
 * them here.
 */
#include "platform/services/AppServices.h"

#include "platform/services/Config.h"
#include "platform/services/DebugLog.h"

namespace careday {

void AppServices::openLink(const std::string& url) {
    links_.push_back(url);
    log_->line("openLink: " + url);
}

std::string AppServices::appId() const { return config_->text("app", "appId"); }

// Returns to its caller as usual; a repeated call only logs again.
void AppServices::quit() {
    quit_ = true;
    log_->line("quit");
}

void AppServices::vibrate() { ++vibrations_; }

}  // namespace careday
