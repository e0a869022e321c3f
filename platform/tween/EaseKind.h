#pragma once

namespace careday {

// The easing curves a tween can follow, by the number the scene data stores.
// The numbering is fixed: scene files and script fields hold these numbers.
enum class EaseKind : int {
    easeInQuad = 0,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

inline constexpr int kEaseKindCount = 33;

// The value between start and end at progress t (0 at the start, 1 at the end).
// Looping tweens may pass t a little outside 0..1; it is used as given. Back,
// elastic, spring and punch leave the start..end range on the way.
// Throws ScriptFault for a kind outside the enumeration.
float ease(EaseKind kind, float start, float end, float t);

// The curve itself: ease(kind, 0, 1, t).
float easeProgress(EaseKind kind, float t);

// The curve as a function of start, change (end - start) and t, for callers
// that evaluate one kind many times: easeCurve(kind)(0, 1, t) is
// easeProgress(kind, t). Throws ScriptFault for a kind outside the enumeration.
using EaseCurve = float (*)(float start, float change, float t);
EaseCurve easeCurve(EaseKind kind);

// A stored ease number; any number outside 0..32 counts as linear, and then
// *wasValid (if given) is set false.
EaseKind easeFromNumber(int n, bool* wasValid = nullptr);

// The enumerator's name, e.g. "easeOutExpo". Throws ScriptFault for a kind
// outside the enumeration.
const char* easeName(EaseKind kind);

}  // namespace careday
