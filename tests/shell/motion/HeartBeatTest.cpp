/*
 * Records a heart's scale frame by frame and checks the shape and timing of its beats, also when
 * the effect is switched off, hidden or rescaled on the way. openHeart builds the heart from a
 * Heart record, and arrivals turns the recorded scales into the frames where a beat tops out.
 * Scales are compared exactly, since a beat has to land on its start and end scales and not merely
 * near them. The interrupting tests rely on frame counts: at the default settings growing takes
 * about 11 frames, shrinking 30 and the rest 6.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/motion/HeartBeatAnimationEffect.h"
#include "tests/shell/ShellScene.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kZScale = 0.7f;  // never touched by a beat
// Four frames, about 0.067 s, of slack for phases that each run on to a whole frame.
constexpr double kPhaseRounding = 4 * kFrame;

const Vec3 kStart(1.0f, 1.0f, kZScale);

struct Heart {
    Vec3 scale = kStart;
    float intensity = 1.1f;
    float animSpeed = 1.0f;
    float delay = 0.0f;
    bool on = true;
};

Ref<HeartBeatAnimationEffect> openHeart(TestWorld& w, const Heart& h) {
    Ref<HeartBeatAnimationEffect> beat;
    openBuilt(w, [&](Game& g) {
        auto heart = g.create("Heart");
        heart->setLocalScale(h.scale);
        auto& b = heart->add<HeartBeatAnimationEffect>();
        b.intensity = h.intensity;
        b.animSpeed = h.animSpeed;
        b.delay = h.delay;
        b.setEnabled(h.on);
        beat = b.refAs<HeartBeatAnimationEffect>();
    });
    return beat;
}

float scaleX(const SceneObject& o) { return o.localScale().x; }

// Frames (indices into x) where the beat reaches its top.
std::vector<std::size_t> arrivals(const std::vector<float>& x, float top) {
    std::vector<std::size_t> out;
    // Only the first frame of a run at the top counts: 1, 1.1, 1.1, 1, 1.1 gives the indices 1 and
    // 4.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] == top && (i == 0 || x[i - 1] != top)) out.push_back(i);
    return out;
}

struct BeatCase {
    const char* name;
    Heart heart;
    double period;  // seconds: delay, growing, shrinking and the 0.1 s rest
};

TEST(HeartBeatTest, EveryBeatTopsOutOnItsEndScaleAndComesBackExactly) {
    // Intensity leaves the period alone. animSpeed shortens growing and shrinking but not the
    // rest: at speed 2 a beat takes 0.091 + 0.25 + 0.1 = 0.441 s, against 0.782 s at speed 1.
    const BeatCase table[] = {
        // scale, intensity, animSpeed, delay, on
        {"defaults", {kStart, 1.1f, 1.0f, 0.0f, true}, 1.0 / 5.5 + 0.5 + 0.1},
        {"mirrored", {{-1.0f, 1.0f, kZScale}, 1.1f, 1.0f, 0.0f, true}, 1.0 / 5.5 + 0.5 + 0.1},
        {"intensity below one", {{2.0f, 2.0f, kZScale}, 0.8f, 1.0f, 0.0f, true}, 1.0 / 5.5 + 0.5 + 0.1},
        {"twice as fast", {kStart, 1.1f, 2.0f, 0.0f, true}, 1.0 / 11.0 + 0.25 + 0.1},
        {"delay before every beat", {kStart, 1.1f, 1.0f, 0.5f, true}, 0.5 + 1.0 / 5.5 + 0.5 + 0.1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        auto beat = openHeart(w, row.heart);
        const SceneObject& heart = beat->object();
        const Vec3 start = row.heart.scale;
        // The top is the end scale, not the largest value: the mirrored heart goes from -1 to
        // -1.1, and an intensity of 0.8 takes 2 down to 1.6.
        const float topX = start.x * row.heart.intensity, topY = start.y * row.heart.intensity;
        EXPECT_EQ(beat->endScaleX, topX);
        EXPECT_EQ(beat->endScaleY, topY);

        std::vector<float> x, y;
        // 300 frames are 5 s, enough for three tops even in the slowest row, where a beat takes
        // about 1.28 s.
        for (int i = 0; i < 5 * 60; ++i) {
            w.step();
            x.push_back(heart.localScale().x);
            y.push_back(heart.localScale().y);
            ASSERT_EQ(heart.localScale().z, kZScale);
        }
        const auto tops = arrivals(x, topX);
        ASSERT_GE(tops.size(), 3u);
        for (std::size_t t = 0; t < tops.size(); ++t) {
            EXPECT_EQ(y.at(tops[t]), topY);
            // Back on the start scale before the next top.
            if (t + 1 < tops.size()) {
                bool back = false;
                for (std::size_t i = tops[t]; i < tops[t + 1]; ++i) back = back || (x[i] == start.x && y[i] == start.y);
                EXPECT_TRUE(back) << "beat " << t;
            }
            // Each phase ends on a whole frame, and a beat starts in the frame after the rest.
            if (t > 0) {
                // The default 0.782 s is 46.9 frames, so the limits below let tops lie 47 to 50
                // frames apart.
                const double period = static_cast<double>(tops[t] - tops[t - 1]) * kFrame;
                EXPECT_GE(period, row.period) << "beat " << t;
                EXPECT_LE(period, row.period + kPhaseRounding) << "beat " << t;
            }
        }
    }
}

TEST(HeartBeatTest, SwitchedOffMidBeatTheBeatFinishesAndNoOtherStartsUntilItIsOn) {
    TestWorld w;
    auto beat = openHeart(w, {});
    SceneObject& heart = beat->object();
    w.step(5);  // growing
    ASSERT_GT(scaleX(heart), 1.0f);
    beat->setEnabled(false);
    const auto x = sampleFrames(w, heart, 3 * 60, scaleX);
    EXPECT_EQ(arrivals(x, 1.1f).size(), 1u);
    EXPECT_EQ(x.back(), 1.0f);
    EXPECT_EQ(heart.localScale(), Vec3(1.0f, 1.0f, kZScale));
    // A beat that ran to its end leaves the flag true, while one cut short by hiding leaves it
    // false.
    EXPECT_TRUE(beat->animationFlag);

    beat->setEnabled(true);
    w.step();
    EXPECT_GT(scaleX(heart), 1.0f);
}

TEST(HeartBeatTest, SwitchedOffAndOnWithinABeatBeatsAsIfUntouched) {
    TestWorld untouched, toggled;
    auto a = openHeart(untouched, {});
    auto b = openHeart(toggled, {});
    untouched.step(5);
    toggled.step(5);
    b->setEnabled(false);
    // Both worlds stand at frame 15 when sampling begins. A beat lasts about 41 frames, so the
    // whole time off lies inside the first one.
    toggled.step(10);
    b->setEnabled(true);
    untouched.step(10);
    EXPECT_EQ(sampleFrames(toggled, b->object(), 3 * 60, scaleX), sampleFrames(untouched, a->object(), 3 * 60, scaleX));
}

TEST(HeartBeatTest, HiddenMidBeatItStaysInBetweenAndBeatsNoMore) {
    TestWorld w;
    auto beat = openHeart(w, {});
    SceneObject& heart = beat->object();
    w.step(5);
    const float between = scaleX(heart);
    ASSERT_GT(between, 1.0f);
    ASSERT_LT(between, 1.1f);
    heart.setShown(false);
    w.seconds(1.0);
    heart.setShown(true);
    // Showing the heart again neither resumes the old beat nor starts a new one; 180 frames would
    // have room for several.
    for (float x : sampleFrames(w, heart, 3 * 60, scaleX)) ASSERT_EQ(x, between);
    EXPECT_FALSE(beat->animationFlag);
}

TEST(HeartBeatTest, LeftOffByTheSceneItTakesItsStartScaleWhenFirstOn) {
    TestWorld w;
    auto beat = openHeart(w, {kStart, 1.1f, 1.0f, 0.0f, false});
    SceneObject& heart = beat->object();
    w.step(10);
    EXPECT_EQ(scaleX(heart), 1.0f);
    heart.setLocalScale(Vec3(2.0f, 2.0f, kZScale));  // scaled meanwhile by someone else
    beat->setEnabled(true);
    const auto x = sampleFrames(w, heart, 40, scaleX);  // one beat
    EXPECT_EQ(beat->startScaleX, 2.0f);
    // Doubling a float is exact, so 2.0f * 1.1f equals 2.2f and the exact search finds the top.
    EXPECT_EQ(arrivals(x, 2.2f).size(), 1u);
}

TEST(HeartBeatTest, TheNextBeatStartsFromTheFirstFramesScaleWhateverHappenedBetween) {
    TestWorld w;
    auto beat = openHeart(w, {});
    SceneObject& heart = beat->object();
    // About 41 frames of beat and 6 of rest put frame 44 inside the pause.
    w.step(44);  // resting after the first beat
    ASSERT_EQ(scaleX(heart), 1.0f);
    heart.setLocalScale(Vec3(3.0f, 3.0f, kZScale));
    const auto x = sampleFrames(w, heart, 50, scaleX);  // the rest of the pause and one beat
    // The top is 1.1 and not 3.3, because the start scale of 1 taken in the first frame is kept
    // for later beats.
    EXPECT_EQ(arrivals(x, 1.1f).size(), 1u);
    EXPECT_EQ(x.back(), 1.0f);
}

}  // namespace
