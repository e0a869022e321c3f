#include "shell/motion/EyeClose.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/time/SequenceBinding.h"

namespace careday {

namespace {
constexpr const char* kCloseEyeName = "CloseEye";
constexpr float kShortestOpen = 1.5f;  // seconds between blinks, both ends possible
constexpr float kLongestOpen = 2.0f;
constexpr float kClosedFor = 0.2f;
}  // namespace

void EyeClose::describe(ClassBuilder<EyeClose>& c) {
    c.field("closeEye", &EyeClose::closeEye);
    addSequence(c, kCloseEyeName, &EyeClose::CloseEye);
}
CAREDAY_REGISTER(EyeClose);

void EyeClose::onFirstFrame() { startByName(this, kCloseEyeName); }

Sequence EyeClose::CloseEye() {
    co_await wait(game().random().rangeFloat(kShortestOpen, kLongestOpen));
    closeEye->setShown(true);
    co_await wait(kClosedFor);
    closeEye->setShown(false);
    // The next blink is a fresh run; this one ends here.
    startByName(this, kCloseEyeName);
}

}  // namespace careday
