#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/Tweener.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

const Vec3 kBallHome{0.0f, -2.0f, 0.0f};
const Vec3 kFallenAway{0.0f, -6.0f, 0.0f};

// The playground after the first pet was chosen, with the ball chosen and
// every tween settled.
class ThrowBench : public ::testing::Test {
protected:
    void SetUp() override {
        openPlayground(w);
        choosePet(w, pointer, 1);
        m = &play();
    }
    void chooseBall() {
        m->BallClick();
        w.seconds(1.0);
        w.game().system<SoundSystem>().clearRecords();
    }
    void chooseFrisbee() {
        m->FrisbeeClick();
        w.seconds(1.0);
        w.game().system<SoundSystem>().clearRecords();
    }
    // The landing point a throw aimed at.
    Vec3 landing() const { return m->Poses.at(static_cast<std::size_t>(m->rand))->position(); }

    TestWorld w;
    PointerDriver pointer{w};
    PlayManager* m = nullptr;
};

// One tap and nothing else, frame by frame from the press.
TEST_F(ThrowBench, OneThrowRisesDropsSparklesComesBackFallsAndAsksToTryAgain) {
    chooseBall();
    SceneObject& ball = m->ball.get();
    SceneObject& pet = m->kitty1.get();
    EffectEmitter& sparkle = m->HitEffect->find<EffectEmitter>().get();
    const int sparklesBefore = sparkle.plays();
    EXPECT_TRUE(m->tapText->shown());

    pointer.press(boxOf(m->ball));  // the throw is in this frame
    EXPECT_TRUE(m->isHit);
    EXPECT_FALSE(ball.childAt(0)->shownSelf());
    EXPECT_FALSE(ball.childAt(1)->shownSelf());
    EXPECT_FALSE(m->tapText->shownSelf());
    EXPECT_EQ(timesPlayed(w, "Knock"), 1);
    const Vec3 p = landing();
    pointer.release();

    w.step(kSecond / 2 - 1);  // 0.5 s: one above the landing point
    expectNear(ball.position(), p + Vec3(0.0f, 1.0f, 0.0f));
    w.step(kSecond / 2);  // 1.0 s: dropped onto it, the sparkle there
    expectNear(ball.position(), p);
    EXPECT_EQ(sparkle.plays(), sparklesBefore + 1);
    expectNear(m->HitEffect->position(), p);
    expectNear(pet.position(), p);
    EXPECT_NEAR(ball.rotation().z, 175.0f, 0.5f);
    expectNear(ball.localScale(), Vec3(0.5f, 0.5f, 0.67f));
    w.step(6);  // 1.1 s: the pet's hop is up
    expectNear(pet.position(), p + Vec3(0.0f, 0.4f, 0.0f));
    w.step(30);  // 1.6 s: back at the child, grown, and the tap is forgotten
    expectNear(ball.position(), kBallHome);
    expectNear(ball.localScale(), Vec3(1.75f));
    expectNear(pet.position(), p);
    EXPECT_FALSE(m->isHit);
    w.step(36);  // 2.2 s: fallen out of view
    expectNear(ball.position(), kFallenAway);
    EXPECT_FALSE(m->TryAgainText->shownSelf());
    w.step(84 - 1);  // just before 3.6 s
    EXPECT_FALSE(m->TryAgainText->shownSelf());
    EXPECT_EQ(timesPlayed(w, "Fail"), 0);
    w.step();  // 3.6 s
    EXPECT_TRUE(ball.childAt(1)->shownSelf());
    EXPECT_TRUE(m->TryAgainText->shown());
    EXPECT_EQ(timesPlayed(w, "Fail"), 1);
    expectNoFault(w);
}

// A second tap while the ball is out keeps the first throw's ball from falling;
// the second throw's own return lets it fall once no tap follows.
TEST_F(ThrowBench, ATapWhileTheBallIsOutKeepsItUp) {
    chooseBall();
    SceneObject& ball = m->ball.get();
    pointer.tap(boxOf(m->ball));
    w.step(kSecond - 2);  // the second tap lands 1.0 s after the first, on the ball
    pointer.tap(boxOf(m->ball));
    EXPECT_TRUE(m->isHit);
    // From the first return's fall check (1.6 s) to the second's (2.6 s) the
    // ball stays up.
    float lowest = 0.0f;
    for (int f = 0; f < kSecond; ++f) {
        w.step();
        lowest = std::min(lowest, ball.position().y);
    }
    EXPECT_GE(lowest, -2.0f - kNear);
    w.seconds(1.3);
    expectNear(ball.position(), kFallenAway);
    expectNoFault(w);
}

