#include "shell/motion/Fly.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"

namespace careday {

namespace {
constexpr float kFlightTime = 2.0f;    // seconds of one leg
constexpr float kNextLegAfter = 2.0f;  // seconds until the next pick: no rest after a leg

const Ref<SceneObject>& poseAt(const std::vector<Ref<SceneObject>>& poses, int i) {
    if (i < 0 || i >= static_cast<int>(poses.size()))
        throw ScriptFault("no pose " + std::to_string(i) + " of " + std::to_string(poses.size()));
    return poses[static_cast<std::size_t>(i)];
}
}  // namespace

void Fly::describe(ClassBuilder<Fly>& c) {
    c.field("poses", &Fly::poses);
    addSequence(c, "FlyBee", &Fly::FlyBee);
}
CAREDAY_REGISTER(Fly);

void Fly::onFirstFrame() { startSequence(this, &Fly::FlyBee); }

Sequence Fly::FlyBee() {
    rand = game().random().rangeInt(0, static_cast<int>(poses.size()));
    const Vec3 spot = poseAt(poses, rand)->position();
    tweenMove(objectRef(),
              TweenArgs().target(spot).local().ease(EaseKind::linear).loop(LoopKind::none).time(kFlightTime));
    co_await wait(kNextLegAfter);
    // A fresh run for the next leg; this one ends here.
    startSequence(this, &Fly::FlyBee);
}

}  // namespace careday
