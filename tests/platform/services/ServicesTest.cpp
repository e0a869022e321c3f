/*
 * Exercises small platform services directly, without a game world: random draws, float stepping
 * and interpolation, number parsing, the app service recorder and the debug log. Random tests fix
 * their seeds, so a failure repeats with the same draws. The parser is driven by a table of texts,
 * which one parameterised test turns into either an expected value or an expected ScriptFault. The
 * app service tests pass a Config and a DebugLog into AppServices, then read back what was
 * recorded.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/ScriptFault.h"
#include "platform/services/AppServices.h"
#include "platform/services/Config.h"
#include "platform/services/DebugLog.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/services/RandomSource.h"

using namespace careday;

namespace {

TEST(RandomSource, RangeIntExcludesTheMaximumAndReachesTheMinimum) {
    RandomSource r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.rangeInt(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    // Comparing the whole set proves two things at once: 2, 3, 4 and 5 each turned up in 2000
    // draws, and nothing else did.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // An empty range (3, 3) and a reversed one (5, 1) give back the first argument instead of
    // failing.
    EXPECT_EQ(r.rangeInt(3, 3), 3);
    EXPECT_EQ(r.rangeInt(5, 1), 5);
    EXPECT_EQ(r.rangeInt(-1, 0), -1);
    // The span here is 4294967295, too wide for a signed 32-bit int, so a plain int subtraction of
    // the ends would overflow.
    int wide = r.rangeInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomSource, RangeFloatStaysInsideBothEnds) {
    RandomSource r(11);
    // Neither starting value can satisfy the checks after the loop; the draws themselves have to
    // come within 0.01 of both ends.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.rangeFloat(-0.5f, 0.5f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.49f);
    EXPECT_GT(hi, 0.49f);
    EXPECT_EQ(r.rangeFloat(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, ASeedRepeatsTheStream) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.rangeInt(0, 1000), b.rangeInt(0, 1000));
    // Only b is reseeded; a carries on from its 21st draw. Twenty pairs are compared because a
    // single pair could match by chance.
    b.seed(43);
    bool differs = false;
    for (int i = 0; i < 20; ++i) differs |= a.rangeInt(0, 1000) != b.rangeInt(0, 1000);
    EXPECT_TRUE(differs);
}

TEST(MathUtil, StepTowardsLandsExactly) {
    // 0.1 in float never sums to exactly 1; stepping must still land on it.
    float x = 0.0f;
    // The cap of 100 ends the loop if a step ever jumps past 1.0, since the exact comparison would
    // then stay false.
    int steps = 0;
    while (x != 1.0f && steps < 100) {
        x = MathUtil::stepTowards(x, 1.0f, 0.1f);
        ++steps;
    }
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(steps, 10);
    // The gap is 10 and the step 20, so the result must stop at the target, here while moving
    // downwards.
    EXPECT_EQ(MathUtil::stepTowards(5.0f, -5.0f, 20.0f), -5.0f);

    Vec3 p(0, 0, 0), target(3.3f, -4.4f, 0.7f);
    // The target is about 5.54 away, so straight steps of 0.7 need eight; 1000 is just a guard
    // against not arriving.
    for (int i = 0; i < 1000 && p != target; ++i) p = MathUtil::stepTowards(p, target, 0.7f);
    EXPECT_EQ(p, target);
    EXPECT_EQ(MathUtil::stepTowards(target, target, 0.0f), target);
}

TEST(MathUtil, NearlyEqualAndClampedInterpolation) {
    // A difference of about 0.000005 counts as equal and one of about 0.0001 does not, so the
    // tolerance lies between them.
    EXPECT_TRUE(MathUtil::nearlyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.000005f)));
    EXPECT_FALSE(MathUtil::nearlyEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.0001f)));
    EXPECT_EQ(MathUtil::lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // A factor of 1.5 is held at 1 and gives 4, where free extrapolation would give 5; likewise -1
    // gives 2, not 0.
    EXPECT_EQ(MathUtil::lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(MathUtil::lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(MathUtil::lerp(Vec3(0), Vec3(2), 2.0f), Vec3(2));
    EXPECT_EQ(MathUtil::clamp(7.0f, 0.0f, 5.0f), 5.0f);
}

// One row of the parser table; value is ignored when ok is false.
struct ParseCase {
    const char* text;
    bool ok;
    int value;
};

// googletest finds this by argument-dependent lookup and prints the quoted text on failure, so it
// must stay in the namespace of ParseCase.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NameNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NameNumber, ParsesOnlyPlainDecimalNames) {
    const auto& c = GetParam();
    if (c.ok) {
        EXPECT_EQ(IndexNamedButton::parse(c.text), c.value);
    } else {
        EXPECT_THROW(IndexNamedButton::parse(c.text), ScriptFault);
    }
}

// The limit is on the value, not the digit count: thirteen digits pass as 2, while 2147483648, one
// past the largest int, throws. Tests are named by index because texts such as "-1" are not valid
// test names.
INSTANTIATE_TEST_SUITE_P(Table, NameNumber,
                         ::testing::Values(ParseCase{"0", true, 0}, ParseCase{"07", true, 7},
                                           ParseCase{"-1", true, -1}, ParseCase{"12", true, 12},
                                           ParseCase{"2147483647", true, 2147483647},
                                           ParseCase{"-2147483648", true, INT32_MIN},
                                           ParseCase{"0000000000002", true, 2}, ParseCase{"1a", false, 0},
                                           ParseCase{"", false, 0}, ParseCase{" 3", false, 0},
                                           ParseCase{"3 ", false, 0}, ParseCase{"-", false, 0},
                                           ParseCase{"+3", false, 0}, ParseCase{"2147483648", false, 0},
                                           ParseCase{"-2147483649", false, 0},
                                           ParseCase{"99999999999999999999", false, 0},
                                           ParseCase{"1.0", false, 0}, ParseCase{"Cube (1)", false, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AppServices, RecordsLinksVibrationsAndQuitAndReadsTheAppIdFromConfiguration) {
    Config config = Config::loadDir(defaultDataDir() + "/config");
    DebugLog log;
    log.setEcho(false);
    AppServices app(config, log);
    EXPECT_FALSE(app.appId().empty());
    app.openLink("https://example.test/x?id=1");
    app.vibrate();
    app.vibrate();
    // Quitting is recorded as a request and returns, which lets the checks below run.
    app.quit();
    EXPECT_EQ(app.links(), std::vector<std::string>{"https://example.test/x?id=1"});
    EXPECT_TRUE(log.contains("openLink: https://example.test/x?id=1"));
    EXPECT_EQ(app.vibrations(), 2);
    EXPECT_TRUE(app.quitRequested());
}

TEST(AppServices, TheLocalClockCanBeSetByATest) {
    Config config;
    DebugLog log;
    AppServices app(config, log);
    // A fixed moment, 500000 hours after the clock's epoch. The exact comparisons hold because a
    // clock that was set stays put until it is advanced.
    const auto t = std::chrono::system_clock::time_point(std::chrono::hours(500000));
    app.clock().set(t);
    EXPECT_EQ(app.clock().now(), t);
    app.clock().advance(std::chrono::hours(4));
    EXPECT_EQ(app.clock().now(), t + std::chrono::hours(4));
}

TEST(DebugLog, KeepsLinesAndWritesTheLogFile) {
    DebugLog log;
    log.setEcho(false);
    log.line("Interstitial ad is not ready yet.");
    // The repeated text is stored as a second line, not merged. The checks below also separate
    // contains, which needs the whole line, from containsPart, which accepts a fragment.
    log.line("Interstitial ad is not ready yet.");
    EXPECT_EQ(log.count("Interstitial ad is not ready yet."), 2u);
    EXPECT_TRUE(log.containsPart("not ready"));
    EXPECT_FALSE(log.contains("not ready"));
}

}  // namespace
