// The tailoring level's chalk and cut, from its scene file: what each press
// arms and each segment's end does, segment by segment, as tables.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/RevealMask.h"
#include "shell/motion/Rotate.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

const Vec3 kSlot{0.0f, 0.0f, 0.0f};

struct SegmentCase {
    int segment;
    const char* clip;     // the hand indicator's
    bool chalkTurned;     // the chalk is turned to -100 degrees at the press
    bool scissorsTurned;  // the scissors are
};
constexpr std::array<SegmentCase, kSegments> kSegmentCases{{
    {1, "handIndi1To2", false, false},
    {2, "handIndi2To3", false, false},
    {3, "handIndi3To4", false, false},
    {4, "handIndi4To5", false, false},
    {5, "handIndi5To6", false, false},
    {6, "handIndi6To7", true, true},
    {7, "handIndi7To8", false, true},
    {8, "handIndi8To9", true, true},
}};

struct CutCase {
    int segment;
    int flies;            // the cut piece sent flying, 0 for none
    bool completion;      // the completion sound plays
    int markerHidden;     // the child of counting hidden
};
constexpr std::array<CutCase, kSegments - 1> kCutCases{{
    {1, 1, true, 1},
    {2, 2, true, 2},
    {3, 3, false, 3},
    {4, 4, true, 4},
    {5, 0, true, 5},
    {6, 6, true, 6},
    {7, 7, true, 7},
}};

Ref<SceneObject> cutPiece(int s) {
    level4& m = tailoring();
    const std::array<Ref<SceneObject>, kSegments> cuts{m.cut1, m.cut2, m.cut3, m.cut4, m.cut5, m.cut6, m.cut7, m.cut8};
    return cuts.at(static_cast<std::size_t>(s - 1));
}

int piecesWithBoxOn() {
    int on = 0;
    for (const Ref<SceneObject>& segment : tailoring().segmentParents())
        for (int i = 0; i < segment->childTotal(); ++i) on += boxOn(segment->childAt(i)) ? 1 : 0;
    return on;
}

int masksOn(const Ref<SceneObject>& segment) {
    int on = 0;
    for (int i = 0; i < segment->childTotal(); ++i) on += segment->childAt(i)->find<RevealMask>()->enabled() ? 1 : 0;
    return on;
}

float turnOf(const Ref<SceneObject>& tool) { return tool->localRotation().z; }

