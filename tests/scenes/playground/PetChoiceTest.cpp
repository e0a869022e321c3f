#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiButton.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

const Vec3 kStageSpot{0.0f, -1.0f, 0.0f};
const Vec3 kOutOfView{0.0f, -10.0f, 0.0f};

// A first entry shows the choice: both pets, no list, no next button, no ball,
// and the hand-over flag stays as it was.
TEST(PetChoiceTest, AFirstEntryShowsBothPetsAndNothingToPlayWith) {
    TestWorld w;
    openPlayground(w);
    PlayManager& m = play();
    EXPECT_FALSE(m.ball->shownSelf());
    EXPECT_FALSE(m.Grid->shownSelf());
    EXPECT_FALSE(m.nextBtn->shownSelf());
    EXPECT_TRUE(m.kitty1Button->shown());
    EXPECT_TRUE(m.kitty2Button->shown());
    EXPECT_FALSE(w.settings().has("startPlaying"));
    w.seconds(1.0);
    EXPECT_EQ(m.kitty1->localPosition().y, -1.0f);
    EXPECT_EQ(m.kitty2->localPosition().y, -1.0f);
    expectNoFault(w);
}

// The stored values around the reload, pet by pet: the button stores the
// choice and the flag, the reloaded scene uses the flag up and brings the
// chosen pet to the stage while the other leaves the view.
TEST(PetChoiceTest, ThePetButtonsHandTheChoiceOverAcrossTheReload) {
    struct Case {
        int pet;              // whose button is tapped
        int kittyNumber;      // stored by the tap
        bool firstPetPlays;   // after the reload
    };
    for (const Case c : {Case{1, 1, true}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.pet);
        TestWorld w;
        openPlayground(w);
        PointerDriver pointer(w);
        const Ref<SceneObject> button = c.pet == 1 ? play().kitty1Button : play().kitty2Button;
        pointer.tap(Vec2(button->position()));
        EXPECT_EQ(w.settings().readInt("kittyNumber"), c.kittyNumber);
        EXPECT_EQ(w.settings().readInt("startPlaying"), 1);
        EXPECT_EQ(w.game().scenes().pending(), "PlayGround");

        w.step(2);
        PlayManager& m = play();
        EXPECT_EQ(w.settings().readInt("startPlaying"), 0);
        EXPECT_EQ(w.settings().readInt("kittyNumber"), c.kittyNumber);
        EXPECT_EQ(m.isKitty1, c.firstPetPlays);
        EXPECT_TRUE(m.Grid->shown());
        EXPECT_TRUE(m.nextBtn->shown());
        // The choice is made: tapping the pet again must not reload the scene.
        EXPECT_FALSE(m.kitty1Button->shown());
        EXPECT_FALSE(m.kitty2Button->shown());
        w.seconds(1.0);
        const Ref<SceneObject> chosen = c.firstPetPlays ? m.kitty1 : m.kitty2;
        const Ref<SceneObject> other = c.firstPetPlays ? m.kitty2 : m.kitty1;
        expectNear(chosen->localPosition(), kStageSpot);
        expectNear(other->localPosition(), kOutOfView);
        EXPECT_FALSE(m.ball->shownSelf());

        // Leaving and coming back shows the choice again.
        w.game().scenes().load("MainMenu");
        w.step();
        w.game().scenes().load("PlayGround");
        w.step(2);
        EXPECT_FALSE(play().Grid->shownSelf());
        EXPECT_TRUE(play().kitty1Button->shown());
        expectNoFault(w);
    }
}

// Any whole number but 0 names the second pet; a name that is no number
// stores nothing and loads nothing.
TEST(PetChoiceTest, TheButtonsNameIsReadAsAWholeNumber) {
    struct Case {
        const char* name;
        int kittyNumber;  // 0: nothing stored
    };
    for (const Case c : {Case{"0", 1}, Case{"1", 2}, Case{"7", 2}, Case{"-1", 2}, Case{"first", 0}}) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        openPlayground(w);
        PointerDriver pointer(w);
        SceneObject& button = play().kitty1Button.get();
        button.setName(c.name);
        pointer.tap(Vec2(button.position()));
        EXPECT_EQ(w.settings().readInt("kittyNumber"), c.kittyNumber);
        EXPECT_EQ(w.settings().readInt("startPlaying"), c.kittyNumber == 0 ? 0 : 1);
        EXPECT_EQ(w.game().scenes().pending(), c.kittyNumber == 0 ? "" : "PlayGround");
        EXPECT_EQ(w.log().containsPart("ScriptFault"), c.kittyNumber == 0);
    }
}

// Stored by an earlier run that stopped between the choice and the reload,
// the flag still brings the stored pet in at the next entry.
TEST(PetChoiceTest, AStoredFlagBringsTheStoredPetIn) {
    TestWorld w;
    w.settings().writeInt("kittyNumber", 2);
    w.settings().writeInt("startPlaying", 1);
    openPlayground(w);
    w.seconds(1.0);
    EXPECT_EQ(w.settings().readInt("startPlaying"), 0);
    expectNear(play().kitty2->localPosition(), kStageSpot);
    expectNear(play().kitty1->localPosition(), kOutOfView);
    EXPECT_TRUE(play().Grid->shown());
}

}  // namespace
