/*
 * Checks the timing of a blinking face by recording, frame by frame, whether its closed eye is
 * shown. The main test replays the same random draws on its own generator and works out at which
 * frames each blink should start and end. Two more tests cover hiding the face in mid-blink and a
 * face with no closed eye.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/RandomSource.h"
#include "shell/motion/EyeClose.h"
#include "tests/shell/ShellScene.h"

using namespace careday;
using namespace careday::test;

namespace {

// As a double, 0.2f is about 3e-9 above 0.2, so twelve frames of 1/60 s fall just short of it.
// Without this slack the expected wait would take a thirteenth frame.
constexpr double kWaitTolerance = 1e-6;

Ref<EyeClose> openFace(TestWorld& w, bool withEye = true) {
    Ref<EyeClose> blink;
    openBuilt(w, [&](Game& g) {
        auto face = g.create("Face");
        auto& e = face->add<EyeClose>();
        if (withEye) {
            e.closeEye = g.create("ClosedEye", face);
            e.closeEye->setShown(false);
        }
        blink = e.refAs<EyeClose>();
    });
    return blink;
}

// The frame indices where the closed eye shows and hides again.
struct Blink {
    std::size_t close, open;
    bool operator==(const Blink&) const = default;
};
void PrintTo(const Blink& b, std::ostream* os) { *os << "{" << b.close << ", " << b.open << "}"; }

// The first index after `after` whose time reaches `due`, as a wait ends.
std::size_t firstReaching(const std::vector<double>& times, std::size_t after, double due) {
    // A wait takes at least one frame, and it ends on a whole one: 0.2 s at 0.021 s a frame needs
    // 10 frames. If the time is not reached, the result is times.size().
    std::size_t i = after + 1;
    while (i < times.size() && times[i] + kWaitTolerance < due) ++i;
    return i;
}

struct Pace {
    std::uint32_t seed;
    double dt;
};

TEST(EyeCloseTest, BlinksAfterARandomOneAndAHalfToTwoSecondsForAFifthOfASecond) {
    const Pace table[] = {{1, 1.0 / 60}, {23, 1.0 / 60}, {5, 1.0 / 30}, {9, 0.021}};
    for (const auto& row : table) {
        SCOPED_TRACE("seed " + std::to_string(row.seed) + ", dt " + std::to_string(row.dt));
        TestWorld w(seeded(row.seed));
        auto blink = openFace(w);
        const SceneObject& eye = blink->closeEye.get();
        // Index 0 is the opening frame, where the first wait began.
        std::vector<double> times{w.game().time().time};
        std::vector<bool> closed{eye.shownSelf()};
        // A full cycle lasts at most 2.2 s plus rounding to frames, so 12 s holds the five blinks
        // required below.
        for (int i = 0; i < static_cast<int>(12.0 / row.dt); ++i) {
            w.step(1, row.dt);
            times.push_back(w.game().time().time);
            closed.push_back(eye.shownSelf());
        }

        std::vector<Blink> seen;
        for (std::size_t i = 1; i < closed.size(); ++i) {
            if (closed[i] && !closed[i - 1]) seen.push_back({i, 0});
            // The eye starts hidden, so an opening has a closing before it and seen is not empty
            // here.
            if (!closed[i] && closed[i - 1]) seen.back().open = i;
        }

        // This matches only while the blink is the sole user of the world's random numbers;
        // another draw would shift the sequence.
        RandomSource mirror(row.seed);
        std::vector<Blink> expected;
        std::size_t from = 0;
        for (;;) {
            const float gap = mirror.rangeFloat(1.5f, 2.0f);
            const std::size_t close = firstReaching(times, from, times[from] + gap);
            const std::size_t open = firstReaching(times, close, times[close] + 0.2f);
            if (open >= times.size()) break;
            expected.push_back({close, open});
            // The next wait counts from the frame where the eye really opened, so the rounding to
            // frames carries over from blink to blink.
            from = open;
        }
        ASSERT_GE(expected.size(), 5u);
        // Drops a last blink cut off by the end of the run. If too few were seen, it pads with {0,
        // 0} and the comparison fails.
        seen.resize(expected.size());
        EXPECT_EQ(seen, expected);
    }
}

TEST(EyeCloseTest, HiddenWhileClosedTheEyeStaysClosedAndTheBlinkingDoesNotComeBack) {
    TestWorld w;
    auto blink = openFace(w);
    SceneObject& face = blink->object();
    const SceneObject& eye = blink->closeEye.get();
    int frames = 0;
    while (!eye.shownSelf() && frames++ < 3 * 60) w.step();
    ASSERT_TRUE(eye.shownSelf());

    // The eye is a child of the face, but shownSelf reads its own flag, which hiding the parent
    // leaves set.
    face.setShown(false);
    w.seconds(1.0);
    face.setShown(true);
    for (int i = 0; i < 5 * 60; ++i) {
        w.step();
        ASSERT_TRUE(eye.shownSelf()) << "frame " << i;
    }
}

TEST(EyeCloseTest, WithoutAClosedEyeTheFirstBlinkFaultsAndNoOtherComes) {
    TestWorld w;
    openFace(w, false);
    // Eight seconds has room for at least three blinks, so a single fault shows that the loop
    // ended with it.
    w.seconds(8.0);
    std::size_t faults = 0;
    // rfind from position 0 is a starts-with test, and its true or false adds 1 or 0.
    for (const auto& line : w.log().lines()) faults += line.rfind("ScriptFault in EyeClose.CloseEye: ", 0) == 0;
    EXPECT_EQ(faults, 1u) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
