/*
 * Computes easing values: given a start, an end and a progress t, it returns the value a tween
 * would show at that moment. Each curve is a small stateless function of start, change and
 * progress, and a constant table pairs it with its kind and its name. The public functions turn a
 * kind into a table row by using its number as the index, then call the curve, hand it out or read
 * the name. Compile-time checks keep that indexing right. Progress is expected in 0 to 1 and is
 * not clamped on the way, and some curves leave the start-to-end range in between.
 */
#include "platform/tween/EaseKind.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/ScriptFault.h"

namespace careday {

namespace {

// Every curve takes the start b, the change c = end - start and the progress t,
// written after the classic published equations with a duration of 1, so that
// values match what those equations give.
using Curve = EaseCurve;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = 2.0f * kPi;

// 2^x in single precision.
float pow2(float x) { return std::exp2(x); }

// Polynomial curves.
float inQuad(float b, float c, float t) { return c * t * t + b; }
float outQuad(float b, float c, float t) { return -c * t * (t - 2.0f) + b; }
// Doubling t lets each half run its own parabola over half the change. Both give b + c/2 at the
// middle, so the join has no jump; t = 0.75 becomes 1.5, then 0.5, and yields b + 0.875c.
float inOutQuad(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t + b;
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + b;
}

float inCubic(float b, float c, float t) { return c * t * t * t + b; }
// Shifting t to -1..0 turns the ease-in shape around: the cube keeps its sign, so adding 1 runs
// the factor from 0 to 1.
float outCubic(float b, float c, float t) {
    t -= 1.0f;
    return c * (t * t * t + 1.0f) + b;
}
float inOutCubic(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + b;
}

float inQuart(float b, float c, float t) { return c * t * t * t * t + b; }
// An even power loses the sign of the shifted t, so unlike the cubic this negates c and subtracts
// 1. At t = 0.5 that is -c * (0.0625 - 1), or 0.9375c.
float outQuart(float b, float c, float t) {
    t -= 1.0f;
    return -c * (t * t * t * t - 1.0f) + b;
}
float inOutQuart(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t + b;
    t -= 2.0f;
    return -c / 2.0f * (t * t * t * t - 2.0f) + b;
}

float inQuint(float b, float c, float t) { return c * t * t * t * t * t + b; }
float outQuint(float b, float c, float t) {
    t -= 1.0f;
    return c * (t * t * t * t * t + 1.0f) + b;
}
float inOutQuint(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t * t + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * t * t * t + 2.0f) + b;
}

// Sine.
float inSine(float b, float c, float t) { return -c * std::cos(t * kHalfPi) + c + b; }
float outSine(float b, float c, float t) { return c * std::sin(t * kHalfPi) + b; }
// The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and -c/2 scales it to 0..c.
float inOutSine(float b, float c, float t) { return -c / 2.0f * (std::cos(kPi * t) - 1.0f) + b; }

// Exponential. The plain formula misses the ends by 2^-10, so the classic
// equations pin them.
constexpr float kExpoRate = 10.0f;
// Only the start needs pinning: at t = 1 the power is exactly 1 and the result is the end by
// itself. outExpo is the mirror case and pins only its end.
float inExpo(float b, float c, float t) {
    if (t == 0.0f) return b;
    return c * pow2(kExpoRate * (t - 1.0f)) + b;
}
float outExpo(float b, float c, float t) {
    if (t == 1.0f) return b + c;
    return c * (-pow2(-kExpoRate * t) + 1.0f) + b;
}
// The ends are tested before t is doubled. At the middle the second branch has t = 0 and gives
// c/2, which is what the first branch approaches.
float inOutExpo(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * pow2(kExpoRate * (t - 1.0f)) + b;
    t -= 1.0f;
    return c / 2.0f * (-pow2(-kExpoRate * t) + 2.0f) + b;
}

// Circular.
float inCirc(float b, float c, float t) { return -c * (std::sqrt(1.0f - t * t) - 1.0f) + b; }
// The root needs t * t <= 1 after the shift. A progress below 0 or above 2 makes its argument
// negative and the result NaN.
float outCirc(float b, float c, float t) {
    t -= 1.0f;
    return c * std::sqrt(1.0f - t * t) + b;
}
float inOutCirc(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - t * t) - 1.0f) + b;
    t -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - t * t) + 1.0f) + b;
}

float linearCurve(float b, float c, float t) { return c * t + b; }

// A quick rise that swings past the end and settles on it.
constexpr float kSpringFreqBase = 0.2f;
constexpr float kSpringFreqGrowth = 2.5f;
constexpr float kSpringDecay = 2.2f;
constexpr float kSpringLift = 1.2f;
// The sine wave speeds up with the cube of t while the power of 1 - t damps it to nothing at t =
// 1, leaving exactly the end. Progress above 1 gives the power a negative base with a fractional
// exponent, hence NaN.
float springCurve(float b, float c, float t) {
    const float f = (std::sin(t * kPi * (kSpringFreqBase + kSpringFreqGrowth * t * t * t)) *
                         std::pow(1.0f - t, kSpringDecay) +
                     t) *
                    (1.0f + kSpringLift * (1.0f - t));
    return b + c * f;
}

