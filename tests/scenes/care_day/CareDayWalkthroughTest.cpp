/*
 * Drives the care day with a simulated pointer and checks which scene each step leads to. One test
 * goes from the main menu through the playground, feeding and the bath to brushing and the toilet;
 * the other enters brushing from the salon in two ways. The two helpers expect their scene to be
 * loaded already and fetch its manager after a first wait. brushTeeth ends by leaving its scene,
 * so its callers check the new scene's name next.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiWidget.h"
#include "scenes/care_day/BrushLevel.h"
#include "scenes/care_day/ComotLevel.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "tests/scenes/care_day/BathPlay.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/scenes/playground/PlaygroundPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// The object must carry a UiWidget, because the result of find is used directly.
Vec2 widgetOf(TestWorld& w, const std::string& name) { return w.get(name).find<UiWidget>()->worldCentre(); }

// Tooth brushing and the toilet as a child plays them, from the scene's
// first frame to its done button.
void brushTeeth(TestWorld& w, PointerDriver& pointer) {
    w.seconds(0.6);
    BrushLevel& m = BrushLevel::instance.get();
    const Ref<SceneObject> mouth = w.object("MouthCollider");
    dragOnto(pointer, m.past, m.Brush);
    w.seconds(3.6);
    // At 60 frames a second, 175 frames last about 2.9 s, or some 145 physics steps of 0.02 s,
    // just above the 140 needed.
    holdOn(pointer, m.Brush, mouth, 175);  // 140 physics steps and more
    w.seconds(0.6);
    dragOnto(pointer, m.Glass, mouth);
    w.seconds(5.6);
    rubOver(pointer, m.Towel, childrenOf(m.waterSplash), 140);
    EXPECT_FALSE(m.Towel->find<HitBox>()->enabled());
    pointer.tap(Vec2(m.DoneButton->position()));
    w.step();
}

void goToTheToilet(TestWorld& w, PointerDriver& pointer) {
    w.seconds(0.5);
    ComotLevel& m = ComotLevel::instance.get();
    pointer.tapObject("StartButton");
    w.seconds(8.6);
    dragOnto(pointer, m.tissue, m.unicornHand);
    w.seconds(2.6);
    EXPECT_EQ(m.kitty1->localPosition(), Vec3(-3.36f, -2.33f, 0.0f));
}

class CareDay : public BathScene {
protected:
    // No scene is opened here, so each test picks its own entry: the game's normal start or
    // "Level1".
    void SetUp() override { useGameScenes(w); }
};

// The whole care day from the playground: feeding's next button, the bath,
// tooth brushing and the toilet, whose next button plays it again.
TEST_F(CareDay, FromThePlaygroundThroughFeedingBathAndBrushingToTheToilet) {
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlaygroundButton");
    ASSERT_TRUE(reaches(w, "PlayGround"));
    choosePet(w, pointer, 1);
    pointer.tap(widgetOf(w, "NextButton"));
    ASSERT_TRUE(reaches(w, "EatingLevel"));

    pointer.tap(widgetOf(w, "NextButton"));
    w.step();
    ASSERT_EQ(w.sceneName(), "WashroomSpa");
    w.seconds(0.6);
    fillTheTub();
    pourTheFoam();
    washTheBody();
    washTheHorn();
    washTheWrinkles();
    oilTheFace();
    cleanTheEar();
    pointer.press(Vec2(bath().machineButton->position()));
    // 288 frames, or 4.8 s at 60 frames a second, with the button kept down throughout.
    pointer.hold(96 * 3);
    pointer.release();
    pointer.tap(Vec2(bath().doneButton->position()));
    w.step();
    ASSERT_EQ(w.sceneName(), "BrushLevel");

    brushTeeth(w, pointer);
    ASSERT_EQ(w.sceneName(), "comotLevel");
    goToTheToilet(w, pointer);
    pointer.tapObject("NextButton");
    w.step();
    // The name is the same before and after the tap, so it cannot show a restart by itself; the
    // start button is checked as well.
    EXPECT_EQ(w.sceneName(), "comotLevel");
    w.seconds(0.5);
    EXPECT_TRUE(w.get("StartButton").shown());
}

// The salon's tooth-brushing pick ("TubDrops45", and its teeth button) leads
// to tooth brushing, whose back button returns to the salon.
TEST_F(CareDay, TheSalonsToothBrushingPickLeadsToBrushingAndBackToTheSalon) {
    w.open("Level1");
    ASSERT_EQ(w.sceneName(), "Level1");
    ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    const Ref<SceneObject> icon = Level1Manager::instance->ShampoTool;
    // The pick is told by the icon's name, so renaming it before the press selects tooth brushing.
    icon->setName("TubDrops45");
    pointer.press(Vec2(icon->position()));
    w.step();
    ASSERT_EQ(w.sceneName(), "BrushLevel");
    // The scene changed while the pointer was still down; it must be up before brushTeeth starts
    // its own drags.
    pointer.release();
    brushTeeth(w, pointer);
    ASSERT_EQ(w.sceneName(), "comotLevel");
    pointer.tapObject("BackButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "WashroomSpa");

    // The toilet's back button led to the bath, so the salon is opened afresh to try its second
    // way in.
    w.open("Level1");
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("TeethButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "BrushLevel");
    w.seconds(0.6);
    pointer.tapObject("BackButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1");
}

}  // namespace
