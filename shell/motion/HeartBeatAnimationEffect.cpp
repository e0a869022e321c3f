/*
 * Runs a heartbeat as a chain of sequences, with animationFlag as the baton between them. The
 * first frame records the resting and the peak scale, onFrame takes the flag and starts one
 * animatePulse, and that sequence hands the flag back after its rest. Both scales are fixed from
 * then on, so later changes to intensity have no effect on the beat.
 */
#include "shell/motion/HeartBeatAnimationEffect.h"

#include <algorithm>

#include "platform/core/Game.h"
#include "platform/core/SceneObject.h"
#include "platform/data/FieldCodec.h"
#include "platform/time/SequenceBinding.h"

namespace careday {

namespace {
constexpr float kGrowRate = 5.5f;       // beat progress per second while growing, times animSpeed
constexpr float kShrinkRate = 2.0f;     // the same while shrinking
constexpr float kRestAfterBeat = 0.1f;  // seconds between a beat's end and the next one
}  // namespace

void HeartBeatAnimationEffect::describe(ClassBuilder<HeartBeatAnimationEffect>& c) {
    c.field("intensity", &HeartBeatAnimationEffect::intensity)
        .field("animSpeed", &HeartBeatAnimationEffect::animSpeed)
        .field("delay", &HeartBeatAnimationEffect::delay);
    addSequence(c, "animatePulse", &HeartBeatAnimationEffect::animatePulse);
}
CAREDAY_REGISTER(HeartBeatAnimationEffect);

float HeartBeatAnimationEffect::smoothStep(float a, float b, float t) {
    // The clamp lets callers pass a t beyond 1. Halfway from 1 to 1.1, t = 0.5 gives s = 0.75 -
    // 0.25 = 0.5 and so 1.05.
    const float c = std::clamp(t, 0.0f, 1.0f);
    const float s = 3.0f * c * c - 2.0f * c * c * c;
    return b * s + a * (1.0f - s);
}

void HeartBeatAnimationEffect::onFirstFrame() {
    animationFlag = true;
    const Vec3& scale = object().localScale();
    startScaleX = scale.x;
    startScaleY = scale.y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
}

void HeartBeatAnimationEffect::onFrame() {
    if (!animationFlag) return;
    // Cleared before the start, so the frames that pass during a beat do not start a second one
    // beside it.
    animationFlag = false;
    startSequence(this, &HeartBeatAnimationEffect::animatePulse);
}

Sequence HeartBeatAnimationEffect::animatePulse() {
    co_await wait(delay);

    float t = 0.0f;
    do {
        // At 60 frames a second and animSpeed 1 this adds about 0.092 a frame, so growing takes 11
        // frames. animSpeed has to be positive for t to pass 1.
        t += game().time().frameDelta * kGrowRate * animSpeed;
        object().setLocalScale(Vec3(smoothStep(startScaleX, endScaleX, t), smoothStep(startScaleY, endScaleY, t),
                                    object().localScale().z));
        co_await waitFrame();
    } while (t <= 1.0f);  // until t > 1

    float r = 0.0f;
    // The last growing step had t above 1 and set exactly endScaleX, so this fails only if
    // something else lowered the x scale during the frame wait.
    if (object().localScale().x >= endScaleX) {
        do {
            r += game().time().frameDelta * kShrinkRate * animSpeed;
            object().setLocalScale(Vec3(smoothStep(endScaleX, startScaleX, r), smoothStep(endScaleY, startScaleY, r),
                                        object().localScale().z));
            co_await waitFrame();
        } while (r <= 1.0f);  // until r > 1
    }

    // A beat that did not come back to its start (something else scaled the
    // object meanwhile) starts no other.
    if (object().localScale().x <= startScaleX) {
        co_await wait(kRestAfterBeat);
        animationFlag = true;
    }
}

}  // namespace careday
