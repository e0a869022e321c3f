// The tailoring level's dress-up screens, from the scene file: the items of
// every category carried from their lists onto the mannequin and the mermaid
// as a table, the held item's proxy and locks, the categories' lists and drop
// spots, the order that brings the done and the level buttons, the level-up
// panel's buttons and the music button.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

enum class Screen { mannequin, mermaid };

struct CategoryCase {
    Screen screen;
    int category;
    Ref<SceneObject> level4::*target;
    std::vector<Picture> level4::*pictures;
    const char* spot;
};
const std::array<CategoryCase, 9> kCategories{{
    {Screen::mannequin, 0, &level4::laces, &level4::lacesSprite, "lacescollider"},
    {Screen::mannequin, 1, &level4::button, &level4::buttonSprite, "buttoncollider"},
    {Screen::mannequin, 2, &level4::bear, &level4::bearSprite, "bearcollider"},
    {Screen::mermaid, 0, &level4::decdress, &level4::dressSprite, "dressCollider"},
    {Screen::mermaid, 1, &level4::crown, &level4::crownSprite, "crownCollider"},
    {Screen::mermaid, 2, &level4::nakles, &level4::neklasSprite, "necklessCollider"},
    {Screen::mermaid, 3, &level4::earRing, &level4::earRingSprite, "earRingCollider"},
    {Screen::mermaid, 4, &level4::stick, &level4::stickSprite, "stickCollider"},
    {Screen::mermaid, 5, &level4::braclet, &level4::bracletSprite, "bracletCollider"},
}};

constexpr std::array<Ref<UiScrollView> level4::*, 9> kScrollers{
    &level4::dressUPSCroller, &level4::crownScroller,  &level4::neckleessScroller,
    &level4::EarRingScroller, &level4::bracletScroller, &level4::StickScroller,
    &level4::lacesScroller,   &level4::buttonScroller, &level4::bearScroller,
};

const Vec3 kMermaidIn{-1.5f, 0.6f, 0.0f};
constexpr int kGrown = 30;
constexpr float kOffScreen = 9.8f;  // a list's middle beyond the screen's right edge  // frames: the figures grow in 0.4 s

Ref<SceneObject> gridOf(Screen s) { return s == Screen::mannequin ? tailoring().screen4BtnGrid : tailoring().mermaidGridbtn; }
const std::vector<Ref<SceneObject>>& listsOf(Screen s) {
    return s == Screen::mannequin ? tailoring().screen4ItemGrid : tailoring().decGrid;
}
const std::vector<Ref<SceneObject>>& spotsOf(Screen s) {
    return s == Screen::mannequin ? tailoring().dummyCollider : tailoring().mermaidCollider;
}

// Worn: on the mannequin its UI picture is on, on the mermaid its picture is visible.
bool worn(Screen s, const Ref<SceneObject>& target) {
    return s == Screen::mannequin ? target->find<UiPicture>()->enabled() : target->find<PictureView>()->visible();
}
const Picture& pictureOf(Screen s, const Ref<SceneObject>& target) {
    return s == Screen::mannequin ? target->find<UiPicture>()->picture : target->find<PictureView>()->picture;
}

Ref<SceneObject> proxy(TestWorld& w) { return w.object("DragProxy"); }
bool proxyShown(TestWorld& w) { return proxy(w)->find<PictureView>()->visible(); }
bool proxyArmed(TestWorld& w) { return boxOn(proxy(w)); }

int locked() {
    int n = 0;
    for (Ref<UiScrollView> level4::*s : kScrollers) n += (tailoring().*s)->scrollVertical ? 0 : 1;
    return n;
}

int armedSpots(Screen s) {
    int n = 0;
    for (const Ref<SceneObject>& spot : spotsOf(s)) n += boxOn(spot) ? 1 : 0;
    return n;
}

// On screen 4, the sewing done by the skip's short way and one decoration on.
class TailoringDressUp : public ::testing::Test {
protected:
    void SetUp() override {
        openTailoring(w);
        washAndIron(w, pointer);
        tapWidget(pointer, tailoring().sceen2Grid->findChild("SkipButton"));
        w.seconds(kThreadIn);
        threadAndSew(w, pointer);
        tapWidget(pointer, panel().ButtonGrid->findChild("Categories")->childAt(0));
        w.seconds(0.6);
        tapWidget(pointer, panel().decogrids.at(0)->findChild("Items")->childAt(1));
        onToTheMannequin(w, pointer);
        ASSERT_TRUE(samePlace(tailoring().screen4BtnGrid->position(), tailoring().screengridPos->position()));
    }

