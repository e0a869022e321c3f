// The hair style and colour scene on its scene file, played as a child plays
// it: the lists slide in, a style brings the comb and a colour the brush,
// rubbing every piece reveals the look and makes it the hair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/girl_salon/HairStylePlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::hairstyle;

namespace {

constexpr float kNear = 1e-3f;
const Vec3 kCombPlace{-3.4f, -1.7f, 0.0f};
const Vec3 kBrushPlace{-3.5f, -1.59f, 0.0f};

bool near(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; }

std::string front(int style, int colour) {
    return "GirlStyleFront" + std::to_string(style) + "_" + std::to_string(colour);
}
std::string second(int style, int colour) {
    return "GirlStyleSecond" + std::to_string(style) + "_" + std::to_string(colour);
}

class HairStyle : public ::testing::Test {
protected:
    void SetUp() override { openStyleScene(w); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(HairStyle, StartsIdleWithTheBarHiddenAndTheToolsAway) {
    level2HairManager& m = stylist();
    EXPECT_EQ(level2HairManager::Instance().tryGet(), &m);
    EXPECT_FALSE(m.statusSlider->object().shownSelf());
    EXPECT_LT(m.Comb->position().x, -10.0f);
    EXPECT_LT(m.brush->position().x, -10.0f);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), front(0, 0));
    EXPECT_EQ(viewOf(m.FrontHair).tintColor.a, 0.0f);
    EXPECT_TRUE(m.frontBtn->find<ScaleHelper2>()->active());
    EXPECT_TRUE(m.colorBtn->find<RotateHelper>()->active());
}

TEST_F(HairStyle, TheButtonsSlideTheListsToTheirPlacesAndStopTheirHints) {
    level2HairManager& m = stylist();
    tapUi(w, pointer, m.frontBtn);
    w.seconds(kMoveOver);
    EXPECT_TRUE(near(m.fronthairGrid->localPosition(), m.gridPos->localPosition()));
    EXPECT_TRUE(near(m.backthairGrid->localPosition(), m.gridbackPos->localPosition()));
    EXPECT_FALSE(m.frontBtn->find<ScaleHelper2>()->active());

    tapUi(w, pointer, m.backBtn);
    w.seconds(kMoveOver);
    EXPECT_TRUE(near(m.fronthairGrid->localPosition(), m.gridbackPos->localPosition()));
    EXPECT_TRUE(near(m.backthairGrid->localPosition(), m.gridPos->localPosition()));
    EXPECT_FALSE(m.backBtn->find<ScaleHelper2>()->active());

    tapUi(w, pointer, m.colorBtn);
    w.seconds(kMoveOver);
    EXPECT_TRUE(near(m.colorGrid->localPosition(), m.colorPos->localPosition()));
    EXPECT_FALSE(m.colorBtn->find<RotateHelper>()->active());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Each road: the choices made before (none, a style, ...), then the one
// looked at, which tool comes, what the overlay shows, what the hair becomes.
struct Choice {
    const char* what;
    int styleBefore;  // -1: none
    bool colour;      // the last choice is a colour
    int number;
    bool comb;  // the comb comes (else the brush)
    std::string revealed;
    std::string revealedSecond;
    int secondOrderDuring;  // draw order of the new second layer while rubbing
    int secondOrderAfter;   // of the worn second layer after the completion
};

class HairStyleChoices : public HairStyle, public ::testing::WithParamInterface<Choice> {};

TEST_P(HairStyleChoices, BringsItsToolRevealsItsLookAndMakesItTheHair) {
    const Choice& c = GetParam();
    level2HairManager& m = stylist();
    if (c.styleBefore >= 0) {
        chooseStyle(w, pointer, c.styleBefore);
        rub(w, pointer, m.Comb);
    }
    const int orderBefore = viewOf(newSecond()).drawOrder;
    if (c.colour)
        chooseColour(w, pointer, c.number);
    else
        chooseStyle(w, pointer, c.number);

    const Ref<SceneObject> tool = c.comb ? m.Comb : m.brush;
    const Ref<SceneObject> other = c.comb ? m.brush : m.Comb;
    EXPECT_TRUE(near(tool->position(), c.comb ? kCombPlace : kBrushPlace));
    EXPECT_LT(other->position().x, -10.0f);
    EXPECT_EQ(viewOf(m.FrontHair).picture.name(), c.revealed);
    EXPECT_EQ(viewOf(newSecond()).picture.name(), c.revealedSecond);
    EXPECT_TRUE(newSecond()->shownSelf());
    EXPECT_EQ(viewOf(newSecond()).drawOrder, c.secondOrderDuring < 0 ? c.secondOrderDuring : orderBefore);
    for (int i = 0; i < m.MaskParent->childTotal(); ++i) {
        EXPECT_TRUE(m.MaskParent->childAt(i)->find<HitBox>()->enabled());
        EXPECT_FALSE(m.MaskParent->childAt(i)->find<RevealMask>()->enabled());
    }

    rub(w, pointer, tool);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), c.revealed);
    EXPECT_EQ(viewOf(wornSecond()).picture.name(), c.revealedSecond);
    EXPECT_EQ(viewOf(wornSecond()).drawOrder, c.secondOrderAfter);
    EXPECT_FALSE(newSecond()->shownSelf());
    EXPECT_EQ(viewOf(m.FrontHair).tintColor.a, 0.0f);
    EXPECT_EQ(viewOf(wornLayer()).tintColor, (Rgba{1, 1, 1, 1}));
    EXPECT_FALSE(m.statusSlider->object().shownSelf());
    EXPECT_EQ(m.statusSlider->value(), 0.0f);
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_TRUE(m.fullScreenEffect->playing());
    EXPECT_TRUE(m.completeionSound->playing());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HairStyleChoices,
    ::testing::Values(
        Choice{"style3", -1, false, 3, true, front(3, 3), second(3, 3), 0, 27},
        Choice{"style6WornBehind", -1, false, 6, true, front(6, 0), second(6, 0), -2, -2},
        Choice{"style7WornBehind", -1, false, 7, true, front(7, 1), second(7, 1), -2, -2},
        Choice{"style9", -1, false, 9, true, front(9, 3), second(9, 3), 0, 27},
        Choice{"colourBeforeAnyStyleTakesStyle0", -1, true, 2, false, front(0, 2), second(0, 2), 0, 27},
        Choice{"colourOfStyle4", 4, true, 5, false, front(4, 5), second(4, 5), 0, 27},
        Choice{"colourOfStyle9TakesTheLastTables", 9, true, 1, false, front(9, 1), second(9, 1), 0, 27},
        Choice{"colourOfStyle6StaysBehind", 6, true, 4, false, front(6, 4), second(6, 4), -2, -2},
        Choice{"styleAfterABehindOneComesForward", 7, false, 1, true, front(1, 1), second(1, 1), 0, 27}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.what); });

