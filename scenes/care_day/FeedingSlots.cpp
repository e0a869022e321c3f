/*
 * Sends foods back to their slots with a linear tween and, for a finished food, first switches off
 * its touch and drag.
 */
#include "scenes/care_day/FeedingSlots.h"

#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/care_day/EatingDrag.h"

namespace careday::FeedingSlots {

namespace {
constexpr float kFreezeMoveTime = 0.3f;
}  // namespace

void moveToSlot(Ref<SceneObject> obj, float time) {
    // Read once at the call: a parent that moves later doesn't shift the target.
    const Vec3 slot = obj->parent()->position();
    tweenMove(obj, TweenArgs().target(slot).time(time).ease(EaseKind::linear).loop(LoopKind::none));
}

void freezeInSlot(Ref<SceneObject> obj) {
    obj->find<HitBox>()->setEnabled(false);
    obj->find<EatingDrag>()->isStop = true;
    moveToSlot(obj, kFreezeMoveTime);
}

}  // namespace careday::FeedingSlots
