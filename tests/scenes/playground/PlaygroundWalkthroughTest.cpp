#include <gtest/gtest.h>

#include <string>

#include <utility>
#include <vector>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidget.h"
#include "scenes/playground/MakingDrag.h"
#include "tests/scenes/playground/PlaygroundPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

Vec2 widgetOf(TestWorld& w, const std::string& name) { return w.get(name).find<UiWidget>()->worldCentre(); }

// From the home screen into the playground, the way a child plays: choose a
// kitten, throw the ball four times, see the coins land in the total, and go
// on with the next button.
TEST(PlaygroundWalkthroughTest, FromTheHomeScreenThroughFourThrowsToTheNextButton) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlaygroundButton");
    ASSERT_TRUE(reaches(w, "PlayGround"));
    EXPECT_FALSE(play().Grid->shownSelf());

    choosePet(w, pointer, 2);
    ASSERT_EQ(w.sceneName(), "PlayGround");
    PlayManager& m = play();
    ASSERT_TRUE(m.Grid->shown());
    EXPECT_EQ(m.CoinsText->text, "0");

    pointer.tap(widgetOf(w, "BallTile"));
    EXPECT_TRUE(m.ball->shown());
    w.seconds(1.0);

    // Each throw is tapped again as it lands, so the ball never falls.
    for (int throwNumber = 1; throwNumber <= 4; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        pointer.tap(boxOf(m.ball));
        EXPECT_EQ(m.coinsCounter, throwNumber % 4);
        w.step(kSecond - 2);
    }
    w.seconds(1.6);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), 5);
    EXPECT_EQ(m.CoinsText->text, "5");
    // Nobody tapped the last throw: the ball has fallen away and asks to be tried again.
    EXPECT_TRUE(m.TryAgainText->shown());

    expectNoFault(w);

    // The total outlives the scene: the counter shows it at the next entry.
    pointer.tap(widgetOf(w, "HomeButton"));
    ASSERT_TRUE(reaches(w, "MainMenu"));
    w.game().scenes().load("PlayGround");
    w.step(2);
    EXPECT_EQ(play().CoinsText->text, "5");

    // The care day goes on with the feeding.
    choosePet(w, pointer, 2);
    pointer.tap(widgetOf(w, "NextButton"));
    EXPECT_TRUE(reaches(w, "EatingLevel"));
}