// Bounce: four parabolic hops of shrinking height, landing on the end.
constexpr float kBounceSpan = 2.75f;
// This is kBounceSpan squared, so the first hop reaches exactly 1 at t = 1 / 2.75. Change the two
// together.
constexpr float kBounceCurve = 7.5625f;
// The middle of each hop, where its parabola is lowest; the first entry is the start of the
// opening half hop.
constexpr std::array<float, 4> kBounceShift{0.0f, 1.5f / kBounceSpan, 2.25f / kBounceSpan, 2.625f / kBounceSpan};
// Each lift is 1 minus the square of the hop's half width in span units, so every hop ends at 1:
// the second spans 1 to 2, half width 0.5, lift 1 - 0.25 = 0.75.
constexpr std::array<float, 4> kBounceLift{0.0f, 0.75f, 0.9375f, 0.984375f};
float outBounce(float b, float c, float t) {
    // The hop t is in, counted rather than branched on (tweens in different
    // hops follow each other in a frame); the first hop's shift and lift of 0
    // leave its value as it is.
    const std::size_t hop = static_cast<std::size_t>(t >= 1.0f / kBounceSpan) +
                            static_cast<std::size_t>(t >= 2.0f / kBounceSpan) +
                            static_cast<std::size_t>(t >= 2.5f / kBounceSpan);
    // The sum of three comparisons is at most 3, so the index stays inside both arrays. For t =
    // 0.5 the hop is 1, t becomes about -0.0455 and the factor about 0.7656.
    t -= kBounceShift.at(hop);
    return c * (kBounceCurve * t * t + kBounceLift.at(hop)) + b;
}
// Plays outBounce backwards and upside down. It is evaluated from 0 so that b is added once, at
// the end.
float inBounce(float b, float c, float t) { return c - outBounce(0.0f, c, 1.0f - t) + b; }
float inOutBounce(float b, float c, float t) {
    if (t < 0.5f) return inBounce(0.0f, c, t * 2.0f) * 0.5f + b;
    return outBounce(0.0f, c, t * 2.0f - 1.0f) * 0.5f + c * 0.5f + b;
}

// Back: overshoots by about 10 % (In and Out); InOut uses a larger overshoot
// because each half covers only half the change.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutScale = 1.525f;
// The bracket is negative while t < s / (s + 1), about 0.63, which pulls the value behind the
// start before it moves forward.
float inBack(float b, float c, float t) {
    const float s = kBackOvershoot;
    return c * t * t * ((s + 1.0f) * t - s) + b;
}
float outBack(float b, float c, float t) {
    const float s = kBackOvershoot;
    t -= 1.0f;
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + b;
}
float inOutBack(float b, float c, float t) {
    const float s = kBackOvershoot * kBackInOutScale;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * (t * t * ((s + 1.0f) * t - s)) + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + b;
}

// Elastic with the classic default amplitude (the change itself), so the phase
// shift is a quarter period.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriodScale = 1.5f;
// The quarter-period shift makes the sine equal -1 where the shifted t is 0, so the swing meets
// the end at full amplitude. At t = 0 a small remainder of the wave would be left, hence the pin.
float inElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    const float p = kElasticPeriod;
    const float a = c;
    const float s = p / 4.0f;
    t -= 1.0f;
    return -(a * pow2(kExpoRate * t) * std::sin((t - s) * kTwoPi / p)) + b;
}
float outElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    const float p = kElasticPeriod;
    const float a = c;
    const float s = p / 4.0f;
    return a * pow2(-kExpoRate * t) * std::sin((t - s) * kTwoPi / p) + c + b;
}
float inOutElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    t *= 2.0f;
    // t is already doubled here, so 2 stands for the end of the progress.
    if (t == 2.0f) return b + c;
    const float p = kElasticPeriod * kElasticInOutPeriodScale;
    const float a = c;
    const float s = p / 4.0f;
    if (t < 1.0f) {
        t -= 1.0f;
        return -0.5f * (a * pow2(kExpoRate * t) * std::sin((t - s) * kTwoPi / p)) + b;
    }
    t -= 1.0f;
    return a * pow2(-kExpoRate * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + c + b;
}

// Punch is a decaying kick, not a move: it ends where it began, so 0 and 1
// both give the start.
constexpr float kPunchPeriod = 0.3f;
// Here c is the strength of the kick, not a distance to cover. Without the test, t = 1 would leave
// a remnant, as the sine is not 0 there. With c = 10, t = 0.075 is a quarter period and gives
// about b + 5.95.
float punchCurve(float b, float c, float t) {
    if (t == 0.0f || t == 1.0f) return b;
    return b + c * pow2(-kExpoRate * t) * std::sin(kTwoPi * t / kPunchPeriod);
}

struct EaseRow {
    EaseKind kind;
    const char* name;
    Curve curve;
};

