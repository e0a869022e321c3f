/*
 * Runs Fly in small built scenes and checks where the bee stands after whole legs, after an
 * interruption, and with one pose or none. openBee returns the behaviour once the scene has
 * opened, with the first pose already drawn into rand. The expected route comes from a second
 * random source with the same seed, so the test must draw from it in step with Fly: once at
 * opening and once at the end of each leg.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/RandomSource.h"
#include "shell/motion/Fly.h"
#include "tests/shell/ShellScene.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kLegFrames = 120;  // 2 s a leg
constexpr std::uint32_t kSeed = 11;
const Vec3 kParentAt(10.0f, 0.0f, 0.0f);

// "Garden" > "Bee" with Fly over markers at the given world positions.
Ref<Fly> openBee(TestWorld& w, const std::vector<Vec3>& spots) {
    Ref<Fly> fly;
    openBuilt(w, [&](Game& g) {
        std::vector<Ref<SceneObject>> poses;
        for (const Vec3& at : spots) {
            // A pose has no parent, so its local position is also its world position.
            auto pose = g.create("Pose");
            pose->setLocalPosition(at);
            poses.push_back(pose);
        }
        auto garden = g.create("Garden");
        // The offset tells local from world: a bee sent to pose (1, 2, 0) ends at local (1, 2, 0)
        // but at world (11, 2, 0).
        garden->setLocalPosition(kParentAt);
        auto& f = g.create("Bee", garden)->add<Fly>();
        f.poses = poses;
        fly = f.refAs<Fly>();
    });
    return fly;
}

const std::vector<Vec3> kSpots = {{1.0f, 2.0f, 0.0f}, {-3.0f, 4.0f, 0.0f}, {5.0f, -1.0f, 0.0f}};

TEST(FlyTest, EachLegEndsOnARandomPoseTwoSecondsAfterTheLastWithoutRest) {
    TestWorld w(seeded(kSeed));
    auto fly = openBee(w, kSpots);
    RandomSource mirror(kSeed);
    // The upper bound is exclusive: three spots give 0, 1 or 2, each a valid index for at().
    int pick = mirror.rangeInt(0, static_cast<int>(kSpots.size()));
    EXPECT_EQ(fly->rand, pick);
    for (int leg = 0; leg < 8; ++leg) {
        SCOPED_TRACE(leg);
        w.step(kLegFrames);
        // A pose's world position is the bee's parent-relative target.
        EXPECT_EQ(fly->object().localPosition(), kSpots.at(static_cast<std::size_t>(pick)));
        EXPECT_EQ(fly->object().position(), kSpots.at(static_cast<std::size_t>(pick)) + kParentAt);
        pick = mirror.rangeInt(0, static_cast<int>(kSpots.size()));
        EXPECT_EQ(fly->rand, pick);  // the next leg is under way
    }
}

TEST(FlyTest, WithOnePoseItFliesThereAndStays) {
    TestWorld w;
    auto fly = openBee(w, {kSpots.front()});
    w.step(kLegFrames);
    for (int frame = 0; frame < 3 * kLegFrames; ++frame) {
        ASSERT_EQ(fly->object().localPosition(), kSpots.front()) << "frame " << frame;
        w.step();
    }
    EXPECT_EQ(fly->rand, 0);
}

TEST(FlyTest, WithoutPosesItFaultsOnceAndStays) {
    TestWorld w;
    auto fly = openBee(w, {});
    w.step(3 * kLegFrames);
    std::size_t faults = 0;
    // rfind with position 0 matches only at the start of a line, and adding the bool counts the
    // matches. The frames cover three legs, so a retry on a later leg would show as a second
    // fault.
    for (const auto& line : w.log().lines()) faults += line.rfind("ScriptFault in Fly.FlyBee: ", 0) == 0;
    EXPECT_EQ(faults, 1u) << ::testing::PrintToString(w.log().lines());
    EXPECT_EQ(fly->object().localPosition(), Vec3(0.0f));
}

struct Interruption {
    const char* name;
    void (*interrupt)(TestWorld& w, Fly& fly);
};

TEST(FlyTest, HiddenOrRemovedTheWanderingEndsAndTheLegUnderWayFinishes) {
    const Interruption table[] = {
        {"object hidden, then shown",
         [](TestWorld& w, Fly& f) {
             f.object().setShown(false);
             w.step(kLegFrames);
             f.object().setShown(true);
         }},
        {"behaviour removed", [](TestWorld&, Fly& f) { f.object().removePart(f); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w(seeded(kSeed));
        auto fly = openBee(w, kSpots);
        // The object is held apart from the behaviour because the second row removes the behaviour
        // before the last check.
        SceneObject& bee = fly->object();
        const Vec3 target = kSpots.at(static_cast<std::size_t>(fly->rand));
        w.step(kLegFrames / 2);
        row.interrupt(w, *fly);
        w.step(4 * kLegFrames);
        EXPECT_EQ(bee.localPosition(), target);
    }
}

}  // namespace