// Every activity of the list once, in the list's order, the plant from the
// tray among them, each leaving the stage to the next; then on to the feeding.
TEST(PlaygroundWalkthroughTest, EveryActivityOnceThenTheNextButton) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    w.seconds(1.0);
    pointer.tapObject("PlaygroundButton");
    ASSERT_TRUE(reaches(w, "PlayGround"));
    choosePet(w, pointer, 1);
    PlayManager& m = play();
    const Ref<SceneObject> pet = m.kitty1;

    // What each activity puts on the stage.
    const std::vector<std::pair<const char*, std::vector<Ref<SceneObject>>>> props = {
        {"ball", {m.ball}},
        {"frisbee", {m.FrisBee}},
        {"rope", {m.rope, m.ropeButton}},
        {"music", {m.MusicPlayer, m.MusicButton, m.MusicEffect}},
        {"piano", {m.Piano}},
        {"spring", {m.spring, m.springButton}},
        {"heart", {m.BubbleTool}},
        {"plant", {m.Plant->parent()}},
        {"house", {m.HouseWorking, m.HouseGrid, m.sl->object().ref()}},
    };
    auto onlyOnStage = [&](const std::string& activity) {
        SCOPED_TRACE(activity);
        for (const auto& [name, objects] : props) {
            if (name == activity) continue;
            for (const Ref<SceneObject>& o : objects) EXPECT_FALSE(o->shownSelf()) << name << " " << o->name();
        }
        EXPECT_TRUE(pet->shown());
    };
    auto control = [&](const Ref<SceneObject>& controls, int child) { pointer.tap(widgetAt(controls->childAt(child))); };

    tapTile(w, pointer, "BallTile");
    onlyOnStage("ball");
    w.seconds(0.6);
    pointer.tap(boxOf(m.ball));
    w.seconds(1.0);

    tapTile(w, pointer, "FrisbeeTile");
    onlyOnStage("frisbee");
    w.seconds(0.6);
    pointer.tap(boxOf(m.FrisBee));
    w.seconds(1.0);

    tapTile(w, pointer, "RopeTile");
    onlyOnStage("rope");
    w.seconds(1.1);
    control(m.ropeButton, 0);
    w.seconds(1.0);
    EXPECT_TRUE(m.isJumping);
    control(m.ropeButton, 1);
    w.seconds(0.6);

    tapTile(w, pointer, "MusicTile");
    onlyOnStage("music");
    w.seconds(0.6);
    control(m.MusicButton, 0);
    w.seconds(2.5);
    EXPECT_TRUE(m.MusicEffect->shown());
    control(m.MusicButton, 1);
    w.seconds(0.3);

    tapTile(w, pointer, "PianoTile");
    onlyOnStage("piano");
    w.seconds(0.6);
    for (const int key : {0, 4, 9}) {
        pointer.tap(widgetAt(m.PianoButtonParent->childAt(key)));
        w.seconds(0.3);
    }
    EXPECT_TRUE(m.isPiano);
    pointer.tap(widgetAt(w, "StopPiano"));
    w.seconds(0.6);

    tapTile(w, pointer, "SpringTile");
    onlyOnStage("spring");
    w.seconds(0.6);
    control(m.springButton, 0);
    w.seconds(1.5);
    control(m.springButton, 1);
    w.seconds(0.6);

    tapTile(w, pointer, "HeartTile");
    onlyOnStage("heart");
    w.seconds(0.6);
    dragAndHold(pointer, boxOf(m.HeartTool), boxOf(pet));
    pointer.release();
    EXPECT_TRUE(m.isBubble);
    w.seconds(2.0);
    EXPECT_GE(countInPlay(w, "Bubble"), 5);

    // The watering can in the tray opens the plant.
    pointer.press(boxOf(m.waterCatle));
    onlyOnStage("plant");
    pointer.release();
    w.seconds(0.6);
    dragAndHold(pointer, boxOf(m.waterCatle), boxOf(m.Plant));
    EXPECT_TRUE(m.isPlant);
    pointer.release();
    w.seconds(7.2);
    EXPECT_FALSE(m.isPlant);

    scrollListToEnd(w, pointer);
    tapTile(w, pointer, "HouseTile");
    onlyOnStage("house");
    w.seconds(0.6);
    const Vec2 spot = boxOf(w.get("MudCollider").ref());
    dragAndHold(pointer, boxOf(m.MudBucket), spot);
    pointer.release();
    w.seconds(6.6);
    dragAndHold(pointer, boxOf(m.WaterBucket), spot);
    pointer.release();
    w.seconds(5.6);
    dragAndHold(pointer, boxOf(m.Digger), spot, 3 * kSecond);
    pointer.release();
    ASSERT_TRUE(m.HouseGrid->shown());
    w.seconds(0.6);
    pointer.tap(widgetAt(w.get("HouseButtons").childAt(0)));
    w.seconds(0.6);
    dragAndHold(pointer, boxOf(m.tool), spot, 4 * kSecond);
    pointer.release();
    EXPECT_TRUE(m.housButton->clickable);
    for (int part = 0; part < 3; ++part)
        EXPECT_FLOAT_EQ(m.Housees.at(0)->childAt(part)->find<PictureView>()->tintColor.a, 1.0f);

    expectNoFault(w);
    EXPECT_GT(w.settings().readInt("TotalCoins"), 0);
    pointer.tap(widgetAt(w, "NextButton"));
    EXPECT_TRUE(reaches(w, "EatingLevel"));
}

// The riding buttons at the end of the list store the background they show
// and open the riding game.
TEST(PlaygroundWalkthroughTest, TheRidingButtonsStoreTheirBackground) {
    for (const int mode : {2, 0, 1}) {
        SCOPED_TRACE(mode);
        TestWorld w;
        openPlayground(w);
        PointerDriver pointer(w);
        choosePet(w, pointer, 1);
        // Scroll the list up until its last row is in view.
        const Vec2 from = widgetOf(w, "SpringTile");
        pointer.press(from);
        for (int i = 1; i <= 12; ++i) pointer.moveTo(from + Vec2(0.0f, 0.4f * static_cast<float>(i)));
        pointer.release();
        ASSERT_LT(play().sb->verticalPosition(), 0.01f);
        SceneObject& button = w.get("RidingButtons").childAt(mode).get();
        pointer.tap(Vec2(button.position()));
        EXPECT_EQ(w.settings().readInt("Mode"), mode);
        w.step();
        EXPECT_EQ(w.sceneName(), "Riding");
        expectNoFault(w);
    }
}

// Scene names bound to the generic loaders are loaded; home goes to the home screen.
TEST(PlaygroundWalkthroughTest, TheLoadersTakeTheNameTheyAreGiven) {
    TestWorld w;
    openPlayground(w);
    play().PreveLevel("selection");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
    w.game().scenes().load("PlayGround");
    w.step(2);
    play().LLLLLoadLevel("MainMenu");
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
    w.game().scenes().load("PlayGround");
    w.step(2);
    w.settings().writeInt("Mode", 4);
    play().RidingLevel();
    w.step();
    EXPECT_EQ(w.sceneName(), "Riding");
    EXPECT_EQ(w.settings().readInt("Mode"), 4);
}

}  // namespace