    void onToTheMermaid() {
        level4& m = tailoring();
        dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, 2, 0);
        tapWidget(pointer, m.doneBtn);
        w.seconds(kScreen5In);
    }

    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(TailoringDressUp, ScreenFourTakesTheSewnDressAwayAndBringsTheMannequinAndItsButtons) {
    level4& m = tailoring();
    EXPECT_FALSE(m.bg1->shownSelf());
    EXPECT_TRUE(m.dummyDress->shown());
    EXPECT_TRUE(samePlace(m.cuttedCloth->position(), m.backPos->position()));
    EXPECT_FALSE(panel().skipButton->shown());
    // Before a category is chosen no drop spot is armed and every list waits off screen.
    EXPECT_EQ(armedSpots(Screen::mannequin), 0);
    for (const Ref<SceneObject>& list : m.screen4ItemGrid) EXPECT_GT(list->position().x, kOffScreen);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Each category's list comes in, only its spot is armed, and an item carried
// there is worn with the burst on it, the two sounds, and the proxy put away.
TEST_F(TailoringDressUp, EveryCategoryPutsOnTheCarriedItemWithABurstAndTwoSounds) {
    level4& m = tailoring();
    for (const CategoryCase& c : kCategories) {
        // The bear, the last of screen 4, brought the done button.
        if (c.screen == Screen::mermaid && m.bg2->shownSelf()) {
            tapWidget(pointer, m.doneBtn);
            w.seconds(kScreen5In);
        }
        SCOPED_TRACE(c.spot);
        const std::size_t i = static_cast<std::size_t>(c.category);
        const int comes = playsOf(w, "Come");
        chooseCategory(w, pointer, gridOf(c.screen), c.category);
        EXPECT_EQ(playsOf(w, "Come"), comes + 1);
        EXPECT_EQ(m.current, c.category);
        EXPECT_TRUE(samePlace(listsOf(c.screen).at(i)->position(), m.gridPos->position()));
        EXPECT_EQ(armedSpots(c.screen), 1);
        EXPECT_TRUE(boxOn(spotsOf(c.screen).at(i)));
        EXPECT_EQ(spotsOf(c.screen).at(i)->name(), c.spot);

        const Ref<SceneObject> target = m.*c.target;
        const int applies = playsOf(w, "Apply");
        const int completes = playsOf(w, "Complete");
        constexpr int kItem = 2;
        // Held until the figure has grown, so that the burst's place stays put.
        const Ref<SceneObject> item = itemOf(listsOf(c.screen).at(i), kItem);
        const Vec2 spot = middleOf(spotsOf(c.screen).at(i));
        pointer.press(at(item));
        pointer.hold(kGrown);
        pointer.dragAlong({0.5f * (at(item) + spot), spot}, 3);
        pointer.hold(kTouchFrames);
        EXPECT_TRUE(worn(c.screen, target));
        EXPECT_EQ(pictureOf(c.screen, target), (m.*c.pictures).at(kItem));
        EXPECT_EQ(playsOf(w, "Apply"), applies + 1);
        EXPECT_EQ(playsOf(w, "Complete"), completes + 1);
        EXPECT_TRUE(m.explosion->playing());
        const Ref<SceneObject> burstAt = c.category == 5 && c.screen == Screen::mermaid ? m.bracletExtra : target;
        EXPECT_TRUE(samePlace(m.explosion->object().position(), burstAt->position()));
        // The carried picture went at once.
        EXPECT_FALSE(proxyShown(w));
        EXPECT_TRUE(proxyArmed(w));
        pointer.release();
        w.step(2, kFrame);
        EXPECT_FALSE(proxyShown(w));
        EXPECT_FALSE(proxyArmed(w));
        EXPECT_EQ(locked(), 0);
    }
    // The bracelets go on both wrists.
    EXPECT_EQ(m.bracletExtra->find<PictureView>()->picture, m.bracletExtrSprite.at(2));
    EXPECT_TRUE(m.bracletExtra->find<PictureView>()->visible());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringDressUp, AHeldItemLocksAllNineListsCarriesItsPictureAndGrowsBothFigures) {
    level4& m = tailoring();
    chooseCategory(w, pointer, m.screen4BtnGrid, 1);
    const Ref<SceneObject> item = itemOf(m.screen4ItemGrid.at(1), 3);
    const Vec3 home = item->localPosition();
    pointer.press(at(item));
    pointer.moveTo(Vec2(0.0f, -2.0f));
    EXPECT_EQ(locked(), 9);
    EXPECT_TRUE(proxyShown(w));
    EXPECT_TRUE(proxyArmed(w));
    EXPECT_EQ(proxy(w)->find<PictureView>()->picture, item->find<UiPicture>()->picture);
    EXPECT_EQ(Vec2(proxy(w)->position()), Vec2(0.0f, -2.0f));
    pointer.hold(30);
    EXPECT_EQ(m.dummyDress->localScale(), Vec3(1.1f, 1.1f, 1.0f));
    EXPECT_EQ(m.mermaid->localScale(), Vec3(0.4f, 0.4f, 1.0f));

    // Let go away from every spot: nothing is worn, the proxy goes, the item glides home.
    pointer.release();
    EXPECT_EQ(locked(), 0);
    EXPECT_FALSE(proxyShown(w));
    EXPECT_FALSE(proxyArmed(w));
    EXPECT_FALSE(m.button->find<UiPicture>()->enabled());
    w.seconds(0.45);
    EXPECT_EQ(m.dummyDress->localScale(), Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m.mermaid->localScale(), Vec3(0.35f, 0.35f, 0.0f));
    // 700 canvas units a second: 0.45 s is not yet the way back, 2 s is.
    EXPECT_NE(item->localPosition(), home);
    w.seconds(2.0);
    EXPECT_EQ(item->localPosition(), home);
    EXPECT_FALSE(item->find<Drag2N>()->isDone);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringDressUp, OnlyTheChosenCategorysSpotTakesItemsAndAnotherCategorySendsItsListBack) {
    level4& m = tailoring();
    chooseCategory(w, pointer, m.screen4BtnGrid, 0);
    tapWidget(pointer, categoryOf(m.screen4BtnGrid, 1));
    w.seconds(0.5);
    EXPECT_TRUE(samePlace(m.screen4ItemGrid.at(0)->position(), m.backPos->position()));
    EXPECT_TRUE(samePlace(m.screen4ItemGrid.at(1)->position(), m.gridPos->position()));
    // A button carried onto the laces' spot: that spot is not armed.
    const int applies = playsOf(w, "Apply");
    carry(w, pointer, itemOf(m.screen4ItemGrid.at(1), 0), m.dummyCollider.at(0));
    EXPECT_FALSE(m.button->find<UiPicture>()->enabled());
    EXPECT_FALSE(m.laces->find<UiPicture>()->enabled());
    EXPECT_EQ(playsOf(w, "Apply"), applies);

    // Off its own spot and onto it again before the release: worn twice.
    const Ref<SceneObject> item = itemOf(m.screen4ItemGrid.at(1), 1);
    const Vec2 spot = middleOf(m.dummyCollider.at(1));
    pointer.press(at(item));
    pointer.dragAlong({spot, Vec2(-6.0f, -3.0f), spot}, 3);
    pointer.release();
    w.step(2, kFrame);
    EXPECT_EQ(playsOf(w, "Apply"), applies + 2);
    EXPECT_EQ(m.button->find<UiPicture>()->picture, m.buttonSprite.at(1));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The bear, not the laces or the buttons, brings the done button; the
// earrings, even first, bring the level button.
TEST_F(TailoringDressUp, TheBearBringsTheDoneButtonAndTheEarringsTheLevelButton) {
    level4& m = tailoring();
    for (int c : {0, 1}) {
        dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, c, 0);
        EXPECT_FALSE(m.doneBtn->shownSelf()) << c;
    }
    dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, 2, 1);
    EXPECT_TRUE(m.doneBtn->shownSelf());
    EXPECT_TRUE(m.doneBtn->find<ScaleHelper2>()->enabled());

    const int completes = playsOf(w, "Complete");
    tapWidget(pointer, m.doneBtn);
    EXPECT_FALSE(m.doneBtn->shownSelf());
    EXPECT_EQ(playsOf(w, "Complete"), completes + 1);
    EXPECT_TRUE(m.fullScreenEffect->playing());
    w.seconds(kScreen5In);
    EXPECT_FALSE(m.bg2->shownSelf());
    EXPECT_TRUE(m.bg3->shownSelf());
    EXPECT_TRUE(samePlace(m.mermaid->position(), kMermaidIn));
    EXPECT_TRUE(samePlace(m.mermaidGridbtn->position(), m.screengridPos->position()));
    EXPECT_TRUE(samePlace(m.screen4BtnGrid->position(), m.backPos->position()));
    EXPECT_EQ(m.canvas->find<ClipPlayer>()->clipName(), "startlvl");
    EXPECT_EQ(armedSpots(Screen::mermaid), 0);

    EXPECT_FALSE(m.lvlBtn->shownSelf());
    dressUp(w, pointer, m.mermaidGridbtn, m.decGrid, m.mermaidCollider, 3, 0);
    EXPECT_TRUE(m.lvlBtn->shownSelf());
    EXPECT_TRUE(m.lvlBtn->find<ScaleHelper2>()->enabled());
    EXPECT_TRUE(w.log().contains("earRingCollider"));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The first dress puts away the top worn before for good and brings the wings over it.
TEST_F(TailoringDressUp, TheFirstDressPutsAwayTheOldTopForGood) {
    onToTheMermaid();
    level4& m = tailoring();
    EXPECT_TRUE(m.priviousdress->find<PictureView>()->visible());
    for (int k : {1, 3}) {
        dressUp(w, pointer, m.mermaidGridbtn, m.decGrid, m.mermaidCollider, 0, k);
        EXPECT_EQ(m.decdress->find<PictureView>()->picture, m.dressSprite.at(static_cast<std::size_t>(k)));
        EXPECT_FALSE(m.priviousdress->find<PictureView>()->visible());
        EXPECT_EQ(m.leftWing->find<PictureView>()->drawOrder, 11);
        EXPECT_EQ(m.rightWing->find<PictureView>()->drawOrder, 11);
    }
    EXPECT_TRUE(w.log().contains("decSprites"));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// An item whose index the pictures do not reach: nothing is worn, the game goes on.
TEST_F(TailoringDressUp, AnItemBeyondItsPictureListIsNotPutOn) {
    level4& m = tailoring();
    m.lacesSprite.resize(2);
    const int applies = playsOf(w, "Apply");
    dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, 0, 3);
    EXPECT_FALSE(m.laces->find<UiPicture>()->enabled());
    EXPECT_EQ(playsOf(w, "Apply"), applies);
    EXPECT_TRUE(w.log().containsPart("ScriptFault"));
    EXPECT_FALSE(proxyShown(w));
    EXPECT_EQ(locked(), 0);
    dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, 0, 1);
    EXPECT_EQ(m.laces->find<UiPicture>()->picture, m.lacesSprite.at(1));
}