TEST_F(HairStyle, EachPieceCountsOnceFadesTheWornHairAndFillsTheBar) {
    level2HairManager& m = stylist();
    chooseStyle(w, pointer, 2);
    const int n = m.MaskParent->childTotal();
    ASSERT_EQ(n, 18);
    for (int k = 1; k <= 5; ++k) {
        rub(w, pointer, m.Comb, k);  // the first pieces again, and one more
        SCOPED_TRACE(k);
        EXPECT_EQ(m.maskCounter, k);
        EXPECT_FLOAT_EQ(viewOf(wornLayer()).tintColor.a, 1.0f - 0.02f * static_cast<float>(k));
        EXPECT_NEAR(m.statusSlider->value(), static_cast<float>(k) / static_cast<float>(n), 1e-5f);
        EXPECT_TRUE(m.statusSlider->object().shownSelf());
        EXPECT_TRUE(m.MaskParent->childAt(k - 1)->find<RevealMask>()->enabled());
        EXPECT_FALSE(m.MaskParent->childAt(k - 1)->find<HitBox>()->enabled());
    }
    EXPECT_TRUE(m.Comb->childAt(0)->find<EffectEmitter>()->playing());
    // The rest completes: the comb stays where it was let go, armed as it was.
    rub(w, pointer, m.Comb);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), front(2, 2));
    EXPECT_FALSE(m.Comb->childAt(0)->find<EffectEmitter>()->playing());
    EXPECT_TRUE(m.Comb->find<HitBox>()->enabled());
    // With every piece spent, more strokes change nothing.
    rub(w, pointer, m.Comb, 3);
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_FALSE(m.statusSlider->object().shownSelf());
}

