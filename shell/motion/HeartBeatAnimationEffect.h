#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/time/Sequence.h"

namespace careday {

// Makes its object pulse like a heartbeat: its x and y scale grow to
// `intensity` times the scale it had at its first frame, shrink back and rest.
// A new beat starts only on a frame where the behaviour is on; a beat under
// way always runs to its end.
class HeartBeatAnimationEffect : public ObjectScript {
public:
    float intensity = 1.1f;  // factor of x and y scale at the top of a beat
    float animSpeed = 1.0f;
    float delay = 0.0f;          // seconds waited at the start of every beat
    bool animationFlag = false;  // the next beat may start
    float startScaleX = 0.0f;
    float startScaleY = 0.0f;
    float endScaleX = 0.0f;
    float endScaleY = 0.0f;

    static void describe(ClassBuilder<HeartBeatAnimationEffect>& c);

    void onFirstFrame() override;
    void onFrame() override;

    Sequence animatePulse();

    // b·s + a·(1 − s), s = 3c² − 2c³, c = t clamped to 0..1: exactly b for t ≥ 1.
    static float smoothStep(float a, float b, float t);
};

}  // namespace careday
