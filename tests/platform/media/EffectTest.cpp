/*
 * Runs effect emitters through stepped time and checks when they play, how often they were started
 * and which particles they show. The fixture puts two effects in the catalog, a one-second burst
 * and an endless sparkle, and the tests load an emitter onto one shared object by effect name.
 * Stepping the world then moves the effect on, while showing, hiding and switching start or stop
 * it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/data/Catalog.h"
#include "platform/media/EffectEmitter.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::addLoaded;
using careday::test::FieldLoader;
using careday::test::TestWorld;
using nlohmann::json;

namespace {

// A quarter is exact in binary, so summed steps meet durations such as 0.5 and 1 without rounding
// drift.
constexpr double kDt = 0.25;

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        careday::test::addCatalog(g, json::parse(R"({"effects": {
            "TestBurst": {"duration": 1, "count": 12, "colour": "#FFD700", "spread": 2, "life": 0.5},
            "TestSparkle": {"duration": 0.5, "loop": true, "count": 4, "life": 1}}})"));
        spot = g.create("HitEffect");
    }
    EffectEmitter& emitter(const char* fields) { return addLoaded<EffectEmitter>(g, spot, json::parse(fields)); }

    TestWorld world;
    Game& g = world.game();
    Ref<SceneObject> spot;
};

TEST_F(EffectTest, PlaysForItsDurationAndRestartsWhenPlayedAgain) {
    auto& e = emitter(R"({"effect": "TestBurst"})");
    EXPECT_FALSE(e.playing());
    e.play();
    world.step(3, kDt);
    EXPECT_TRUE(e.playing());
    e.play();  // restarts: a full second again
    EXPECT_EQ(e.plays(), 2);
    EXPECT_FLOAT_EQ(e.elapsed(), 0.0f);
    // Another 0.75 s. Without the restart the burst would be 1.5 s old and over.
    world.step(3, kDt);
    EXPECT_TRUE(e.playing());
    world.step(1, kDt);
    EXPECT_FALSE(e.playing());
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(EffectTest, ALoopingEffectPlaysUntilStopped) {
    auto& e = emitter(R"({"effect": "TestSparkle"})");
    e.play();
    // Ten seconds, or twenty passes of the half-second effect.
    world.step(40, kDt);
    EXPECT_TRUE(e.playing());
    EXPECT_EQ(g.system<EffectSystem>().playing().size(), 1u);
    e.stop();
    EXPECT_FALSE(e.playing());
    EXPECT_TRUE(g.system<EffectSystem>().playing().empty());
}

TEST_F(EffectTest, HidingStopsItAndPlayWhenShownStartsIt) {
    auto& e = emitter(R"({"effect": "TestSparkle", "playWhenShown": true})");
    EXPECT_TRUE(e.playing());  // shown when it came into play
    spot->setShown(false);
    EXPECT_FALSE(e.playing());
    e.play();  // while hidden: nothing
    EXPECT_FALSE(e.playing());
    EXPECT_EQ(e.plays(), 1);
    spot->setShown(true);
    EXPECT_TRUE(e.playing());
    e.setEnabled(false);
    EXPECT_FALSE(e.playing());
    e.setEnabled(true);
    EXPECT_TRUE(e.playing());
    // The three starts are coming into play, being shown again and being switched on again; the
    // call made while hidden is not counted.
    EXPECT_EQ(e.plays(), 3);
}

TEST_F(EffectTest, ParticlesComeFromTheCatalogSettings) {
    auto& e = emitter(R"({"effect": "TestBurst"})");
    e.play();
    world.step(1, kDt);
    const auto now = e.particles();
    EXPECT_EQ(now.size(), 7u);  // births every 1/24 s over the half-second life: 0 to 0.25 s
    for (const auto& p : now) {
        EXPECT_GE(p.age, 0.0f);
        EXPECT_LT(p.age, 1.0f);
        // Age is a fraction of the particle's life, so the distance grows with it up to the spread
        // of 2; the small addition allows for rounding.
        EXPECT_LE(glm::length(p.offset), 2.0f * p.age + 1e-5f);
    }
    // Asking again without a step must give the same particles, so reading them cannot move them
    // on.
    const auto again = e.particles();
    ASSERT_EQ(again.size(), now.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(again[i].offset, now[i].offset);
    world.step(1, kDt);
    // At 0.5 s the particle born at 0 has used up its life, which leaves the births from 1/24 to
    // 12/24 s: twelve.
    EXPECT_EQ(e.particles().size(), 12u);
    // A colour written with six digits gets alpha 1; D7 is 215.
    EXPECT_EQ(e.effect.def().colour, (Rgba{1.0f, 215.0f / 255.0f, 0.0f, 1.0f}));
}

TEST_F(EffectTest, EffectNamesAndEntriesAreChecked) {
    const struct {
        const char* kindEntry;
        const char* fields;
        const char* error;
    } cases[] = {
        {nullptr, R"({"effect": "TestNoSuchEffect"})", "no effect \"TestNoSuchEffect\" in the catalog"},
        {R"({"count": -3})", R"({"effect": "TestBad"})", "cannot be negative"},
        {R"({"colour": "gold"})", R"({"effect": "TestBad"})", "colour"},
        {R"({"particles": 3})", R"({"effect": "TestBad"})", "unknown key \"particles\""},
    };
    for (const auto& c : cases) {
        // A new world for each case lets "TestBad" be added afresh with another entry.
        TestWorld w;
        if (c.kindEntry) w.game().system<Catalog>().add("effects", "TestBad", json::parse(c.kindEntry));
        auto& e = w.game().create("E")->add<EffectEmitter>();
        FieldLoader loader(w.game());
        loader.load(e, json::parse(c.fields));
        EXPECT_NE(loader.joined().find(c.error), std::string::npos) << loader.joined();
    }
}

TEST_F(EffectTest, WithoutAnEffectPlayDoesNothing) {
    auto& e = spot->add<EffectEmitter>();
    e.play();
    EXPECT_FALSE(e.playing());
    EXPECT_EQ(e.plays(), 0);
}

}  // namespace