class TailoringChalkCut : public ::testing::Test {
protected:
    void SetUp() override {
        openTailoring(w);
        washAndIron(w, pointer);
        ASSERT_TRUE(armed(tailoring().chowk)) << ::testing::PrintToString(w.log().lines());
    }
    // Presses the tool and checks what the press armed for segment c.segment.
    void pressAndCheckArming(const Ref<SceneObject>& tool, const SegmentCase& c, bool chalk) {
        level4& m = tailoring();
        const float turnBefore = turnOf(tool);
        pointer.press(at(tool));
        EXPECT_TRUE(m.handIndi->shown());
        EXPECT_FALSE(m.handIndi->find<Rotate>()->enabled());
        EXPECT_EQ(m.handIndi->find<ClipPlayer>()->clipName(), c.clip);
        EXPECT_TRUE(segmentParent(c.segment)->shown());
        EXPECT_EQ(piecesWithBoxOn(), segmentParent(c.segment)->childTotal());
        const bool turned = chalk ? c.chalkTurned : c.scissorsTurned;
        // Elsewhere the press leaves the turn its hint gave it.
        EXPECT_FLOAT_EQ(turnOf(tool), turned ? -100.0f : turnBefore);
        EXPECT_EQ(tool->localScale(), chalk ? Vec3(1.5f, 1.5f, 1.0f) : Vec3(0.8f, 0.8f, 1.0f));
    }
    // Along the pieces until the segment's end stops the tool (within a few frames of it).
    void drawAlong(int s, const Ref<SceneObject>& tool) {
        for (const Vec2& piece : piecesOf(segmentParent(s))) {
            pointer.moveTo(piece);
            pointer.hold(kTouchFrames);
            if (stopped(tool)) return;
        }
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(TailoringChalkCut, TheIroningBringsTheChalkPanelInAndTheFirstOneOut) {
    level4& m = tailoring();
    EXPECT_EQ(m.sceen2Grid->position(), m.screengridPos->position());
    EXPECT_EQ(m.screen1Grid->position(), m.backPos->position());
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(m.counting->shownSelf());
    EXPECT_FALSE(m.yellowcircle->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringChalkCut, EachChalkPressArmsItsSegmentAndEachSegmentEndParksAndRearmsTheChalk) {
    level4& m = tailoring();
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE("segment " + std::to_string(c.segment));
        pressAndCheckArming(m.chowk, c, true);
        EXPECT_TRUE(m.yellowcircle->shown());
        EXPECT_TRUE(m.counting->shown());
        EXPECT_TRUE(m.shadowCloth->shown());
        drawAlong(c.segment, m.chowk);
        EXPECT_EQ(masksOn(segmentParent(c.segment)), segmentParent(c.segment)->childTotal());
        EXPECT_EQ(m.maskCounter, 0);
        EXPECT_TRUE(stopped(m.chowk));
        // The finger is still down: the release changes nothing.
        pointer.release();
        EXPECT_FALSE(m.chowk->find<level4DragTool>()->isDone);
        EXPECT_EQ(m.chowk->localScale(), Vec3(1.5f, 1.5f, 1.0f));
        if (c.segment < kSegments) {
            EXPECT_EQ(m.counter, c.segment);
            EXPECT_TRUE(m.fillCirlcleParent->childAt(c.segment)->shownSelf());
            w.seconds(0.5);
            EXPECT_EQ(m.chowk->localPosition(), kSlot);
            w.seconds(0.1);
            EXPECT_TRUE(armed(m.chowk));
        }
    }
    // The whole line chalked: the chalk is retired, the cloth shows the line
    // for the cut, and the scissors come a second later.
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(boxOn(m.chowk));
    EXPECT_FALSE(m.chowk->find<RotateHelper>()->enabled());
    EXPECT_FALSE(m.shadowCloth->shownSelf());
    EXPECT_FALSE(m.yellowcircle->shownSelf());
    EXPECT_FALSE(m.clothPressed->shownSelf());
    EXPECT_FALSE(m.whitesketchParent->shown());
    EXPECT_TRUE(m.clothCutting->shown());
    for (int i = 0; i < kSegments; ++i) EXPECT_FALSE(m.fillCirlcleParent->childAt(i)->shownSelf()) << i;
    EXPECT_EQ(m.ApplyEffect->plays(), 1);
    EXPECT_EQ(playsOf(w, "Complete"), 2 + kSegments);  // the shower, the iron and every segment
    w.seconds(0.9);
    EXPECT_FALSE(boxOn(m.scissor));
    w.seconds(0.2);
    EXPECT_TRUE(armed(m.scissor));
    EXPECT_EQ(m.chowk->localPosition(), kSlot);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringChalkCut, EachCutSegmentSendsItsPieceFlyingAndHidesItsMarkerAsTheTableSays) {
    level4& m = tailoring();
    chalkAll(w, pointer);
    ASSERT_TRUE(armed(m.scissor));
    const Vec3 away = m.backPos->position();
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE("segment " + std::to_string(c.segment));
        const int completions = playsOf(w, "Complete");
        pressAndCheckArming(m.scissor, kSegmentCases.at(static_cast<std::size_t>(c.segment - 1)), false);
        EXPECT_TRUE(m.scissor->find<ClipPlayer>()->playing());
        EXPECT_EQ(m.scissor->find<ClipPlayer>()->clipName(), "scissior");
        drawAlong(c.segment, m.scissor);
        pointer.release();
        EXPECT_EQ(m.counter, c.segment);
        for (int i = 0; i < segmentParent(c.segment)->childTotal(); ++i)
            EXPECT_FALSE(segmentParent(c.segment)->childAt(i)->shownSelf()) << i;
        EXPECT_EQ(playsOf(w, "Complete") - completions, c.completion ? 1 : 0);
        EXPECT_FALSE(m.counting->childAt(c.markerHidden)->shownSelf());
        EXPECT_EQ(m.scissor->localScale(), Vec3(0.3f, 0.3f, 1.0f));
        EXPECT_FALSE(m.scissor->find<ClipPlayer>()->playing());
        EXPECT_TRUE(stopped(m.scissor));
        w.seconds(0.5);
        EXPECT_EQ(m.scissor->localPosition(), kSlot);
        for (int s = 1; s <= kSegments; ++s) {
            const bool gone = (s <= c.segment && s != 5);
            EXPECT_EQ(cutPiece(s)->localPosition() == away, gone) << "cut" << s;
        }
        // Still stopped just under a second after the end, free again after it.
        w.seconds(0.35);
        EXPECT_TRUE(stopped(m.scissor));
        w.seconds(0.2);
        EXPECT_TRUE(armed(m.scissor));
    }

    // The eighth sends cut8 and cut5 off, retires the scissors and cuts the dress out.
    const int completions = playsOf(w, "Complete");
    pressAndCheckArming(m.scissor, kSegmentCases.back(), false);
    drawAlong(kSegments, m.scissor);
    pointer.release();
    EXPECT_EQ(m.counter, kSegments - 1);
    EXPECT_EQ(playsOf(w, "Complete") - completions, 1);
    EXPECT_FALSE(m.counting->childAt(0)->shownSelf());
    EXPECT_FALSE(boxOn(m.scissor));
    EXPECT_FALSE(m.scissor->find<RotateHelper>()->enabled());
    EXPECT_EQ(m.scissor->localScale(), Vec3(0.34f, 0.34f, 1.0f));
    EXPECT_TRUE(m.cuttedCloth->shown());
    EXPECT_FALSE(m.clothCutting->shownSelf());
    EXPECT_FALSE(m.fillCirlcleParent->shownSelf());
    EXPECT_EQ(masksOn(m.spriteMaskParent8to9), m.spriteMaskParent8to9->childTotal());
    w.seconds(0.6);
    EXPECT_EQ(cutPiece(8)->localPosition(), away);
    EXPECT_EQ(cutPiece(5)->localPosition(), away);
    EXPECT_EQ(m.cuttedCloth->localPosition(), Vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.cuttedCloth->localScale(), Vec3(1.1f, 1.1f, 0.0f));
    EXPECT_EQ(m.sceen2Grid->position(), away);
    EXPECT_EQ(m.scissor->localPosition(), kSlot);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Between a release and the next press no piece counts, and a piece chalked
// before the lift does not count a second time after it.
TEST_F(TailoringChalkCut, AReleaseSwitchesEveryPieceOffAndAChalkedPieceCountsOnce) {
    level4& m = tailoring();
    const std::vector<Vec2> pieces = piecesOf(segmentParent(1));
    ASSERT_GE(pieces.size(), 4u);
    pointer.press(at(m.chowk));
    for (int i = 0; i < 2; ++i) {
        pointer.moveTo(pieces.at(static_cast<std::size_t>(i)));
        pointer.hold(kTouchFrames);
    }
    const int counted = m.maskCounter;
    EXPECT_GE(counted, 2);
    pointer.release();
    EXPECT_EQ(piecesWithBoxOn(), 0);
    EXPECT_EQ(m.chowk->localScale(), Vec3(1.0f, 1.0f, 1.0f));
    w.seconds(1.0);
    // Over the same pieces again: nothing more counts.
    pointer.press(at(m.chowk));
    for (int i = 0; i < 2; ++i) {
        pointer.moveTo(pieces.at(static_cast<std::size_t>(i)));
        pointer.hold(kTouchFrames);
    }
    EXPECT_EQ(m.maskCounter, counted);
    pointer.release();
    // The rest of the segment ends it.
    w.seconds(1.0);
    alongSegment(w, pointer, m.chowk, 1, kChalkRearmed);
    EXPECT_EQ(m.counter, 1);
    EXPECT_EQ(masksOn(segmentParent(1)), segmentParent(1)->childTotal());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Once retired, every tool stays where the level put it: pressing it does nothing.
TEST_F(TailoringChalkCut, RetiredToolsStayParkedAndTakeNoPress) {
    level4& m = tailoring();
    chalkAll(w, pointer);
    cutAll(w, pointer);
    w.seconds(1.0);
    const int clicks = playsOf(w, "Click");
    for (const Ref<SceneObject>& tool : {m.shower, m.iron, m.chowk, m.scissor}) {
        SCOPED_TRACE(tool->name());
        const Vec3 where = tool->position();
        EXPECT_FALSE(boxOn(tool));
        pointer.press(Vec2(where));
        pointer.moveTo(Vec2(where) + Vec2(-2.0f, 0.0f));
        pointer.release();
        w.seconds(0.5);
        EXPECT_EQ(tool->position(), where);
    }
    EXPECT_EQ(playsOf(w, "Click"), clicks);
    EXPECT_EQ(m.chowk->localPosition(), kSlot);
    EXPECT_EQ(m.scissor->localPosition(), kSlot);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