// The level button opens the panel; its buttons reload the level or go home.
struct PanelButtonCase {
    const char* button;
    const char* scene;
};
class TailoringLevelUp : public TailoringDressUp, public ::testing::WithParamInterface<PanelButtonCase> {};

TEST_P(TailoringLevelUp, TheLevelButtonOpensThePanelAndItsButtonLeaves) {
    onToTheMermaid();
    level4& m = tailoring();
    dressUp(w, pointer, m.mermaidGridbtn, m.decGrid, m.mermaidCollider, 3, 2);
    const int cheers = playsOf(w, "Congratz");
    tapWidget(pointer, m.lvlBtn);
    EXPECT_FALSE(m.lvlBtn->shownSelf());
    EXPECT_TRUE(m.levelUp->shownSelf());
    EXPECT_EQ(playsOf(w, "Congratz"), cheers + 1);
    w.seconds(0.6);
    EXPECT_TRUE(samePlace(m.mermaidGridbtn->position(), m.backPos->position()));
    for (const Ref<SceneObject>& list : m.decGrid) EXPECT_TRUE(samePlace(list->position(), m.backPos->position()));

    const Ref<SceneObject> before = m.levelUp;
    tapWidget(pointer, m.levelUp->findChild("Panel")->findChild(GetParam().button));
    w.step(2, kFrame);
    EXPECT_EQ(w.sceneName(), GetParam().scene);
    EXPECT_FALSE(before);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Buttons, TailoringLevelUp,
                         ::testing::Values(PanelButtonCase{"RetryButton", "level4"},
                                           PanelButtonCase{"HomeButton", "MainPage"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(TailoringMusic, TheFirstPressStopsTheMusicAndTheSecondPlaysItFromTheStart) {
    TestWorld w;
    PointerDriver pointer{w, kFrame};
    openTailoring(w);
    level4& m = tailoring();
    const Ref<SceneObject> button = w.object("MusicButton");
    ASSERT_TRUE(m.bgSound->playing());
    tapWidget(pointer, button);
    EXPECT_FALSE(m.bgSound->playing());
    EXPECT_EQ(button->find<UiPicture>()->picture, m.SoundOff);
    const int plays = playsOf(w, "Music");
    tapWidget(pointer, button);
    EXPECT_TRUE(m.bgSound->playing());
    EXPECT_EQ(button->find<UiPicture>()->picture, m.SoundOn);
    EXPECT_EQ(playsOf(w, "Music"), plays + 1);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
