/*
 * Checks how bubbles drift, grow in and react to taps, and how a balloon bursts, by running small
 * scenes built in code. Each test registers a builder under a scene name, opens that scene and
 * steps its frames, since both the motion and the choice of effect depend on the name. Helpers
 * fill the scene with bubbles, sounds and two managers holding separate effects. Tap tests then
 * compare the play counts of those effects, the sounds heard and whether the tapped object still
 * exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "scenes/playground/PlayManager.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/motion/Ballon.h"
#include "shell/motion/Bubble.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr const char* kGuggleClip = "Pop";
constexpr const char* kTouchClip = "Click";
constexpr float kPopTime = 0.5f;
constexpr int kBubbles = 40;
const Vec3 kStartScale{0.2f};

// The clip name serves twice, as the name of the new child of the bank and as the key into the
// sound library.
Ref<SoundSource> addSound(Game& g, Ref<SceneObject> bank, const char* clip) {
    auto& source = g.create(clip, bank)->add<SoundSource>();
    source.clip = g.system<EntryLibrary<SoundDef>>().get(clip);
    return source.refAs<SoundSource>();
}

// The emitters all share the same effect entry, so tests tell them apart by object and play count,
// not by what they emit.
Ref<EffectEmitter> addEffect(Game& g, const char* name) {
    auto& emitter = g.create(name)->add<EffectEmitter>();
    emitter.effect = g.system<EntryLibrary<EffectDef>>().get("Burst");
    return emitter.refAs<EffectEmitter>();
}

// The tag decides whether a tap pops the bubble, and the hit box gives the pointer something to
// hit.
Ref<SceneObject> addBubble(Game& g, const std::string& tag, const Vec3& at) {
    Ref<SceneObject> bubble = g.create("Bubble");
    bubble->setTag(tag);
    bubble->setPosition(at);
    bubble->setLocalScale(kStartScale);
    bubble->add<HitBox>();
    bubble->add<Bubble>();
    return bubble;
}

// A scene of the given name with a sound bank and both managers that lend
// effects: the salon's (switched off: only its instance and fields are used)
// and the playground's.
struct Lenders {
    Ref<EffectEmitter> salonPop;
    Ref<EffectEmitter> playgroundPop;
    Ref<EffectEmitter> salonBurst;
};

// Both managers are present whatever the scene is called, so a pop that borrows from the wrong one
// shows up as a play on the other emitter.
void addLenders(Game& g, Lenders& out) {
    Ref<SceneObject> bankObject = g.create("SoundsManagerr");
    SoundsManagerr& bank = bankObject->add<SoundsManagerr>();
    bank.GuggleSound = addSound(g, bankObject, kGuggleClip);
    bank.TouchSound = addSound(g, bankObject, kTouchClip);

    Level1Manager& salon = g.create("Level1Manager")->add<Level1Manager>();
    salon.setEnabled(false);
    out.salonPop = addEffect(g, "SalonHitEffect");
    salon.HitEffect = out.salonPop;
    out.salonBurst = addEffect(g, "BlastParticle");
    salon.BlastParticle = out.salonBurst->objectRef();

    PlayManager& playground = g.create("PlayManager")->add<PlayManager>();
    out.playgroundPop = addEffect(g, "PlayHitEffect");
    // This field takes the emitter's object, while the salon's field of the same name takes the
    // emitter itself.
    playground.HitEffect = out.playgroundPop->objectRef();
    playground.ball = g.create("Ball");  // the manager hides it at its first frame
}

void expectNoFault(TestWorld& w) {
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// ---- drift --------------------------------------------------------------------

TEST(BubbleDriftTest, InThePlaygroundBubblesWanderEitherWayOnBothAxes) {
    // The fixed seed makes the draw repeatable, so the check that all four directions turn up
    // among the 40 bubbles cannot pass on one run and fail on the next.
    TestWorld w(seeded(7));
    std::vector<Ref<SceneObject>> bubbles;
    w.codeScenes().add("PlayGround", [&](Game& g) {
        for (int i = 0; i < kBubbles; ++i) bubbles.push_back(addBubble(g, "glitter", Vec3(0.0f)));
    });
    w.open("PlayGround");
    bool left = false, right = false, down = false, up = false;
    for (const auto& b : bubbles) {
        const Vec3 speed = b->find<Bubble>()->speed;
        EXPECT_LE(std::abs(speed.x), 0.05f);
        EXPECT_LE(std::abs(speed.y), 0.05f);
        EXPECT_EQ(speed.z, 0.0f);
        left = left || speed.x < 0.0f;
        right = right || speed.x > 0.0f;
        down = down || speed.y < 0.0f;
        up = up || speed.y > 0.0f;
        const Vec3 before = b->position();
        // This step moves the whole crowd, so each bubble's starting position is read just before
        // its own step and not once ahead of the loop.
        w.step();
        const Vec3 moved = b->position() - before;
        EXPECT_NEAR(moved.x, 0.3f * speed.x, 1e-6f);
        EXPECT_NEAR(moved.y, 0.3f * speed.y, 1e-6f);
        EXPECT_LE(std::abs(moved.x), 0.05f * 0.3f + 1e-6f);
        EXPECT_LE(std::abs(moved.y), 0.05f * 0.3f + 1e-6f);
        EXPECT_EQ(moved.z, 0.0f);
    }
    EXPECT_TRUE(left && right && down && up);
}

class BubbleRise : public ::testing::TestWithParam<const char*> {};

TEST_P(BubbleRise, ElsewhereBubblesRiseStraightUpAtAFixedStepAFrame) {
    TestWorld w(seeded(11));
    std::vector<Ref<SceneObject>> bubbles;
    w.codeScenes().add(GetParam(), [&](Game& g) {
        for (int i = 0; i < kBubbles; ++i) bubbles.push_back(addBubble(g, "glitter", Vec3(0.5f * i, 0.0f, 0.0f)));
    });
    w.open(GetParam());
    std::vector<Vec3> start;
    for (const auto& b : bubbles) start.push_back(b->position());
    // The loop below runs 15 frames of 1/90 s and 15 of 1/30 s, about 0.667 s against 0.5 s at an
    // even 60 a second. Motion scaled by time would come out a third too long and fail.
    constexpr int kFrames = 30;
    // Per frame, not per second: an uneven frame rate moves them alike.
    for (int i = 0; i < kFrames; ++i) w.step(1, i % 2 ? 1.0 / 30.0 : 1.0 / 90.0);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Vec3 speed = bubbles[i]->find<Bubble>()->speed;
        EXPECT_EQ(speed.x, 0.0f);
        EXPECT_GE(speed.y, 0.01f);
        EXPECT_LE(speed.y, 0.05f);
        const Vec3 moved = bubbles[i]->position() - start[i];
        EXPECT_EQ(moved.x, 0.0f);
        EXPECT_NEAR(moved.y / kFrames, 0.3f * speed.y, 1e-5f);
        // The bounds are the speed limits times 0.3: 0.01 gives 0.003 a frame and 0.05 gives
        // 0.015.
        EXPECT_GE(moved.y / kFrames, 0.003f - 1e-5f);
        EXPECT_LE(moved.y / kFrames, 0.015f + 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(OtherScenes, BubbleRise, ::testing::Values("Level1", "MainMenu", "MakeUp2"));

TEST(BubbleDriftTest, ABubblePopsInFromItsTemplatesScale) {
    TestWorld w;
    Ref<SceneObject> bubble;
    w.codeScenes().add("Level1", [&](Game& g) { bubble = addBubble(g, "glitter", Vec3(0.0f)); });
    w.open("Level1");
    EXPECT_EQ(bubble->localScale(), kStartScale);
    w.seconds(kPopTime + 0.05);
    EXPECT_EQ(bubble->localScale(), Vec3(1.0f));
}

// ---- taps ------------------------------------------------------------------------

struct PopCase {
    const char* scene;
    bool salon;  // the salon manager's effect, else the playground's
};
// GoogleTest finds this by argument lookup and prints the scene name for a failing case instead of
// raw bytes.
void PrintTo(const PopCase& c, std::ostream* os) { *os << c.scene; }

class BubblePop : public ::testing::TestWithParam<PopCase> {
protected:
    void open(const std::string& tag) {
        // The tag is copied because the caller's string is a temporary that dies once this call
        // ends, while the builder may be kept by the world.
        w.codeScenes().add(GetParam().scene, [&, tag](Game& g) {
            addLenders(g, lenders);
            bubble = addBubble(g, tag, kAt);
        });
        w.open(GetParam().scene);
        w.seconds(kPopTime + 0.05);  // popped in
        bubble->setPosition(kAt);    // held still: it drifts
        bubble->find<Bubble>()->speed = Vec3(0.0f);
    }
    EffectEmitter& used() { return (GetParam().salon ? lenders.salonPop : lenders.playgroundPop).get(); }
    EffectEmitter& unused() { return (GetParam().salon ? lenders.playgroundPop : lenders.salonPop).get(); }

    // Off the scene's plane, so the effect has to take z too.
    const Vec3 kAt{1.5f, -0.5f, -2.0f};
    // Members are built in declaration order, so the world must stay above the pointer driver that
    // is constructed from it.
    TestWorld w;
    PointerDriver pointer{w};
    Lenders lenders;
    Ref<SceneObject> bubble;
};

TEST_P(BubblePop, AGlitterBubblePopsWithTheScenesEffectAndGoesHalfASecondLater) {
    open("glitter");
    pointer.press(Vec2(kAt));
    EXPECT_EQ(soundsPlayed(w.game()), std::vector<std::string>{kGuggleClip});
    EXPECT_EQ(used().object().position(), kAt);
    EXPECT_EQ(used().plays(), 1);
    EXPECT_EQ(unused().plays(), 0);
    pointer.release();
    w.step(10);
    // The reference turns false once its object is destroyed, so this must hold before the scale
    // is read through it.
    ASSERT_TRUE(bubble);
    EXPECT_LT(bubble->localScale().x, 1.0f);
    // Eleven frames of the half second are already spent since the tap: 0.5 - 0.183 + 0.01 leaves
    // about 0.327 s, just past the destroy.
    w.seconds(kPopTime - 11.0 / 60.0 + 0.01);
    EXPECT_FALSE(bubble);
    expectNoFault(w);
}

TEST_P(BubblePop, ASecondTapDuringTheShrinkPopsAgain) {
    open("glitter");
    pointer.press(Vec2(kAt));
    pointer.release();
    w.step(3);
    ASSERT_TRUE(bubble);
    pointer.press(Vec2(kAt));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kGuggleClip, kGuggleClip}));
    EXPECT_EQ(used().plays(), 2);
    pointer.release();
    // The first tap's timed destroy still stands.
    w.seconds(kPopTime - 6.0 / 60.0 + 0.01);
    EXPECT_FALSE(bubble);
    expectNoFault(w);
}

TEST_P(BubblePop, ATapOnABubbleThatIsNotGlitterDoesNothing) {
    open("heart");
    pointer.press(Vec2(kAt));
    pointer.release();
    // One second is twice the pop time, long enough for a delayed shrink or destroy to show.
    w.seconds(1.0);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->localScale(), Vec3(1.0f));
    EXPECT_TRUE(soundsPlayed(w.game()).empty());
    EXPECT_EQ(used().plays(), 0);
    EXPECT_EQ(unused().plays(), 0);
    expectNoFault(w);
}

// DressUp is neither manager's own scene, and it pins the fallback to the playground's effect. The
// last argument names each case after its scene instead of its index.
INSTANTIATE_TEST_SUITE_P(EveryLender, BubblePop,
                         ::testing::Values(PopCase{"Level1", true}, PopCase{"PlayGround", false},
                                           PopCase{"DressUp", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- the salon's balloon burst ------------------------------------------------------

TEST(SalonBalloonTest, ABalloonTappedInTheHubBurstsWithTheSalonsBlastParticle) {
    TestWorld w;
    Lenders lenders;
    Ref<SceneObject> balloon;
    const Vec3 at(-1.0f, 2.0f, -1.5f);
    w.codeScenes().add("Level1", [&](Game& g) {
        addLenders(g, lenders);
        balloon = g.create("Ballon");
        balloon->setPosition(at);
        balloon->add<HitBox>();
        balloon->add<Ballon>();
    });
    w.open("Level1");
    balloon->setPosition(at);  // it rises every frame
    PointerDriver pointer(w);
    pointer.press(Vec2(at));
    // The balloon is gone as soon as the press returns, without the half-second shrink a bubble
    // has, so the effect's place is compared with the saved position.
    EXPECT_FALSE(balloon);
    EXPECT_EQ(lenders.salonBurst->object().position(), at);
    EXPECT_EQ(lenders.salonBurst->plays(), 1);
    // The salon lends two effects, and the burst must leave the one meant for bubbles alone.
    EXPECT_EQ(lenders.salonPop->plays(), 0);
    EXPECT_EQ(soundsPlayed(w.game()), std::vector<std::string>{kTouchClip});
    pointer.release();
    expectNoFault(w);
}

}  // namespace
