#include <gtest/gtest.h>

#include "tests/scenes/care_day/BathPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// The care day from the feeding scene's next button through the whole bath
// to tooth brushing, as a child plays it from the running game.
class BathWalkthrough : public BathScene {
protected:
    void SetUp() override {
        useBathScenes(w);
        w.game().start();
        w.step();
        ASSERT_EQ(w.sceneName(), "MainMenu");
        // The playground's next button loads the feeding scene.
        w.game().scenes().load("EatingLevel");
        ASSERT_TRUE(reaches(w, "EatingLevel"));
    }
};

TEST_F(BathWalkthrough, TheFeedingSceneLeadsIntoTheBathAndTheBathOnToBrushing) {
    pointer.tap(Vec2(w.get("NextButton").position()));
    w.step();
    ASSERT_EQ(w.sceneName(), "WashroomSpa") << ::testing::PrintToString(w.log().lines());
    w.seconds(0.6);
    fillTheTub();
    pourTheFoam();
    washTheBody();
    washTheHorn();
    washTheWrinkles();
    oilTheFace();
    cleanTheEar();
    ASSERT_TRUE(bath().machineButton->shown());
    pointer.press(Vec2(bath().machineButton->position()));
    pointer.hold(96 * 3);
    pointer.release();
    EXPECT_FALSE(bath().machineButton->shown());
    pointer.tap(Vec2(bath().doneButton->position()));
    w.step();
    EXPECT_EQ(w.sceneName(), "BrushLevel");
}

}  // namespace