// With the rope or the music chosen a missed toy shows its own hint again,
// but no try-again and no fail sound.
TEST_F(ThrowBench, AMissWithTheRopeFlagSetAsksNothing) {
    chooseBall();
    pointer.tap(boxOf(m->ball));
    m->isRope = true;
    w.seconds(4.0);
    EXPECT_TRUE(m->ball->childAt(1)->shownSelf());
    EXPECT_FALSE(m->TryAgainText->shownSelf());
    EXPECT_EQ(timesPlayed(w, "Fail"), 0);
}

// The frisbee flies 5 right or left of its landing point and 2 above it,
// drops onto the point itself 0.5 s after the tap, and comes back at size 1.
TEST_F(ThrowBench, TheFrisbeeFliesToEitherSideFirst) {
    chooseFrisbee();
    SceneObject& frisbee = m->FrisBee.get();
    expectNear(frisbee.position(), Vec3(0.0f, -2.45f, 0.0f));
    expectNear(frisbee.localScale(), Vec3(0.75f));
    bool right = false, left = false;
    for (int throwNumber = 0; throwNumber < 8; ++throwNumber) {
        pointer.press(boxOf(m->FrisBee));
        const Vec3 p = landing();
        pointer.release();
        w.step(kSecond / 2 - 1);
        const Vec3 at = frisbee.position();
        EXPECT_NEAR(at.y, p.y + 2.0f, kNear);
        EXPECT_NEAR(std::abs(at.x - p.x), 5.0f, kNear);
        right = right || at.x > p.x;
        left = left || at.x < p.x;
        w.step(kSecond / 2);
        EXPECT_NEAR(frisbee.rotation().z, 30.0f, 0.01f);
        expectNear(frisbee.position(), p);
        expectNear(frisbee.localScale(), Vec3(0.2f, 0.2f, 0.3f));
        expectNear(m->kitty1->position(), p);
        // The next tap comes as the frisbee has landed, so it never falls.
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
    EXPECT_TRUE(m->isHit2);
    w.step(36);
    expectNear(frisbee.localScale(), Vec3(1.0f));
    expectNear(frisbee.position(), kBallHome);
    EXPECT_FALSE(m->isHit);
    expectNoFault(w);
}

// Choosing a toy: the ball hides the plant's group, the frisbee leaves it;
// both clear the rope flag and send the chosen pet to its place.
TEST_F(ThrowBench, ChoosingAToyPlacesThePetAndSetsTheStage) {
    struct Case {
        const char* toy;
        bool frisbee;
        bool plantGroupStays;
        Vec3 petPlace;
    };
    const Case cases[] = {
        {"ball", false, false, Vec3(-1.91f, 1.34f, 0.0f)},
        {"frisbee", true, false, Vec3(-3.0f, 1.34f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        SceneObject& plantGroup = m->Plant->parent().get();
        plantGroup.setShown(true);
        m->isRope = true;
        m->TryAgainText->setShown(true);
        if (c.frisbee) m->FrisbeeClick();
        else m->BallClick();
        EXPECT_FALSE(m->isRope);
        EXPECT_EQ(plantGroup.shownSelf(), c.plantGroupStays);
        EXPECT_FALSE(m->TryAgainText->shownSelf());
        EXPECT_TRUE(m->tapText->shown());
        EXPECT_TRUE(m->housButton->clickable);
        w.seconds(0.6);
        expectNear(m->kitty1->localPosition(), c.petPlace);
        // The other pet stays out of view.
        expectNear(m->kitty2->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    }
    EXPECT_TRUE(m->FrisBee->shown());
    EXPECT_FALSE(m->ball->shownSelf());
    expectNoFault(w);
}

// Whichever pet was chosen fetches.
TEST(ThrowPetTest, TheChosenPetFetches) {
    for (const int pet : {1, 2}) {
        SCOPED_TRACE(pet);
        TestWorld w;
        openPlayground(w);
        PointerDriver pointer(w);
        choosePet(w, pointer, pet);
        PlayManager& m = play();
        const Ref<SceneObject> chosen = pet == 1 ? m.kitty1 : m.kitty2;
        const Ref<SceneObject> other = pet == 1 ? m.kitty2 : m.kitty1;
        m.BallClick();
        w.seconds(1.0);
        pointer.tap(boxOf(m.ball));
        w.seconds(1.2);
        expectNear(chosen->position(), m.Poses.at(static_cast<std::size_t>(m.rand))->position());
        expectNear(other->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    }
}

}  // namespace
