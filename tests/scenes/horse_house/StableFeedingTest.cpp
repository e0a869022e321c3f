/*
 * Plays the "Level5" scene from the cleaned stable onward: decorating it, opening the food panel,
 * feeding the horse and starting again. The fixture cleans the stable first, since the decoration
 * bar appears after that, and feeding tests must then open the food panel before choosing a food.
 * A chosen food is either served on the table or waits in FoodList, and the label counts those
 * waiting. Feeding drags the served food to the horse's mouth, after which the tests wait out the
 * meal before the next food is served.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/horse_house/Level5Drag.h"
#include "scenes/horse_house/Level5Manager.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "tests/scenes/horse_house/StablePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;
constexpr double kEating = 5.1;  // a food is eaten in 5 s

// Compares x and y; a difference in z goes unnoticed.
void expectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}
std::string pictureOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->picture.name(); }
// The letter becomes an index, 'A' giving 0 and 'C' giving 2. A letter past 'D' makes at() throw
// instead of naming a wrong picture.
std::string food(char letter) {
    // A, B, C... are the food list's first, second, third foods.
    static const std::vector<std::string> names{"StableFoodApple", "StableFoodCarrot", "StableFoodHay", "StableFoodSugar"};
    return names.at(static_cast<std::size_t>(letter - 'A'));
}

// "Level5" with the stable cleaned and the decoration bar up.
class StableCloseScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("Level5");
        ASSERT_EQ(w.sceneName(), "Level5");
        w.step();
        play.cleanTheStable();
        // Proves that the cleaning really finished; otherwise the tests would tap buttons that are
        // not up yet.
        ASSERT_TRUE(m().dcobuton->shownSelf());
    }
    // Asks stable() at each use instead of keeping a reference, because some tests open the scene
    // again and need the manager of the new one.
    Level5Manager& m() { return stable(); }
    Ref<SceneObject> category(int k) { return w.object("Categories")->childAt(k); }
    Ref<SceneObject> item(int k, int i) { return m().decogrids.at(static_cast<std::size_t>(k))->findChild("Items")->childAt(i); }
    Ref<SceneObject> foodButton(char letter) { return w.object("FoodContent")->childAt(letter - 'A'); }
    void openTheFood() {
        play.tapUi(w.object("FoodButton"));
        // The panel slides in and its list then scrolls through; 1.1 s covers both, so a food
        // button is at rest when it is tapped.
        w.seconds(1.1);
    }
    void choose(char letter) {
        play.tapUi(foodButton(letter));
        w.seconds(0.6);
    }
    // Needs a food on the table. It returns with the meal just begun, so callers can look at the
    // eating state before waiting kEating.
    void feed() {
        play.grab(m().EatenFood);
        play.over(boxCentre(w.object("Mouthcollider")), 3);
        play.letGo();
    }
    // The arrows are hit through their boxes, so a press does nothing while the box is off.
    void press(const Ref<SceneObject>& arrow) {
        pointer.press(boxCentre(arrow));
        pointer.release();
    }
    std::string label() { return m().FoodCounter->text; }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
    StablePlay play{w, pointer};
};

TEST_F(StableCloseScene, ACategoryButtonBringsItsPanelAndAnItemFliesToItsSpotKeepingItsSize) {
    const Ref<SceneObject> button = item(3, 2);
    const Vec3 size = button->localScale();
    play.tapUi(category(3));
    w.seconds(0.6);
    EXPECT_EQ(m().gridNumber, 3);
    expectAt(m().decogrids.at(3)->localPosition(), m().RightPos->localPosition());
    // A panel not in use is parked 500 below the resting place, and the category bar waits 1500 to
    // the right of its own.
    expectAt(m().decogrids.at(2)->localPosition(), m().RightPos->localPosition() - Vec3(0.0f, 500.0f, 0.0f));
    expectAt(m().buttonGrid->localPosition(), m().Leftpos->localPosition() + Vec3(1500.0f, 0.0f, 0.0f));

    // The flying copy is detected by the number of objects in the scene: one more right after the
    // tap, and the former number once it has landed and been removed.
    const std::size_t before = w.game().sceneOrder().size();
    play.tapUi(button);
    EXPECT_TRUE(m().FirstImage03->shownSelf());
    EXPECT_EQ(pictureOf(m().FirstImage03), "StableDecoClock2");
    EXPECT_EQ(w.game().sceneOrder().size(), before + 1);  // the copy on its way
    w.seconds(0.5);
    EXPECT_EQ(w.game().sceneOrder().size(), before);
    expectAt(button->localScale(), size);

    // The decoration button brings the categories back.
    play.tapUi(w.object("DecoButton"));
    w.seconds(0.6);
    expectAt(m().buttonGrid->localPosition(), m().Leftpos->localPosition());
    expectAt(m().decogrids.at(3)->localPosition(), m().RightPos->localPosition() - Vec3(0.0f, 500.0f, 0.0f));
    expectNoFault();
}

TEST_F(StableCloseScene, TheTwoExtraSpotsTakeTheLooksOfTheirOwnButtons) {
    w.seconds(0.6);
    play.tapUi(w.object("GarlandButtons")->childAt(1));
    play.tapUi(w.object("BannerButtons")->childAt(2));
    EXPECT_TRUE(m().FirstImage2->object().shownSelf());
    // The second garland button gives picture 1 and the third banner button picture 2, so a mix-up
    // of the two spots or their lists would show in the name.
    EXPECT_EQ(m().FirstImage2->picture.name(), "StableDecoGarland1");
    EXPECT_TRUE(m().FirstImage3->object().shownSelf());
    EXPECT_EQ(m().FirstImage3->picture.name(), "StableDecoBanner2");
    expectNoFault();
}

TEST_F(StableCloseScene, TheFoodPanelComesInOnceAndScrollsItsFoodsThroughAndTheCornerButtonsStepAsideOnlyOnce) {
    const Vec3 home = m().homeButton->localPosition();
    const Vec3 next = m().nexxtButton->localPosition();
    const Vec3 back = m().BackButton->localPosition();
    play.tapUi(w.object("FoodButton"));
    w.seconds(0.6);
    expectAt(m().FoodParent->localPosition(), Vec3(0.0f));
    expectAt(m().FoodGrid->localPosition(), m().RightPos->localPosition() - Vec3(200.0f, 0.0f, 0.0f));
    expectAt(m().buttonGrid->localPosition(), m().Leftpos->localPosition() - Vec3(200.0f, 0.0f, 0.0f));
    EXPECT_TRUE(m().foodDoneButton->shownSelf());
    // Read in mid-scroll, hence the wide tolerance; half a second later the scroll has reached its
    // end and is checked closely.
    EXPECT_NEAR(m().sbbbbbb->value(), 0.2f, 0.05f);  // a fifth of the way through
    w.seconds(0.5);
    EXPECT_NEAR(m().sbbbbbb->value(), 1.0f, kNear);
    // Four taps in total must still leave the corner buttons 200 from home; a shift on each tap
    // would put them 800 away.
    for (int i = 0; i < 3; ++i) {
        play.tapUi(w.object("FoodButton"));
        w.seconds(1.1);
    }
    expectAt(m().homeButton->localPosition(), home - Vec3(200.0f, 0.0f, 0.0f));
    expectAt(m().nexxtButton->localPosition(), next - Vec3(200.0f, 0.0f, 0.0f));
    expectAt(m().BackButton->localPosition(), back - Vec3(200.0f, 0.0f, 0.0f));

    // The scroll buttons step the list by a hundredth.
    play.tapUi(w.object("Down"));
    // The list stands at 1, so one step down gives 1 - 0.01 = 0.99 and the step up restores 1.
    EXPECT_NEAR(m().sb->value(), 0.99f, 1e-4f);
    play.tapUi(w.object("Up"));
    EXPECT_NEAR(m().sb->value(), 1.0f, 1e-4f);
    expectNoFault();
}

// A food scenario: the foods chosen, the arrows pressed ("<" is leftz, ">" is
// rightz), then the foods the horse is given, in turn, until the table is empty.
struct FoodCase {
    const char* name;
    std::string chosen;
    std::string arrows;
    std::string eaten;  // in order
    // Needs one entry for each letter of eaten, because the feeding loop reads both with the same
    // index.
    std::vector<std::string> labels;  // the count shown after each feeding
};

TEST_F(StableCloseScene, FoodsAreServedInTurnAndTheArrowsChooseAmongThoseWaiting) {
    // A food passed over by the left arrow may never be eaten. With "ABC" and two left presses C
    // is served and B follows, so A is dropped and two feedings empty the table. Further left
    // presses stay on the last food, and a right press at the start changes nothing.
    const std::vector<FoodCase> cases{
        {"in turn", "ABC", "", "ABC", {"2", "1", "0"}},
        {"left twice", "ABC", "<<", "CB", {"1", "0"}},
        {"left twice, right once", "ABC", "<<>", "CB", {"1", "0"}},
        {"right at the start", "ABC", ">", "ABC", {"2", "1", "0"}},
        {"left past the end", "AB", "<<<", "B", {"0"}},
    };
    for (const FoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps foods and arrow presses of the previous one out of the
        // count.
        w.open("Level5");
        w.step();
        play.cleanTheStable();
        openTheFood();
        for (std::size_t i = 0; i < c.chosen.size(); ++i) {
            choose(c.chosen.at(i));
            // The first food goes straight to the table, so choosing A, B and C shows 0, 1 and 2.
            EXPECT_EQ(label(), std::to_string(i));  // the foods waiting behind the one served
        }
        EXPECT_EQ(pictureOf(m().EatenFood), food(c.chosen.at(0)));
        for (char arrow : c.arrows) press(arrow == '<' ? m().leftButton : m().rightbutton);
        for (std::size_t i = 0; i < c.eaten.size(); ++i) {
            ASSERT_TRUE(m().EatenFood->shownSelf());
            EXPECT_EQ(pictureOf(m().EatenFood), food(c.eaten.at(i)));
            feed();
            EXPECT_TRUE(m().isEating);
            // The food being eaten is no longer counted, nor has the next been served yet: with A
            // in the horse's mouth, B and C give "2".
            EXPECT_EQ(label(), c.labels.at(i));
            w.seconds(kEating);
            EXPECT_FALSE(m().isEating);
        }
        EXPECT_FALSE(m().EatenFood->shownSelf());
        EXPECT_TRUE(m().FoodList.empty());
    }
    expectNoFault();
}

TEST_F(StableCloseScene, WhileTheHorseEatsAChoiceOnlySoundsAndTheArrowsAreOff) {
    openTheFood();
    choose('A');
    const Vec3 horse = m().horse->localPosition();
    expectAt(horse, Vec3(-2.62f, -1.0f, 0.0f));
    feed();
    ASSERT_TRUE(m().isEating);
    const std::size_t sounds = soundsPlayed(w.game()).size();
    play.tapUi(foodButton('B'));
    // The extra sound shows that the tap arrived, so the empty list below means the choice was
    // refused and not that the button was missed.
    EXPECT_GT(soundsPlayed(w.game()).size(), sounds);
    EXPECT_TRUE(m().FoodList.empty());
    EXPECT_FALSE(boxOn(m().leftButton));
    EXPECT_FALSE(boxOn(m().rightbutton));
    w.seconds(kEating);
    EXPECT_TRUE(boxOn(m().leftButton));
    // Had B been queued during the meal, it would be on the table now.
    EXPECT_FALSE(m().EatenFood->shownSelf());
    expectNoFault();
}

TEST_F(StableCloseScene, AnArrowPressedStopsPulsingWobblesAndPutsTheFoodBackOnTheTable) {
    openTheFood();
    choose('A');
    // Dragged off and let go far away, the food glides home; an arrow puts it back too.
    const Ref<SceneObject> arrow = m().leftButton;
    // The pulse has to be running beforehand, or finding it off after the press would prove
    // nothing.
    ASSERT_TRUE(arrow->find<HeartBeatAnimationEffect>()->enabled());
    m().EatenFood->setLocalPosition(Vec3(3.0f, 3.0f, 0.0f));
    press(arrow);
    EXPECT_FALSE(arrow->find<HeartBeatAnimationEffect>()->enabled());
    EXPECT_TRUE(arrow->find<Level5Drag>()->isStop);
    // Checked with no time passing after the press: the food is put back at once rather than
    // gliding. As the sole food chosen, A also stays the one served.
    expectAt(m().EatenFood->localPosition(), Vec3(0.0f));
    EXPECT_EQ(pictureOf(m().EatenFood), food('A'));
    w.seconds(1.0);  // the wobble, and the beat that was under way
    // Neither the wobble nor the interrupted beat may leave the arrow at a changed size.
    expectAt(arrow->localScale(), Vec3(1.0f));
    expectNoFault();
}

TEST_F(StableCloseScene, TheRetryButtonOpensTheStableAgainFromTheBees) {
    openTheFood();
    choose('A');
    play.tapUi(m().foodDoneButton);
    w.step(2);
    EXPECT_EQ(w.sceneName(), "Level5");
    // The scene name is "Level5" before and after the tap, so the restart is proved by the state:
    // no foods, no decoration bar, the bees back and the counter at 0.
    EXPECT_TRUE(m().FoodList.empty());
    EXPECT_FALSE(m().dcobuton->shownSelf());
    EXPECT_TRUE(m().BeesParent->shownSelf());
    EXPECT_EQ(m().counter, 0);
    expectNoFault();
}

}  // namespace
