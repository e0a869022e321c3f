/*
 * Checks hint scripts by stepping a test world frame by frame and reading the local scale, angle
 * or position of the hinted object. The scale, turn and move hints are run against several ways of
 * going inactive, where the motion must freeze and later go on from the same point. The wobble
 * tests sample a whole run of angles, turn it into start frames and gaps, and compare those with
 * the interval between asks and the wobble's length. A hint's fields are set inside the build
 * step, before the first frame a test steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweener.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/PunchRotation.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/shell/ShellScene.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kHalfPass = 30;    // frames: half of a 1 s pass
// Twice the length of a whole 60-frame pass, so a tween that kept running while the hint is off
// would have ended and failed the frozen check.
constexpr int kLongPause = 120;  // frames a hint stays off

// The ways a hint stops and starts being active.
struct SwitchWay {
    const char* name;
    void (*set)(ObjectScript& hint, bool on);
};
// The last row reaches for the object's parent, so the hinted object must have one; openWithHint
// puts it under a holder.
const SwitchWay kSwitchWays[] = {
    {"switched", [](ObjectScript& h, bool on) { h.setEnabled(on); }},
    {"object hidden", [](ObjectScript& h, bool on) { h.object().setShown(on); }},
    {"parent hidden", [](ObjectScript& h, bool on) { h.object().parent()->setShown(on); }},
};

// A tween hint heading from `from` to `to` in one linear 1 s pass, no loop.
struct TweenHint {
    const char* name;
    // The lambdas below spell out their reference return type: a deduced one would drop the
    // reference and return the script by value.
    ObjectScript& (*attach)(SceneObject& o);
    float (*read)(const SceneObject& o);
    float from, to;
};
const TweenHint kTweenHints[] = {
    {"ScaleHelper2",
     [](SceneObject& o) -> ObjectScript& {
         auto& h = o.add<ScaleHelper2>();
         h.FinalScale = Vec3(3.0f, 3.0f, 1.0f);
         return h;
     },
     [](const SceneObject& o) { return o.localScale().x; }, 1.0f, 3.0f},
    {"RotateHelper",
     [](SceneObject& o) -> ObjectScript& {
         auto& h = o.add<RotateHelper>();
         // These are degrees, whatever the field is called: the row reads the local z angle and
         // expects 90 at the end.
         h.FinalScale = Vec3(0.0f, 0.0f, 90.0f);
         return h;
     },
     [](const SceneObject& o) { return o.localRotation().z; }, 0.0f, 90.0f},
    {"MoveHelperGen",
     [](SceneObject& o) -> ObjectScript& {
         auto& h = o.add<MoveHelperGen>();
         h.FinalPosition = Vec3(6.0f, 0.0f, 0.0f);
         return h;
     },
     [](const SceneObject& o) { return o.localPosition().x; }, 0.0f, 6.0f},
};

int tweensOf(TestWorld& w, SceneObject& o) { return w.game().system<Tweener>().tweenCount(o.ref()); }

// Builds "Holder" > "Icon" with the hint made by attach, active from the start.
template <class Attach>
Ref<ObjectScript> openWithHint(TestWorld& w, Attach attach) {
    Ref<ObjectScript> hint;
    openBuilt(w, [&](Game& g) {
        auto icon = g.create("Icon", g.create("Holder"));
        hint = attach(*icon).template refAs<ObjectScript>();
    });
    return hint;
}

TEST(HintSwitchTest, OffAndOnMidMotionGoesOnFromWhereItFroze) {
    for (const auto& kind : kTweenHints) {
        for (const auto& way : kSwitchWays) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            TestWorld w;
            auto hint = openWithHint(w, kind.attach);
            SceneObject& icon = hint->object();

            w.step(kHalfPass);
            const float frozen = kind.read(icon);
            EXPECT_GT(frozen, kind.from);
            EXPECT_LT(frozen, kind.to);

            way.set(*hint, false);
            w.step(kLongPause);
            EXPECT_EQ(kind.read(icon), frozen);

            // Back on, the frozen pass finishes its other half; a fresh pass from
            // the frozen point would still be under way.
            way.set(*hint, true);
            // 30 frames before the pause and 29 now make 59, one short of the end; the 60th must
            // land exactly on the target and leave no tween.
            w.step(kHalfPass - 1);
            EXPECT_NE(kind.read(icon), kind.to);
            w.step(1);
            EXPECT_EQ(kind.read(icon), kind.to);
            EXPECT_EQ(tweensOf(w, icon), 0);
        }
    }
}

TEST(HintSwitchTest, PingPongScaleOffHalfWayKeepsItsWayAndAddsNoSecondTween) {
    TestWorld w;
    auto hint = openWithHint(w, [](SceneObject& o) -> ObjectScript& {
        auto& h = o.add<ScaleHelper2>();
        h.FinalScale = Vec3(3.0f, 3.0f, 1.0f);
        h.loopType = LoopKind::pingPong;
        return h;
    });
    SceneObject& icon = hint->object();
    w.step(3 * kHalfPass);  // half way back from 3 to 1
    const float frozen = icon.localScale().x;
    EXPECT_GT(frozen, 1.0f);
    EXPECT_LT(frozen, 3.0f);

    hint->setEnabled(false);
    w.step(kLongPause);
    EXPECT_EQ(icon.localScale().x, frozen);

    hint->setEnabled(true);
    w.step(1);
    // A pass begun anew would grow from about 2 towards 3, so a smaller scale shows that the
    // direction was kept too.
    EXPECT_LT(icon.localScale().x, frozen);  // still on its way back
    EXPECT_EQ(tweensOf(w, icon), 1);
}

struct MoveAndSwitch {
    const char* name;
    bool moveFirst;
    bool moveFrozen;
};

TEST(HintSwitchTest, SwitchOffFreezesOtherScriptsMovesStartedBeforeIt) {
    constexpr float kMoveTo = 4.0f;
    const MoveAndSwitch table[] = {
        {"move, then hint off in the same frame: frozen", true, true},
        {"hint off, then move: runs", false, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        // A hint with nothing to show: its object is at its scale already.
        auto hint = openWithHint(w, [](SceneObject& o) -> ObjectScript& {
            auto& h = o.add<ScaleHelper2>();
            h.FinalScale = Vec3(1.0f);
            return h;
        });
        SceneObject& icon = hint->object();
        w.step(5);
        const auto move = [&] {
            tweenMove(icon.ref(), TweenArgs().target(Vec3(kMoveTo, 0.0f, 0.0f)).ease(EaseKind::linear).local());
        };
        if (row.moveFirst) move();
        hint->setEnabled(false);
        if (!row.moveFirst) move();

        w.step(kHalfPass);
        // A running move has left 0 after 30 frames, so an x of exactly 0 means frozen; comparing
        // that with the row's flag covers both orders.
        EXPECT_EQ(icon.localPosition().x == 0.0f, row.moveFrozen);

        // Switching the hint on lets a frozen move go on.
        hint->setEnabled(true);
        w.step(2 * kHalfPass);
        EXPECT_EQ(icon.localPosition().x, kMoveTo);
    }
}

struct MarkerCase {
    const char* name;
    void (*prepare)(Game& g, Ref<SceneObject> marker, MoveHelperGen& hint);
    Vec3 target;
};

TEST(HintSwitchTest, MoveHelperGenGoesToItsMarkersParentRelativePlaceWhileThereIsOne) {
    const Vec3 kFinal(6.0f, -1.0f, 0.0f);
    // Under a parent at x = 100 the marker's world x is 102. A hint that took the world place
    // would end there instead of at 2, which is how the test tells the two apart.
    const Vec3 kMarker(2.0f, 3.0f, 0.0f);  // under another parent, far away
    const MarkerCase table[] = {
        {"no marker", [](Game&, Ref<SceneObject>, MoveHelperGen& h) { h.Pos = {}; }, kFinal},
        {"marker", [](Game&, Ref<SceneObject>, MoveHelperGen&) {}, kMarker},
        {"marker removed", [](Game& g, Ref<SceneObject> m, MoveHelperGen&) { g.destroy(m); }, kFinal},
        {"marker moved before the switch-on",
         [](Game&, Ref<SceneObject> m, MoveHelperGen&) { m->setLocalPosition(Vec3(-2.0f, 1.0f, 0.0f)); },
         Vec3(-2.0f, 1.0f, 0.0f)},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        Ref<MoveHelperGen> hint;
        Ref<SceneObject> marker;
        openBuilt(w, [&](Game& g) {
            auto elsewhere = g.create("Elsewhere");
            elsewhere->setLocalPosition(Vec3(100.0f, 0.0f, 0.0f));
            marker = g.create("Marker", elsewhere);
            marker->setLocalPosition(kMarker);
            auto& h = g.create("Icon", g.create("Holder"))->add<MoveHelperGen>();
            h.FinalPosition = kFinal;
            h.Pos = marker;
            // Kept off while building, so that prepare can remove, move or unlink the marker
            // before the hint first becomes active.
            h.setEnabled(false);
            hint = h.refAs<MoveHelperGen>();
        });
        row.prepare(w.game(), marker, *hint);
        w.step();
        hint->setEnabled(true);
        w.step(2 * kHalfPass + 1);
        EXPECT_EQ(hint->object().localPosition(), row.target);
    }
}

TEST(HintSwitchTest, RotateHelperWaitsItsDelayThenTurnsTheShortWayInParentAngles) {
    constexpr float kFrom = 350.0f, kTo = 10.0f;
    constexpr int kDelayFrames = 30;  // 0.5 s
    TestWorld w;
    Ref<RotateHelper> hint;
    openBuilt(w, [&](Game& g) {
        auto board = g.create("Board");
        board->setLocalRotation(Vec3(0.0f, 0.0f, 30.0f));
        auto icon = g.create("Icon", board);
        icon->setLocalRotation(Vec3(0.0f, 0.0f, kFrom));
        auto& h = icon->add<RotateHelper>();
        h.FinalScale = Vec3(0.0f, 0.0f, kTo);
        h.delay = 0.5f;
        hint = h.refAs<RotateHelper>();
    });
    // 100 samples: 30 frames of delay, 60 of turning and 10 at rest. Index i holds the angle after
    // frame i + 1, so indices 0 to 28 are still waiting.
    const auto z =
        sampleFrames(w, hint->object(), 3 * kHalfPass + 10, [](const SceneObject& o) { return o.localRotation().z; });
    for (int i = 0; i < kDelayFrames - 1; ++i) ASSERT_EQ(z.at(i), kFrom) << "frame " << i;
    // Up through 360 (20 degrees), not down through 180 (340 degrees).
    float unwrapped = kFrom;
    for (std::size_t i = kDelayFrames - 1; i + 1 < z.size(); ++i) {
        // Angles under 180 are taken to have passed 360: 355 stays, 5 becomes 365. The turn then
        // reads as one climb from 350 to 370, and a step the other way, to 349, breaks the check
        // below.
        const float v = z.at(i) < 180.0f ? z.at(i) + 360.0f : z.at(i);
        if (v == kTo + 360.0f) break;
        EXPECT_GE(v, unwrapped) << "frame " << i;
        EXPECT_LT(v, kTo + 360.0f) << "frame " << i;
        unwrapped = v;
    }
    EXPECT_EQ(z.back(), kTo);
    // The board adds its 30 degrees: 10 in the parent's angles is 40 in the world, so the target
    // was taken as a local angle.
    EXPECT_FLOAT_EQ(hint->object().rotation().z, kTo + 30.0f);
}

// ---- PunchRotation --------------------------------------------------------------

const Vec3 kWobble(0.0f, 0.0f, 30.0f);

float angleZ(const SceneObject& o) { return o.localRotation().z; }

// Frames (1-based within z) where a wobble begins: the angle leaves rest after
// two frames exactly at rest (a wobble ends exactly where it began).
std::vector<int> wobbleStarts(const std::vector<float>& z) {
    std::vector<int> out;
    // A zero crossing inside a wobble gives a single zero and is not counted, since two are asked
    // for. At k = 1 there is just one earlier sample, so one zero is enough; motion already under
    // way at the first sample is not a start.
    for (std::size_t k = 1; k < z.size(); ++k)
        if (z[k] != 0.0f && z[k - 1] == 0.0f && (k < 2 || z[k - 2] == 0.0f)) out.push_back(static_cast<int>(k) + 1);
    return out;
}

std::vector<int> gaps(const std::vector<int>& starts) {
    std::vector<int> out;
    for (std::size_t i = 1; i < starts.size(); ++i) out.push_back(starts[i] - starts[i - 1]);
    return out;
}

Ref<PunchRotation> openPunch(TestWorld& w, float speed, float time, bool on) {
    Ref<PunchRotation> punch;
    openBuilt(w, [&](Game& g) {
        auto& p = g.create("Button")->add<PunchRotation>();
        p.FinalRotation = kWobble;
        p.speed = speed;
        p.time = time;
        p.setEnabled(on);
        punch = p.refAs<PunchRotation>();
    });
    return punch;
}

struct Rhythm {
    const char* name;
    float speed, time;
    int gapFrames;
};

TEST(PunchRotationTest, AWobbleStartsAtTheFirstAskAfterTheLastOneEnded) {
    // speed is the interval between asks and time the wobble's length, in seconds; an ask during a
    // wobble is dropped. With 0.4 and 1.0, asks fall at frames 0, 24, 48 and 72 and the wobble
    // ends at 60, so 72 is next. With 0.4 and 0.5 it ends at 30, and the ask at 48 starts the
    // next.
    const Rhythm table[] = {
        {"defaults: a 1 s wobble every 1.2 s", 0.4f, 1.0f, 72},
        {"a wobble shorter than the interval: every ask", 0.5f, 0.3f, 30},
        {"a wobble a little longer than the interval: every other ask", 0.4f, 0.5f, 48},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        auto punch = openPunch(w, row.speed, row.time, false);
        w.step(3);
        punch->setEnabled(true);
        const auto starts = wobbleStarts(sampleFrames(w, punch->object(), 360, angleZ));
        // Must stop the test when it fails: with no starts, the size minus one used below would
        // wrap around to a huge length.
        ASSERT_GE(starts.size(), 4u);
        EXPECT_EQ(starts.front(), 2);  // the ask at once, its wobble from the next frame
        EXPECT_EQ(gaps(starts), std::vector<int>(starts.size() - 1, row.gapFrames));
    }
}

TEST(PunchRotationTest, OffMidWobbleFreezesItAndOnAgainItFinishesBeforeTheAsksResume) {
    TestWorld w;
    auto punch = openPunch(w, 0.4f, 1.0f, true);
    w.step(20);  // 20 of the wobble's 60 frames
    const float frozen = angleZ(punch->object());
    ASSERT_NE(frozen, 0.0f);

    punch->setEnabled(false);
    for (float z : sampleFrames(w, punch->object(), 3 * 60, angleZ)) ASSERT_EQ(z, frozen);

    punch->setEnabled(true);
    // Counted from the switch-on, the asks come at frames 1, 25 and 49. The frozen wobble ends at
    // 40, so the ask at 49 is taken, its motion shows at 50, and further starts follow 72 frames
    // apart.
    const auto z = sampleFrames(w, punch->object(), 200, angleZ);
    EXPECT_NE(z.at(38), 0.0f);  // the other 40 frames of the frozen wobble
    EXPECT_EQ(z.at(39), 0.0f);
    // Asks at once (dropped), 0.4 s (dropped), 0.8 s: the next wobble.
    EXPECT_EQ(wobbleStarts(z), (std::vector<int>{50, 122, 194}));
}

TEST(PunchRotationTest, OffAtRestAsksNothingAndOneSeriesRunsHoweverOftenItWasSwitched) {
    TestWorld w;
    auto punch = openPunch(w, 0.4f, 1.0f, true);
    // Frame 65 lies between the end of the first wobble at 60 and the next one, due 72 frames
    // after the first, so the hint is switched off at rest.
    w.step(65);  // the first wobble is over
    ASSERT_EQ(angleZ(punch->object()), 0.0f);
    punch->setEnabled(false);
    for (float z : sampleFrames(w, punch->object(), 3 * 60, angleZ)) ASSERT_EQ(z, 0.0f);

    // On and off at odd spacings, once within a frame too.
    for (int frames : {5, 7, 3, 11, 0, 13}) {
        punch->setEnabled(true);
        w.step(frames);
        punch->setEnabled(false);
        w.step(frames + 1);
    }
    punch->setEnabled(true);
    // A series left over from an earlier switch-on would ask at frames of its own and start some
    // wobble sooner than 72 frames after the last, so equal gaps show that one series is running.
    const auto starts = wobbleStarts(sampleFrames(w, punch->object(), 8 * 60, angleZ));
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(gaps(starts), std::vector<int>(starts.size() - 1, 72));
}

}  // namespace
