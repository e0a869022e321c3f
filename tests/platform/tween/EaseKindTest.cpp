#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "platform/core/ScriptFault.h"
#include "platform/tween/EaseKind.h"

using namespace careday;

namespace {

constexpr float kTolerance = 1e-5f;
constexpr std::array<float, 5> kProgress{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

struct Reference {
    EaseKind kind;
    const char* name;
    std::array<double, 5> values;  // at kProgress, worked out in double
};

// Out forms are 1 - in(1 - t); InOut forms are in(2t)/2 below one half and
// 1 - in(2 - 2t)/2 above. s = 1.70158 (InOut back: s * 1.525), elastic period
// 0.3 (InOut: 0.45) with a quarter-period phase shift.
const std::array<Reference, kEaseKindCount> kReferences{{
    // t^2
    {EaseKind::easeInQuad, "easeInQuad", {0, 0.0625, 0.25, 0.5625, 1}},
    // 1-(1-t)^2
    {EaseKind::easeOutQuad, "easeOutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
    // halves of t^2
    {EaseKind::easeInOutQuad, "easeInOutQuad", {0, 0.125, 0.5, 0.875, 1}},
    // t^3
    {EaseKind::easeInCubic, "easeInCubic", {0, 0.015625, 0.125, 0.421875, 1}},
    // 1-(1-t)^3
    {EaseKind::easeOutCubic, "easeOutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
    // halves of t^3
    {EaseKind::easeInOutCubic, "easeInOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
    // t^4
    {EaseKind::easeInQuart, "easeInQuart", {0, 0.00390625, 0.0625, 0.31640625, 1}},
    // 1-(1-t)^4
    {EaseKind::easeOutQuart, "easeOutQuart", {0, 0.68359375, 0.9375, 0.99609375, 1}},
    // halves of t^4
    {EaseKind::easeInOutQuart, "easeInOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
    // t^5
    {EaseKind::easeInQuint, "easeInQuint", {0, 0.0009765625, 0.03125, 0.2373046875, 1}},
    // 1-(1-t)^5
    {EaseKind::easeOutQuint, "easeOutQuint", {0, 0.7626953125, 0.96875, 0.9990234375, 1}},
    // halves of t^5
    {EaseKind::easeInOutQuint, "easeInOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
    // 1-cos(t*pi/2)
    {EaseKind::easeInSine, "easeInSine", {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    // sin(t*pi/2)
    {EaseKind::easeOutSine, "easeOutSine", {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    // (1-cos(t*pi))/2
    {EaseKind::easeInOutSine, "easeInOutSine", {0, 0.146446609, 0.5, 0.853553391, 1}},
    // 2^(10(t-1)), 0 at 0
    {EaseKind::easeInExpo, "easeInExpo", {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    // 1-2^(-10t), 1 at 1
    {EaseKind::easeOutExpo, "easeOutExpo", {0, 0.823223305, 0.96875, 0.994475728, 1}},
    // halves of 2^(10(t-1))
    {EaseKind::easeInOutExpo, "easeInOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
    // 1-sqrt(1-t^2)
    {EaseKind::easeInCirc, "easeInCirc", {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    // sqrt(1-(t-1)^2)
    {EaseKind::easeOutCirc, "easeOutCirc", {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    // halves of circ
    {EaseKind::easeInOutCirc, "easeInOutCirc", {0, 0.0669872981, 0.5, 0.933012702, 1}},
    // t
    {EaseKind::linear, "linear", {0, 0.25, 0.5, 0.75, 1}},
    // (sin(v*pi*(0.2+2.5v^3))*(1-v)^2.2+v)*(1+1.2(1-v))
    {EaseKind::spring, "spring", {0, 0.663336709, 1.0510158, 0.986345141, 1}},
    // 1-outBounce(1-t)
    {EaseKind::easeInBounce, "easeInBounce", {0, 0.02734375, 0.234375, 0.52734375, 1}},
    // Penner bounce piecewise, 7.5625 / 2.75
    {EaseKind::easeOutBounce, "easeOutBounce", {0, 0.47265625, 0.765625, 0.97265625, 1}},
    // halves of inBounce
    {EaseKind::easeInOutBounce, "easeInOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
    // t^2((s+1)t-s)
    {EaseKind::easeInBack, "easeInBack", {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    // 1-inBack(1-t)
    {EaseKind::easeOutBack, "easeOutBack", {0, 0.817409688, 1.0876975, 1.06413656, 1}},
    // halves of inBack, s*1.525
    {EaseKind::easeInOutBack, "easeInOutBack", {0, -0.0996818437, 0.5, 1.09968184, 1}},
    // -2^(10(t-1))sin((t-1-p/4)2pi/p)
    {EaseKind::easeInElastic, "easeInElastic", {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    // 1-2^(-10t)cos(2pi t/p)
    {EaseKind::easeOutElastic, "easeOutElastic", {0, 0.911611652, 1.015625, 1.00552427, 1}},
    // halves of inElastic, p 0.45
    {EaseKind::easeInOutElastic, "easeInOutElastic", {0, 0.0119694444, 0.5, 0.988030556, 1}},
    // 2^(-10t)sin(2pi t/0.3), 0 at both ends
    {EaseKind::punch, "punch", {0, -0.153093109, -0.0270632939, 0, 0}},
}};

TEST(EaseKind, EveryCurveMatchesItsReferenceValues) {
    // A range that is neither 0..1 nor increasing, to catch mixed-up start and change.
    constexpr float kStart = 2.0f;
    constexpr float kEnd = -6.0f;
    constexpr float kRangeTolerance = kTolerance * (kStart - kEnd);
    for (std::size_t i = 0; i < kReferences.size(); ++i) {
        const Reference& ref = kReferences[i];
        SCOPED_TRACE(ref.name);
        bool valid = false;
        EXPECT_EQ(easeFromNumber(static_cast<int>(i), &valid), ref.kind);
        EXPECT_TRUE(valid);
        EXPECT_EQ(std::string(easeName(ref.kind)), ref.name);
        for (std::size_t j = 0; j < kProgress.size(); ++j) {
            const float t = kProgress[j];
            SCOPED_TRACE(t);
            EXPECT_NEAR(easeProgress(ref.kind, t), ref.values[j], kTolerance);
            EXPECT_NEAR(ease(ref.kind, kStart, kEnd, t), kStart + (kEnd - kStart) * ref.values[j],
                        kRangeTolerance);
        }
        // The ends are exact, not just close: tweens land on them.
        EXPECT_EQ(easeProgress(ref.kind, 0.0f), static_cast<float>(ref.values.front()));
        EXPECT_EQ(easeProgress(ref.kind, 1.0f), static_cast<float>(ref.values.back()));
    }
}

TEST(EaseKind, OvershootPeaksMatchTheirWorkedOutMaxima) {
    struct Peak {
        EaseKind kind;
        double at;
        double value;
    };
    // easeOutBack: closed form, peak at 1-2s/(3(s+1)) of height 1+4s^3/(27(s+1)^2);
    // InOut back the same with s*1.525 on the upper half. Elastic and spring:
    // golden-section search on the double formulas of the reference table.
    const std::array<Peak, 5> peaks{{
        {EaseKind::easeOutBack, 0.580102515, 1.1000040708},
        {EaseKind::easeInOutBack, 0.759390378, 1.1001513842},
        {EaseKind::easeOutElastic, 0.134739887, 1.3730980450},
        {EaseKind::easeInOutElastic, 0.595999260, 1.1183479362},
        {EaseKind::spring, 0.579972322, 1.0842135111},
    }};
    constexpr int kSamples = 100000;
    for (const Peak& peak : peaks) {
        SCOPED_TRACE(easeName(peak.kind));
        float best = -1.0f;
        float bestAt = 0.0f;
        for (int i = 0; i <= kSamples; ++i) {
            const float t = static_cast<float>(i) / kSamples;
            const float v = easeProgress(peak.kind, t);
            if (v > best) {
                best = v;
                bestAt = t;
            }
        }
        EXPECT_NEAR(best, peak.value, kTolerance);
        EXPECT_NEAR(bestAt, peak.at, 1e-3);
    }
}

TEST(EaseKind, ProgressOutsideZeroToOneIsNotClamped) {
    // Looping tweens may step a little past either end.
    EXPECT_FLOAT_EQ(easeProgress(EaseKind::linear, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(easeProgress(EaseKind::linear, -0.25f), -0.25f);
    EXPECT_FLOAT_EQ(easeProgress(EaseKind::easeInCubic, 1.5f), 3.375f);
    EXPECT_FLOAT_EQ(ease(EaseKind::easeInQuad, 10.0f, 20.0f, -0.5f), 12.5f);
}

TEST(EaseKind, NumbersOutsideTheTableCountAsLinear) {
    for (int n : {-1, 33, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        bool valid = true;
        EXPECT_EQ(easeFromNumber(n, &valid), EaseKind::linear);
        EXPECT_FALSE(valid);
    }
    bool valid = false;
    EXPECT_EQ(easeFromNumber(32, &valid), EaseKind::punch);
    EXPECT_TRUE(valid);
    EXPECT_EQ(easeFromNumber(0, nullptr), EaseKind::easeInQuad);
    EXPECT_EQ(easeFromNumber(-1), EaseKind::linear);
}

TEST(EaseKind, AKindOutsideTheEnumerationFaults) {
    const auto bogus = static_cast<EaseKind>(kEaseKindCount);
    EXPECT_THROW(ease(bogus, 0.0f, 1.0f, 0.5f), ScriptFault);
    EXPECT_THROW(easeName(static_cast<EaseKind>(-1)), ScriptFault);
}

}  // namespace
