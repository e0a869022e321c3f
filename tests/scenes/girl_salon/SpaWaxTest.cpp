// The five-nail spa's road on its scene file: the wax pass, twelve strips
// placed with the strip tool, rubbed in (99 steps each) and peeled by
// pressing them; a press at the wrong time peels nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/girl_salon/SpaPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

// The find result is used without a check, so the object must carry a RevealMask. The wax pass
// switches this mask off as it covers a piece, so true means still untouched.
bool mask(const Ref<SceneObject>& o) { return o->find<RevealMask>()->enabled(); }
// Reads the object's own tint only. A strip and its rubbed picture, child 1, fade separately and
// have to be asked separately.
float alpha(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

// Counts every play recorded since the world began, so tests take a number first and compare
// against it later.
int plays(TestWorld& w, const std::string& object) {
    const auto& records = w.game().system<SoundSystem>().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SoundRecord& r) {
        return r.kind == SoundRecord::Kind::play && r.object == object;
    }));
}

// Each test gets its own world, already past the face passes with the wax tool armed. The helpers
// then have to run in the order waxAll, placeAll, rubAll, since each one uses the tool that the
// step before it brings out.
class SpaWax : public ::testing::Test {
protected:
    void SetUp() override {
        openSpa(w, "level3");
        spa().StartSecondPart();
        w.seconds(1.1);
        playFacePasses(w, pointer);
        // A fatal failure here keeps the test body from running, so no test starts from a
        // half-reached state.
        ASSERT_TRUE(armed(spa().waxTool));
    }
    // Rubs over all twelve pieces although the ninth already ends the pass; the last three are
    // then passed with their boxes off.
    void waxAll() { rubOver(w, pointer, spa().waxTool, childrenOf(spa().waxmaskParent)); }
    void placeAll() {
        for (int i = 0; i < 12; ++i) {
            rubOver(w, pointer, spa().stripTool, {spa().stParent->childAt(i)});
            // The strip tool is away for a second after each placement, so the next strip can be
            // tried only after that wait.
            w.seconds(1.05);
        }
    }
    void rubAll() {
        // A hundred steps are asked for on each strip, one more than the 99 that finish it.
        rubOver(w, pointer, spa().stripCollider, childrenOf(spa().stParent, 0, 12), framesFor(100));
    }
    TestWorld w;
    // Declared after the world because it is built from it, and members are built in the order
    // they are declared.
    PointerDriver pointer{w, kFrame};
};

TEST_F(SpaWax, TheWaxPassEndsThreePiecesShortAndArmsTheStripTool) {
    level3Manager& m = spa();
    const int n = m.waxmaskParent->childTotal();
    ASSERT_EQ(n, 12);
    // Eight of the twelve pieces: the slider stands at 8/12, about 0.67, and the pass is still
    // open.
    rubOver(w, pointer, m.waxTool, childrenOf(m.waxmaskParent, 0, n - 4));
    EXPECT_EQ(m.counter, n - 4);
    EXPECT_NEAR(m.StatusSlider->value(), static_cast<float>(n - 4) / static_cast<float>(n), 1e-5f);
    EXPECT_FALSE(mask(m.waxmaskParent->childAt(0)));
    EXPECT_TRUE(mask(m.waxmaskParent->childAt(n - 1)));
    EXPECT_FALSE(armed(m.stripTool));
    // One piece more, index 8, is the ninth, and it ends the pass with three pieces never touched.
    rubOver(w, pointer, m.waxTool, childrenOf(m.waxmaskParent, n - 4, 1));
    EXPECT_EQ(m.waxTool->tag(), "done");
    EXPECT_FALSE(armed(m.waxTool));
    EXPECT_FALSE(m.HairLayer->shownSelf());
    EXPECT_FALSE(m.hairLayer2->shownSelf());
    for (const Ref<SceneObject>& piece : childrenOf(m.waxmaskParent)) {
        EXPECT_FALSE(mask(piece));  // the untouched three too
        EXPECT_FALSE(boxOn(piece));
    }
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(armed(m.stripTool));
}