TEST_F(HairStyle, ANewChoiceMidPassRestartsTheCountAndTheBarKeepsItsValue) {
    level2HairManager& m = stylist();
    chooseStyle(w, pointer, 1);
    rub(w, pointer, m.Comb, 4);
    const float bar = m.statusSlider->value();
    ASSERT_GT(bar, 0.0f);

    // A colour mid style pass: the worn hair stays faded until the colour is in.
    chooseColour(w, pointer, 3);
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_FLOAT_EQ(m.statusSlider->value(), bar);
    EXPECT_TRUE(m.statusSlider->object().shownSelf());
    EXPECT_FLOAT_EQ(viewOf(wornLayer()).tintColor.a, 1.0f - 0.08f);
    EXPECT_EQ(viewOf(m.FrontHair).picture.name(), front(1, 3));
    for (int i = 0; i < m.MaskParent->childTotal(); ++i)
        EXPECT_FALSE(m.MaskParent->childAt(i)->find<RevealMask>()->enabled());

    // The bar runs full before the count is done and stays full.
    rub(w, pointer, m.brush, 17);
    EXPECT_EQ(m.maskCounter, 17);
    EXPECT_EQ(m.statusSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(viewOf(wornLayer()).tintColor.a, 1.0f - 0.08f);
    rub(w, pointer, m.brush);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), front(1, 3));
    EXPECT_EQ(viewOf(wornLayer()).tintColor, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(m.statusSlider->value(), 0.0f);

    // A style mid colour pass restarts with the style's own look.
    chooseColour(w, pointer, 0);
    rub(w, pointer, m.brush, 3);
    chooseStyle(w, pointer, 8);
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_EQ(m.alphaValue, 0.0f);
    EXPECT_EQ(viewOf(m.FrontHair).picture.name(), front(8, 2));
    rub(w, pointer, m.Comb);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), front(8, 2));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(HairStyle, TheChosenItemGrowsOnceAndTheOtherListKeepsItsOwn) {
    level2HairManager& m = stylist();
    const Ref<SceneObject> holder1 = styleItem(m.fronthairGrid, 1)->parent();
    const Ref<SceneObject> holder3 = styleItem(m.fronthairGrid, 3)->parent();
    chooseStyle(w, pointer, 1);
    EXPECT_TRUE(near(holder1->localScale(), Vec3(1.1f)));
    chooseStyle(w, pointer, 1);  // the same again: no second growth
    EXPECT_TRUE(near(holder1->localScale(), Vec3(1.1f)));
    chooseStyle(w, pointer, 3);
    EXPECT_TRUE(near(holder1->localScale(), Vec3(1.0f)));
    EXPECT_TRUE(near(holder3->localScale(), Vec3(1.1f)));
    // The back list's item grows; the front list's stays grown.
    chooseStyle(w, pointer, 6);
    const Ref<SceneObject> holder6 = styleItem(m.backthairGrid, 1)->parent();
    EXPECT_TRUE(near(holder6->localScale(), Vec3(1.1f)));
    EXPECT_TRUE(near(holder3->localScale(), Vec3(1.1f)));
    EXPECT_TRUE(near(m.tempSize, Vec3(1.1f)));
}

TEST_F(HairStyle, TheToolFollowsTheFingerLocksTheListsAndGlidesBackWhereItWasPressed) {
    level2HairManager& m = stylist();
    tapUi(w, pointer, m.frontBtn);
    w.seconds(kMoveOver);
    tapUi(w, pointer, styleItem(m.fronthairGrid, 0));
    // Still flying in: pressed on the way, that point becomes its home. It
    // comes in from beyond the screen's edge, where nothing can be pressed.
    w.step(6, kFrame);
    while (pointer.pixelsOf(at(m.Comb)).x < 0.0f) w.step(1, kFrame);
    const Vec2 pressedAt = at(m.Comb);
    ASSERT_GT(std::abs(pressedAt.x - kCombPlace.x) + std::abs(pressedAt.y - kCombPlace.y), 0.05f);
    pointer.press(pressedAt);
    pointer.moveTo(Vec2(-5.0f, -3.0f));
    pointer.hold(2);
    EXPECT_NEAR(m.Comb->position().x, -5.0f, 0.02f);
    EXPECT_FALSE(m.colorScroller->scrollVertical);
    EXPECT_FALSE(m.frontScroller->scrollVertical);
    EXPECT_FALSE(m.Comb->find<ScaleHelper2>()->active());
    pointer.release();
    w.step(3, kFrame);
    EXPECT_TRUE(m.colorScroller->scrollVertical);
    EXPECT_TRUE(m.frontScroller->scrollVertical);
    EXPECT_NEAR(m.Comb->position().x, pressedAt.x, 0.02f);
    EXPECT_NEAR(m.Comb->position().y, pressedAt.y, 0.02f);
}

TEST_F(HairStyle, AnItemWithoutANumberOrWithoutPicturesChangesOnlyWhatComesBefore) {
    level2HairManager& m = stylist();
    tapUi(w, pointer, m.frontBtn);
    w.seconds(kMoveOver);
    const Ref<SceneObject> item = styleItem(m.fronthairGrid, 2);
    item->setName("curls");
    tapUi(w, pointer, item);
    EXPECT_EQ(m.CurrentStyle, 0);
    EXPECT_LT(m.Comb->position().x, -10.0f);
    EXPECT_EQ(w.log().lines().size(), 1u) << ::testing::PrintToString(w.log().lines());

    // A number past the tables: the number is taken, then the handler ends.
    item->setName("12");
    tapUi(w, pointer, item);
    EXPECT_EQ(m.CurrentStyle, 12);
    EXPECT_EQ(viewOf(m.FrontHair).picture.name(), front(0, 0));
    EXPECT_LT(m.Comb->position().x, -10.0f);
    EXPECT_EQ(w.log().lines().size(), 2u);
    // A colour then takes the last tables, as for any number past 8.
    chooseColour(w, pointer, 3);
    EXPECT_EQ(viewOf(m.FrontHair).picture.name(), front(9, 3));
    EXPECT_TRUE(w.log().containsPart("12"));
}

}  // namespace