// Indexed directly by the kind's number, so a new row must stand at the position its enum value
// gives.
constexpr std::array<EaseRow, kEaseKindCount> kEaseRows{{
    {EaseKind::easeInQuad, "easeInQuad", inQuad},
    {EaseKind::easeOutQuad, "easeOutQuad", outQuad},
    {EaseKind::easeInOutQuad, "easeInOutQuad", inOutQuad},
    {EaseKind::easeInCubic, "easeInCubic", inCubic},
    {EaseKind::easeOutCubic, "easeOutCubic", outCubic},
    {EaseKind::easeInOutCubic, "easeInOutCubic", inOutCubic},
    {EaseKind::easeInQuart, "easeInQuart", inQuart},
    {EaseKind::easeOutQuart, "easeOutQuart", outQuart},
    {EaseKind::easeInOutQuart, "easeInOutQuart", inOutQuart},
    {EaseKind::easeInQuint, "easeInQuint", inQuint},
    {EaseKind::easeOutQuint, "easeOutQuint", outQuint},
    {EaseKind::easeInOutQuint, "easeInOutQuint", inOutQuint},
    {EaseKind::easeInSine, "easeInSine", inSine},
    {EaseKind::easeOutSine, "easeOutSine", outSine},
    {EaseKind::easeInOutSine, "easeInOutSine", inOutSine},
    {EaseKind::easeInExpo, "easeInExpo", inExpo},
    {EaseKind::easeOutExpo, "easeOutExpo", outExpo},
    {EaseKind::easeInOutExpo, "easeInOutExpo", inOutExpo},
    {EaseKind::easeInCirc, "easeInCirc", inCirc},
    {EaseKind::easeOutCirc, "easeOutCirc", outCirc},
    {EaseKind::easeInOutCirc, "easeInOutCirc", inOutCirc},
    {EaseKind::linear, "linear", linearCurve},
    {EaseKind::spring, "spring", springCurve},
    {EaseKind::easeInBounce, "easeInBounce", inBounce},
    {EaseKind::easeOutBounce, "easeOutBounce", outBounce},
    {EaseKind::easeInOutBounce, "easeInOutBounce", inOutBounce},
    {EaseKind::easeInBack, "easeInBack", inBack},
    {EaseKind::easeOutBack, "easeOutBack", outBack},
    {EaseKind::easeInOutBack, "easeInOutBack", inOutBack},
    {EaseKind::easeInElastic, "easeInElastic", inElastic},
    {EaseKind::easeOutElastic, "easeOutElastic", outElastic},
    {EaseKind::easeInOutElastic, "easeInOutElastic", inOutElastic},
    {EaseKind::punch, "punch", punchCurve},
}};

// Also catches a row left out at the end: its zero-filled kind would be 0, which does not match
// its index.
constexpr bool rowsFollowTheNumbering() {
    for (int i = 0; i < kEaseKindCount; ++i) {
        if (static_cast<int>(kEaseRows[static_cast<std::size_t>(i)].kind) != i) return false;
    }
    return true;
}
static_assert(rowsFollowTheNumbering(), "ease rows must be in number order");
// Ties the count to the last kind; appending one after punch and raising the count means updating
// this line too.
static_assert(static_cast<int>(EaseKind::punch) + 1 == kEaseKindCount);

bool inRange(int n) { return n >= 0 && n < kEaseKindCount; }

// The range is checked on the signed number, before the cast to an unsigned index, so a negative
// kind faults instead of reading outside the table.
const EaseRow& rowOf(EaseKind kind) {
    const int n = static_cast<int>(kind);
    if (!inRange(n)) throw ScriptFault("unknown ease kind " + std::to_string(n));
    return kEaseRows[static_cast<std::size_t>(n)];
}

}  // namespace

// Curves take a change, so the end is converted here: easeOutQuad from 10 to 20 at t = 0.5 gets c
// = 10 and returns 17.5. An unknown kind throws ScriptFault.
float ease(EaseKind kind, float start, float end, float t) {
    return rowOf(kind).curve(start, end - start, t);
}

// The result is a factor for the caller to scale. It can go below 0 or above 1 with the back and
// elastic kinds, and punch returns 0 at t = 1.
float easeProgress(EaseKind kind, float t) { return ease(kind, 0.0f, 1.0f, t); }

// Lets a caller look the row up once and evaluate many times. The curve's second argument is the
// change, not the end value that ease takes.
EaseCurve easeCurve(EaseKind kind) { return rowOf(kind).curve; }

// For numbers that may not be a kind: falls back to linear instead of throwing. As linear is also
// a valid kind, only wasValid tells the two cases apart; it may be null.
EaseKind easeFromNumber(int n, bool* wasValid) {
    const bool valid = inRange(n);
    if (wasValid != nullptr) *wasValid = valid;
    return valid ? static_cast<EaseKind>(n) : EaseKind::linear;
}

// The text is a string literal in the table, so the pointer stays valid for the whole run and must
// not be freed.
const char* easeName(EaseKind kind) { return rowOf(kind).name; }

}  // namespace careday