TEST_F(SpaWax, EachPlacementParksTheToolForASecondAndTheTwelfthBringsTheRubbing) {
    level3Manager& m = spa();
    waxAll();
    const Vec2 stand = boxCentre(m.stripTool.get());
    const int completions = plays(w, "Complete");
    // Stops at eleven because the twelfth placement ends differently and is checked on its own
    // below.
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        rubOver(w, pointer, m.stripTool, {m.stParent->childAt(i)});
        const Ref<SceneObject> strip = m.stParent->childAt(i);
        EXPECT_EQ(strip->find<PictureView>()->tintColor, (Rgba{1, 1, 1, 1}));
        EXPECT_FALSE(boxOn(strip));
        EXPECT_EQ(m.stripCouner, i + 1);
        // Away for a second: it cannot be taken or touch anything.
        EXPECT_FALSE(boxOn(m.stripTool));
        EXPECT_TRUE(m.stripTool->find<Drag>()->isStop);
        // The two waits look at either side of the second: still parked after 0.9 s, back on its
        // stand after 1.05 s.
        w.seconds(0.9);
        EXPECT_FALSE(boxOn(m.stripTool));
        w.seconds(0.15);
        EXPECT_TRUE(boxOn(m.stripTool));
        EXPECT_FALSE(m.stripTool->find<Drag>()->isStop);
        EXPECT_NEAR(boxCentre(m.stripTool.get()).x, stand.x, 1e-3f);
        EXPECT_NEAR(boxCentre(m.stripTool.get()).y, stand.y, 1e-3f);
    }
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    rubOver(w, pointer, m.stripTool, {m.stParent->childAt(11)});
    // The twelfth: the effect, no completion sound; the tool stays parked.
    EXPECT_EQ(plays(w, "Complete"), completions);
    EXPECT_TRUE(m.FullScreenEffect->playing());
    EXPECT_TRUE(m.RubText->shownSelf());
    EXPECT_TRUE(m.stripCollider->shownSelf());
    EXPECT_TRUE(m.stripIndications->shownSelf());
    EXPECT_EQ(m.stripTool->tag(), "done");
    EXPECT_EQ(m.stripCouner, 0);
    // Placing switched each strip's box off; the last placement switches all twelve on again,
    // since the rubbing needs to touch them.
    for (const Ref<SceneObject>& strip : childrenOf(m.stParent)) {
        EXPECT_TRUE(boxOn(strip));
        EXPECT_TRUE(strip->find<Drag>()->enabled());
        EXPECT_TRUE(strip->childAt(0)->shownSelf());
    }
    // Well past the usual second, so a tool that was still going to return would have done so by
    // now.
    w.seconds(1.5);
    EXPECT_FALSE(boxOn(m.stripTool));
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
}

TEST_F(SpaWax, AStripIsRubbedInOnItsNinetyNinthStepAndTwelveEndTheRubbing) {
    level3Manager& m = spa();
    waxAll();
    placeAll();
    const Ref<SceneObject> strip = m.stParent->childAt(0);
    // Held on one strip: each physics step of contact moves its look a hundredth.
    pointer.press(boxCentre(m.stripCollider.get()));
    pointer.moveTo(boxCentre(strip.get()));
    int lastSeen = 0;  // steps seen while the strip was not yet done
    // The box goes off when the strip is done, which ends the loop; the 200 frames only bound it
    // if that never happens.
    for (int f = 0; f < 200 && boxOn(strip); ++f) {
        // Read before the hold, because the finishing step sets this picture to full white, which
        // would read as 100 instead of 98. Rounding absorbs the float error of adding hundredths.
        lastSeen = static_cast<int>(std::lround(alpha(strip->childAt(1)) / 0.01f));
        pointer.hold(1);
    }
    pointer.release();
    EXPECT_EQ(lastSeen, 98);  // the 99th step finished it
    EXPECT_FALSE(boxOn(strip));
    EXPECT_EQ(m.stripsRubbed(), 1);
    // The looks swap at the end: the strip's own picture goes clear and the rubbed one, child 1,
    // stands at full white.
    EXPECT_EQ(alpha(strip), 0.0f);
    EXPECT_EQ(strip->childAt(1)->find<PictureView>()->tintColor, (Rgba{1, 1, 1, 1}));
    EXPECT_FALSE(strip->childAt(0)->shownSelf());
    EXPECT_FALSE(m.stripIndications->shownSelf());
    EXPECT_TRUE(SoundsManagerr::instance->ApplySound->playing());

    // A press on a strip during the rubbing peels nothing.
    tapBox(w, pointer, m.stParent->childAt(5));
    EXPECT_EQ(m.stripsPeeled(), 0);
    EXPECT_TRUE(boxOn(m.stParent->childAt(5)));

    // Passes over the finished strip 0 as well; its box is off, so the count ends at 12 and not
    // 13.
    rubAll();
    EXPECT_EQ(m.stripsRubbed(), 12);
    EXPECT_FALSE(m.RubText->shownSelf());
    EXPECT_FALSE(m.stripCollider->shownSelf());
    // With the last strip rubbed, all boxes come back on, this time so that presses can peel the
    // strips.
    for (const Ref<SceneObject>& s : childrenOf(m.stParent)) {
        EXPECT_EQ(s->tag(), "apl");
        EXPECT_TRUE(boxOn(s));
        EXPECT_TRUE(s->childAt(0)->shownSelf());
    }
}

