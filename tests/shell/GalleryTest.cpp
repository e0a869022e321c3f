/*
 * Runs a fixture scene with several motion scripts at work together and expects each watched
 * object to change. Each frame one number is read from each object; the values pile up in sets
 * that are judged after the last frame. Then the sound bank is asked to speak through a binding,
 * and the empty log at the end covers both halves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/data/Catalog.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/DataScenes.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;
using namespace careday::test;

namespace {

const std::string kGalleryData = std::string(CAREDAY_SOURCE_DIR) + "/tests/shell/fixtures/gallery";

TestWorldOptions galleryWorld() {
    TestWorldOptions options;
    options.dataDir = kGalleryData;
    return options;
}

// What shows each behaviour at work.
struct Motion {
    const char* object;
    std::function<float(const SceneObject&)> read;
};

TEST(GalleryTest, EveryBehaviourRunsAtOnceWithoutAFault) {
    TestWorld w(galleryWorld());
    useDataScenes(w, kGalleryData);
    w.open("Gallery");
    ASSERT_EQ(w.sceneName(), "Gallery") << ::testing::PrintToString(w.log().lines());
    EXPECT_TRUE(w.game().system<Catalog>().errors().empty())
        << ::testing::PrintToString(w.game().system<Catalog>().errors());

    // Each reader boils an object down to one float, so a single loop can watch scales, angles,
    // places and visibility. For ClosedEyes the value is 1 or 0, so both states have to be seen.
    const Motion motions[] = {
        {"ScaleIcon", [](const SceneObject& o) { return o.localScale().x; }},
        {"RotateIcon", [](const SceneObject& o) { return o.localRotation().z; }},
        {"MoveIcon", [](const SceneObject& o) { return o.localPosition().y; }},
        {"PunchIcon", [](const SceneObject& o) { return o.localRotation().z; }},
        {"Wheel", [](const SceneObject& o) { return o.localRotation().z; }},
        {"Bee", [](const SceneObject& o) { return o.localPosition().x; }},
        {"ClosedEyes", [](const SceneObject& o) { return o.shownSelf() ? 1.0f : 0.0f; }},
        {"Heart", [](const SceneObject& o) { return o.localScale().x; }},
    };
    // Sets keep the distinct values, so an object that swings out and back still counts as moving,
    // where comparing first and last frame could miss it.
    std::vector<std::set<float>> seen(std::size(motions));
    for (int frame = 0; frame < 5 * 60; ++frame) {
        w.step();
        for (std::size_t i = 0; i < std::size(motions); ++i) seen[i].insert(motions[i].read(w.get(motions[i].object)));
    }
    for (std::size_t i = 0; i < std::size(motions); ++i) EXPECT_GT(seen[i].size(), 1u) << motions[i].object;

    // The bank publishes itself and speaks when a binding asks it to.
    ASSERT_TRUE(SoundsManagerr::instance);
    ASSERT_EQ(SoundsManagerr::instance->ExpressionSound.size(), 3u);
    // The binding goes by names: object, script kind, method, and an empty argument list.
    const BoundCall speak{w.object("SoundsManagerr"), "SoundsManagerr", "speakingSound", {}};
    EXPECT_TRUE(speak.invoke(w.game()));
    w.step();
    const auto played = soundsPlayed(w.game());
    ASSERT_EQ(played.size(), 1u);
    // One of the three voices may be picked, so the test accepts whichever name comes out.
    EXPECT_TRUE(std::set<std::string>({"Giggle", "Hum", "Wow"}).count(played.front())) << played.front();

    EXPECT_TRUE(w.log().lines().empty()) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
