/*
 * Plays the family table room by pointer and checks what each button leaves shown, touchable or
 * loaded. Most tests enter through the table button and then press skip, which brings out the food
 * grid; a grid tap then puts a picture on the carrier and makes the carrier and both tables
 * touchable. That order matters, because the grid stays hidden until skip. The remaining tests
 * follow the buttons that lead back to the feeding view or on to other scenes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "tests/scenes/care_day/FeedingPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-4f;
// The room lies 40 units to the right of the feeding view, whose camera stands at x 0.
const Vec3 kRoomCamera{40.0f, 0.6f, -10.0f};
const Vec3 kMommyAway{-12.1f, -1.85f, 0.0f};
const Vec3 kBabiesSeated{-2.0f, 0.0f, 0.0f};

// Checks each axis with EXPECT, so one wrong axis does not stop the others from being reported.
void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
}

// The table layout's room, reached with the family table button.
class TableLayout : public FeedingScene {
protected:
    void toTheRoom() {
        pointer.tap(Vec2(w.get("TableButton").position()));
        w.seconds(0.7);
        ASSERT_NO_FATAL_FAILURE(expectNear(w.get("Main Camera").position(), kRoomCamera));
    }
    // Objects of the room's canvas by name (the feeding canvas has buttons of the same names).
    Vec2 roomButton(const std::string& name) {
        return Vec2(w.get("TableCanvas").findChild(name)->position());
    }
    void skip() { pointer.tap(roomButton("skipButton")); }
    // Looks a button up by its name, not its place in the grid, so a renamed button is no longer
    // found under its old number.
    Ref<SceneObject> gridButton(int i) { return milk().ItemGrid->findChild(std::to_string(i)); }
    PictureView& carried() { return milk().Dummy->find<PictureView>().get(); }
};

TEST_F(TableLayout, SkipSeatsTheBabiesAndBringsTheFoodGrid) {
    toTheRoom();
    EXPECT_TRUE(milk().Zoom2->shownSelf());
    EXPECT_FALSE(milk().ItemGrid->shownSelf());
    const int effects = milk().FullScreenEffect->plays();
    // The tap that led here may have left sounds in the list, so only those after this count
    // belong to skip.
    const std::size_t soundsBefore = soundsPlayed(w.game()).size();
    skip();
    EXPECT_EQ(milk().FullScreenEffect->plays(), effects + 1);
    const std::vector<std::string> sounds = soundsPlayed(w.game());
    const std::vector<std::string> added(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end());
    // A voice clip, the completion sound, then the button's click.
    ASSERT_EQ(added.size(), 3u) << ::testing::PrintToString(added);
    // Searching backwards from position 0 can match only at the front, so this accepts any clip
    // whose name begins with "Voice".
    EXPECT_EQ(added[0].rfind("Voice", 0), 0u);
    EXPECT_EQ(added[1], "Fanfare");
    EXPECT_EQ(added[2], "Tap");
    EXPECT_FALSE(milk().Zoom1->shownSelf());
    EXPECT_FALSE(milk().Zoom2->shownSelf());
    EXPECT_FALSE(milk().SatusSlider->object().shownSelf());
    EXPECT_TRUE(milk().BabySitting->shownSelf());
    for (const Ref<SceneObject>& table : {milk().Table1, milk().Table2}) {
        EXPECT_FALSE(table->childAt(0)->shownSelf());
        EXPECT_TRUE(table->childAt(1)->shownSelf());
        // The seat is shown but not yet touchable; choosing a food from the grid turns its hit box
        // on.
        EXPECT_FALSE(hitBoxOn(table->childAt(1)));
    }
    EXPECT_TRUE(milk().ItemGrid->shownSelf());
    EXPECT_TRUE(milk().Dummy->shownSelf());
    EXPECT_TRUE(milk().nextbtn->shownSelf());
    EXPECT_FALSE(milk().skipButton->shownSelf());
    w.seconds(0.6);
    expectNear(milk().Mommy->localPosition(), kMommyAway);
    expectNear(milk().BabySitting->localPosition(), kBabiesSeated);

    // Run again (bound directly), it repeats from where they stand.
    milk().FeederCompletion();
    // The second run must end at the same places, so the moves need fixed targets: a repeated
    // offset would carry Mommy past x -12.1.
    EXPECT_EQ(milk().FullScreenEffect->plays(), effects + 2);
    w.seconds(0.6);
    expectNear(milk().Mommy->localPosition(), kMommyAway);
}

TEST_F(TableLayout, AGridButtonPutsItsFoodOnTheCarrier) {
    toTheRoom();
    skip();
    // Skip shows the carrier object, but its picture stays invisible until a food is chosen.
    EXPECT_FALSE(carried().visible());
    pointer.tap(Vec2(gridButton(2)->position()));
    EXPECT_EQ(milk().index, 2);
    EXPECT_TRUE(carried().visible());
    EXPECT_EQ(carried().picture.name(), gridButton(2)->childAt(0)->childAt(0)->find<UiPicture>()->picture.name());
    EXPECT_TRUE(hitBoxOn(milk().Dummy));
    EXPECT_TRUE(hitBoxOn(milk().Table1->childAt(1)));
    EXPECT_TRUE(hitBoxOn(milk().Table2->childAt(1)));
    // A new choice replaces the one before.
    pointer.tap(Vec2(gridButton(5)->position()));
    EXPECT_EQ(milk().index, 5);
    EXPECT_EQ(carried().picture.name(), gridButton(5)->childAt(0)->childAt(0)->find<UiPicture>()->picture.name());
}

TEST_F(TableLayout, AButtonNameWithLeadingZerosCountsAndOneWithLettersChangesNothing) {
    toTheRoom();
    skip();
    // Held before the renaming, since gridButton(1) looks for the name "1".
    const Ref<SceneObject> button = gridButton(1);
    button->setName("07");
    pointer.tap(Vec2(button->position()));
    EXPECT_EQ(milk().index, 7);
    const std::string before = carried().picture.name();
    button->setName("x1");
    // Starts with a digit on purpose: reading only the leading number would set the index to 3
    // instead of leaving it at 7.
    gridButton(3)->setName("3b");
    pointer.tap(Vec2(w.get("3b").position()));
    EXPECT_EQ(milk().index, 7);
    EXPECT_EQ(carried().picture.name(), before);
    EXPECT_TRUE(w.log().containsPart("EatingManagerOld.GridClick")) << ::testing::PrintToString(w.log().lines());
    w.log().clear();  // the fault line is the expected one
}

// Skip while the milk zoom is open hides it at once; its steps run on.
TEST_F(TableLayout, SkipHidesAnOpenMilkZoomAndItsStepsRunOn) {
    dragOnto(pointer, food("milk"), mouth());
    w.seconds(0.6);
    dragOnto(pointer, bottle(), milk().MakingFeeder);
    toTheRoom();
    skip();
    EXPECT_FALSE(milk().Zoom1->shownSelf());
    // With the 0.7 s spent reaching the room, about 7.7 s pass after the bottle is dropped, enough
    // for the 6.5 s pouring.
    w.seconds(7.0);
    EXPECT_TRUE(hitBoxOn(spoon())) << "the pouring ran to its end";
}

TEST_F(TableLayout, ItsHomeLeadsToSelectionAndOnToThePonyChooser) {
    toTheRoom();
    pointer.tap(roomButton("HomeButton"));
    w.step();
    ASSERT_EQ(w.sceneName(), "Selection");
    w.step();
    pointer.tap(Vec2(w.get("PonyButton").position()));
    w.step();
    // Differs from the earlier "Selection" only in its first letter, so the comparison must
    // respect case.
    EXPECT_EQ(w.sceneName(), "selection");
}

TEST_F(TableLayout, ItsNextLeadsBackToThePlaygroundAndItsBackToTheFeeding) {
    toTheRoom();
    pointer.tap(roomButton("BackButton"));
    w.seconds(0.7);
    expectNear(w.get("Main Camera").position(), Vec3(0.0f, 0.6f, -10.0f));
    toTheRoom();
    // Skip comes first because it leaves the next button shown.
    skip();
    pointer.tap(roomButton("nextbtn"));
    w.step();
    EXPECT_EQ(w.sceneName(), "PlayGround");
}

// Needs no feeding scene, so it builds its own world and opens Selection directly.
TEST(SelectionScene, ItsHomeButtonLeadsToTheHomeScreen) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.open("Selection");
    w.step();
    pointer.tap(Vec2(w.get("HomeButton").position()));
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
}

}  // namespace