// The count, exactly: 99 calls finish a strip whose rubbed picture starts clear.
TEST_F(SpaWax, NinetyNineRubbingCallsFinishAStrip) {
    level3Manager& m = spa();
    waxAll();
    placeAll();
    const Ref<SceneObject> strip = m.stParent->childAt(3);
    // Called directly, without pointer or physics, so the count does not depend on how frames and
    // steps fall together.
    for (int i = 0; i < 98; ++i) m.StripColliderr(m.stripCollider, strip);
    EXPECT_TRUE(boxOn(strip));
    EXPECT_EQ(m.stripsRubbed(), 0);
    m.StripColliderr(m.stripCollider, strip);
    EXPECT_FALSE(boxOn(strip));
    EXPECT_EQ(m.stripsRubbed(), 1);
}

TEST_F(SpaWax, EachPeelShowsTheNextRemovedStripAndTheTwelfthOpensTheMassage) {
    level3Manager& m = spa();
    waxAll();
    placeAll();
    rubAll();
    const int touches = plays(w, "Touch");
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        // Pressed in another order than placed: the k-th peel shows the k-th picture.
        const Ref<SceneObject> strip = m.stParent->childAt(11 - k);
        tapBox(w, pointer, strip);
        EXPECT_EQ(m.stripsPeeled(), k + 1);
        EXPECT_TRUE(m.removingparent->childAt(k)->shownSelf());
        // At k = 10 this looks at child 11, the last one, so the loop could not run a twelfth time
        // with this check.
        EXPECT_FALSE(m.removingparent->childAt(k + 1)->shownSelf());
        EXPECT_FALSE(boxOn(strip));
        EXPECT_EQ(strip->childAt(1)->find<PictureView>()->picture, m.OpenStrip);
        EXPECT_NEAR(strip->localScale().x, 1.1f, 1e-5f);
        EXPECT_EQ(plays(w, "Touch"), touches + k + 1);
    }
    // A peeled strip pressed (or called) again counts nothing more.
    m.StripClick(m.stParent->childAt(11));
    EXPECT_EQ(m.stripsPeeled(), 11);
    EXPECT_FALSE(m.OilDropParent->shownSelf());

    // Strip 0 is the one left over, as the loop pressed 11 down to 1.
    tapBox(w, pointer, m.stParent->childAt(0));
    EXPECT_EQ(m.stripsPeeled(), 12);
    w.seconds(0.12);
    EXPECT_TRUE(m.OilDropParent->shownSelf());
    EXPECT_FALSE(m.stParent->shownSelf());
    EXPECT_FALSE(m.waxmaskLayer2->shownSelf());
    EXPECT_TRUE(armed(m.oilTool));
    for (int i = 0; i < 12; ++i) m.StripClick(m.stParent->childAt(i));
    EXPECT_EQ(m.stripsPeeled(), 12);
    // The wax pieces are checked later than the rest, about 1.12 s after the last peel.
    w.seconds(1.0);
    EXPECT_FALSE(m.waxmaskParent->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
