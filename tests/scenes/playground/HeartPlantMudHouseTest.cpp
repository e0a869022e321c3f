#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/playground/MakingDrag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

class CareBench : public ::testing::Test {
protected:
    void SetUp() override {
        openPlayground(w);
        choosePet(w, pointer, 2);
        m = &play();
        pet = m->kitty2;
    }
    int bubbles() { return countInPlay(w, "Bubble"); }
    double now() { return w.game().time().time; }
    // Drags the heart from its slot onto the pet and lets go there.
    void giveHeart() {
        dragAndHold(pointer, boxOf(m->HeartTool), boxOf(pet));
        pointer.release();
    }
    // Drags an item towards a spot until the condition holds; returns the game
    // time it came true (-1 if it never did). The pointer stays held.
    template <class F>
    double dragUntil(PointerDriver& p, Vec2 from, Vec2 to, F&& done) {
        p.press(from);
        for (int i = 1; i <= 14; ++i) {
            p.moveTo(from + (to - from) * (static_cast<float>(std::min(i, 10)) / 10.0f));
            if (done()) return now();
        }
        return -1.0;
    }
    // Steps until the given time has passed since `from`.
    void secondsSince(double from, double s) {
        while (now() - from < s - 1e-6) w.step();
    }
    Vec2 mudSpot() { return boxOf(w.get("MudCollider").ref()); }
    float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

    TestWorld w;
    PointerDriver pointer{w};
    PlayManager* m = nullptr;
    Ref<SceneObject> pet;
};

// ---- heart bubbles ------------------------------------------------------------

// Five bubbles every 1.9 s from the heart's touch; leaving the activity lets
// the cycle under way finish and starts no other.
TEST_F(CareBench, TheHeartOnThePetStreamsFiveBubblesEveryCycle) {
    tapTile(w, pointer, "HeartTile");
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-1.91f, -0.24f, 0.0f));
    expectNear(pet->localScale(), Vec3(0.41f));

    pointer.press(boxOf(m->HeartTool));
    EXPECT_TRUE(m->MouthHand->shown());
    EXPECT_FALSE(m->sb->scrollVertical);
    const Vec2 from = boxOf(m->HeartTool);
    const Vec2 to = boxOf(pet);
    double touched = -1.0;
    for (int i = 1; i <= 14 && touched < 0.0; ++i) {
        pointer.moveTo(from + (to - from) * (static_cast<float>(std::min(i, 10)) / 10.0f));
        if (m->isBubble) touched = now();
    }
    ASSERT_GE(touched, 0.0);
    EXPECT_FALSE(m->MouthHand->shownSelf());
    EXPECT_TRUE(m->BubbleTool->shown());
    expectNear(pet->localScale(), Vec3(1.0f));
    // The heart has gone from its slot and cannot be picked up.
    EXPECT_FALSE(m->HeartTool->find<UiPicture>()->enabled());
    EXPECT_FALSE(m->HeartTool->find<HitBox>()->enabled());
    pointer.release();

    std::vector<double> came;
    int seen = bubbles();
    bool left = false;
    while (now() - touched < 6.0) {
        w.step();
        if (!left && now() - touched >= 2.0) {
            tapTile(w, pointer, "BallTile");
            left = true;
        }
        for (; seen < bubbles(); ++seen) came.push_back(now() - touched);
    }
    const double expected[] = {0.1, 0.4, 0.7, 1.0, 1.3, 2.0, 2.3, 2.6, 2.9, 3.2};
    ASSERT_EQ(came.size(), std::size(expected));
    for (std::size_t i = 0; i < came.size(); ++i) EXPECT_NEAR(came[i], expected[i], 1.0 / 60.0 + 1e-6) << i;
    EXPECT_FALSE(m->BubbleTool->shownSelf());
    expectNoFault(w);
}

TEST_F(CareBench, TheHeartRestsThreeSecondsThenComesBack) {
    tapTile(w, pointer, "HeartTile");
    w.seconds(0.6);
    giveHeart();
    w.seconds(2.8);
    EXPECT_FALSE(m->HeartTool->find<HitBox>()->enabled());
    // A press where it was finds nothing to pick up.
    pointer.press(Vec2(m->HeartTool->parent()->position()));
    pointer.moveTo(Vec2(0.0f, 0.0f));
    pointer.release();
    w.seconds(0.3);
    EXPECT_TRUE(m->HeartTool->find<UiPicture>()->enabled());
    EXPECT_TRUE(m->HeartTool->find<HitBox>()->enabled());
    EXPECT_FALSE(m->HeartTool->find<MakingDrag>()->isStop);
    expectNear(m->HeartTool->localPosition(), Vec3(0.0f));
    // Used again, it adds a stream of its own.
    giveHeart();
    EXPECT_TRUE(m->isBubble);
    expectNoFault(w);
}

// Bubbles nobody pops stay: the stream keeps at most so many, the oldest
// shrinking away for a new one.
TEST_F(CareBench, BubblesNobodyPopsAreBounded) {
    tapTile(w, pointer, "HeartTile");
    w.seconds(0.6);
    giveHeart();
    auto poppable = [&] {
        int n = 0;
        for (SceneObject* o : w.game().sceneOrder())
            if (o->name() == "Bubble" && o->find<HitBox>()->enabled()) ++n;
        return n;
    };
    int most = 0;
    int mostInPlay = 0;
    for (int frame = 0; frame < 30 * kSecond; ++frame) {
        w.step();
        most = std::max(most, poppable());
        mostInPlay = std::max(mostInPlay, bubbles());
        if (frame == 4 * kSecond) giveHeart();  // a second stream
    }
    EXPECT_EQ(most, PlayManager::kMaxBubbles);
    // Two streams bring at most four while the oldest shrink for 0.5 s.
    EXPECT_LE(mostInPlay, PlayManager::kMaxBubbles + 4);
    EXPECT_TRUE(m->isBubble);
    expectNoFault(w);
}

TEST_F(CareBench, ABubbleTappedPops) {
    tapTile(w, pointer, "HeartTile");
    w.seconds(0.6);
    giveHeart();
    w.seconds(0.5);
    ASSERT_GE(bubbles(), 1);
    SceneObject* bubble = nullptr;
    for (SceneObject* o : w.game().sceneOrder())
        if (o->name() == "Bubble") bubble = o;
    ASSERT_NE(bubble, nullptr);
    const Ref<SceneObject> popped = bubble->ref();
    w.game().system<SoundSystem>().clearRecords();
    pointer.tap(boxOf(popped));
    EXPECT_EQ(timesPlayed(w, "Bloop"), 1);
    expectNear(m->HitEffect->position(), popped->position(), 0.05f);
    w.seconds(0.6);
    EXPECT_FALSE(popped);
}

// The heart's button counts with a threshold of five, not four.
TEST_F(CareBench, TheHeartButtonPaysAtFive) {
    struct Case {
        int before;
        int after;
        int coins;
    };
    const Case cases[] = {{3, 4, 0}, {4, 0, 5}};
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        m->coinsCounter = c.before;
        tapTile(w, pointer, "HeartTile");
        EXPECT_EQ(m->coinsCounter, c.after);
        w.seconds(1.6);
        total += c.coins;
        EXPECT_EQ(w.settings().readInt("TotalCoins"), total);
    }
}

// ---- plant --------------------------------------------------------------------

// The can tips over the plant for 5 s, goes back to its slot and pays, every
// time; the plant grows only at the first watering.
TEST_F(CareBench, WateringThePlantGrowsItAndPaysEveryTime) {
    SceneObject& group = m->Plant->parent().get();
    EXPECT_FALSE(group.shown());
    const Ref<SceneObject> can = m->waterCatle;
    pointer.press(boxOf(can));
    EXPECT_TRUE(group.shown());
    EXPECT_TRUE(m->sb->scrollVertical);  // the plant's set-up unlocks the list again
    pointer.release();
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-1.91f, -0.24f, 0.0f));

    int total = 0;
    Vec3 grown{0.0f};
    for (int watering = 1; watering <= 2; ++watering) {
        SCOPED_TRACE(watering);
        const double touched = dragUntil(pointer, boxOf(can), boxOf(m->Plant), [&] { return m->isPlant; });
        ASSERT_GE(touched, 0.0);
        EXPECT_FALSE(can->find<HitBox>()->enabled());
        EXPECT_FALSE(m->sb->scrollVertical);
        pointer.release();  // it stays where it hangs
        secondsSince(touched, 1.0);
        expectNear(can->position(), m->Plant->localPosition() + Vec3(3.0f, 1.3f, 0.0f));
        expectNear(can->localScale(), Vec3(1.0f));
        EXPECT_NEAR(can->rotation().z, 30.0f, 0.01f);
        EXPECT_TRUE(can->childAt(0)->shown());
        EXPECT_TRUE(m->Plant->find<ScaleHelper2>()->enabled());
        secondsSince(touched, 6.0);
        EXPECT_FALSE(can->childAt(0)->shownSelf());
        EXPECT_TRUE(m->sb->scrollVertical);
        secondsSince(touched, 7.05);
        expectNear(can->localPosition(), Vec3(0.0f));
        expectNear(can->localScale(), Vec3(0.3f));
        EXPECT_TRUE(m->isPlant);
        secondsSince(touched, 7.1);
        EXPECT_FALSE(m->isPlant);
        w.seconds(1.6);
        total += 5;
        EXPECT_EQ(w.settings().readInt("TotalCoins"), total);
        if (watering == 1) grown = m->Plant->localScale();
        else expectNear(m->Plant->localScale(), grown);
    }
    expectNear(grown, Vec3(1.55f, 1.55f, 1.0f));
    expectNoFault(w);
}

// ---- mud house ----------------------------------------------------------------

// The whole mud house, played with the pointer: mud, water, digging, a house
// chosen and its three parts rubbed in. With frames of one physics step each,
// every frame on the mud is one call (the first contact two: its begin and stay).
TEST_F(CareBench, TheMudHouseFromMudToTheThirdPart) {
    scrollListToEnd(w, pointer);
    tapTile(w, pointer, "HouseTile");
    EXPECT_FALSE(m->housButton->clickable);
    EXPECT_TRUE(m->HouseWorking->shown());
    w.seconds(0.6);
    expectNear(m->MudBucket->localPosition(), Vec3(3.24f, -2.35f, 0.0f));
    expectNear(pet->localPosition(), Vec3(3.2f, -1.62f, 0.0f));

    const double poured = dragUntil(pointer, boxOf(m->MudBucket), mudSpot(), [&] { return !m->FirstMudHand->shownSelf(); });
    ASSERT_GE(poured, 0.0);
    EXPECT_TRUE(m->MudBucket->find<MakingDrag>()->isStop);
    pointer.release();
    secondsSince(poured, 1.05);
    EXPECT_TRUE(m->MudBucket->childAt(0)->shown());
    secondsSince(poured, 6.05);
    expectNear(m->mudLayer->localScale(), Vec3(1.0f));
    EXPECT_FALSE(m->MudBucket->childAt(0)->shownSelf());
    secondsSince(poured, 6.5);
    expectNear(m->WaterBucket->localPosition(), Vec3(3.24f, -2.35f, 0.0f));
    expectNear(m->MudBucket->localPosition(), Vec3(0.0f, -8.0f, 0.0f));

    const double watered = dragUntil(pointer, boxOf(m->WaterBucket), mudSpot(), [&] { return m->WaterBucket->childAt(0)->shownSelf(); });
    ASSERT_GE(watered, 0.0);
    pointer.release();
    secondsSince(watered, 4.05);
    EXPECT_FALSE(m->WaterBucket->childAt(0)->shownSelf());
    secondsSince(watered, 5.5);
    expectNear(m->Digger->localPosition(), Vec3(3.24f, -2.35f, 0.0f));

    // Digging, lifted once half-way: the shaking stops off the mud.
    PointerDriver steps(w, 0.02);
    Tweener& tweens = w.game().system<Tweener>();
    dragAndHold(steps, boxOf(m->Digger), mudSpot(), 40);
    EXPECT_TRUE(m->sl->object().shown());
    EXPECT_GT(tweens.tweenCount(m->mudLayer), 0);
    steps.moveTo(Vec2(4.5f, -3.5f));
    steps.hold();
    EXPECT_EQ(tweens.tweenCount(m->mudLayer), 0);
    const float lifted = m->sl->value();
    steps.hold(10);
    EXPECT_FLOAT_EQ(m->sl->value(), lifted);
    steps.moveTo(mudSpot());
    float before = m->sl->value();
    int frames = 0;
    while (!m->HouseGrid->shownSelf() && frames < 200) {
        before = m->sl->value();
        steps.hold();
        ++frames;
    }
    ASSERT_TRUE(m->HouseGrid->shownSelf());
    EXPECT_LT(before, 0.98f);
    EXPECT_EQ(std::lround(m->sl->value() / 0.008f), 123);
    EXPECT_FALSE(m->sl->object().shownSelf());
    EXPECT_FALSE(m->Digger->find<HitBox>()->enabled());
    steps.release();
    w.seconds(0.6);
    expectNear(m->Digger->localPosition(), Vec3(0.0f, -6.0f, 0.0f));
    expectNear(m->HouseGrid->localPosition(), m->HouseGridPos->localPosition());

    // A house chosen: the tool comes in and waits off the mud.
    const Ref<SceneObject> button = w.get("HouseButtons").childAt(1);
    const Vec3 common = button->localScale();
    pointer.tap(widgetAt(button));
    expectNear(button->localScale(), common + Vec3(0.1f));
    EXPECT_EQ(m->currentHouse, 1);
    EXPECT_TRUE(m->Housees.at(1)->shown());
    EXPECT_FALSE(m->Housees.at(0)->shownSelf());
    EXPECT_TRUE(m->secondHand->shown());
    w.seconds(1.0);
    expectNear(m->tool->localPosition(), Vec3(0.0f, -3.0f, 0.0f));
    EXPECT_EQ(m->sl->value(), 0.0f);

    // Each part takes 50 calls while the mud fades; the first contact is two.
    const Ref<SceneObject> house = m->Housees.at(1);
    dragAndHold(steps, boxOf(m->tool), mudSpot());
    int calls = 0;
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        while (m->childNumber == part && !(part == 2 && m->housButton->clickable)) {
            steps.hold();
            ASSERT_LT(++calls, 400);
        }
        EXPECT_FLOAT_EQ(alphaOf(house->childAt(part)), 1.0f);
        if (part < 2) {
            EXPECT_EQ(alphaOf(house->childAt(part + 1)), 0.0f);
        }
        EXPECT_EQ(m->sl->value(), 0.0f);
    }
    EXPECT_EQ(m->childNumber, 0);
    EXPECT_TRUE(m->housButton->clickable);
    EXPECT_FALSE(m->secondHand->shownSelf());
    // Mud gone, and not below nothing.
    EXPECT_EQ(alphaOf(m->mudLayer), 0.0f);

    // The finished house is not built again.
    w.game().system<SoundSystem>().clearRecords();
    steps.hold(120);
    EXPECT_EQ(timesPlayed(w, "Fanfare"), 0);
    EXPECT_FLOAT_EQ(alphaOf(house->childAt(0)), 1.0f);
    steps.release();

    // Another house: the mud is back and its parts start again.
    pointer.tap(widgetAt(w.get("HouseButtons").childAt(2)));
    EXPECT_EQ(alphaOf(m->mudLayer), 1.0f);
    EXPECT_TRUE(m->Housees.at(2)->shown());
    EXPECT_FALSE(house->shownSelf());
    for (int part = 0; part < 3; ++part) EXPECT_EQ(alphaOf(m->Housees.at(2)->childAt(part)), 0.0f);
    w.seconds(0.6);
    dragAndHold(steps, boxOf(m->tool), mudSpot(), 60);
    EXPECT_EQ(m->childNumber, 1);
    steps.release();
    expectNoFault(w);
}

// 50 calls a part: 49 additions of 0.02 stay below 0.98.
TEST_F(CareBench, APartTakesFiftyCallsAndTheDiggingOneHundredTwentyThree) {
    scrollListToEnd(w, pointer);
    tapTile(w, pointer, "HouseTile");
    int calls = 0;
    while (!m->HouseGrid->shownSelf()) {
        m->DiggerCollider();
        ASSERT_LT(++calls, 500);
    }
    EXPECT_EQ(calls, 123);
    w.seconds(0.6);
    pointer.tap(widgetAt(w.get("HouseButtons").childAt(0)));
    ASSERT_EQ(m->sl->value(), 0.0f);
    for (int part = 0; part < 3; ++part) {
        calls = 0;
        while (m->childNumber == part && !(part == 2 && m->housButton->clickable)) {
            m->ShowHouse();
            ++calls;
        }
        EXPECT_EQ(calls, 50) << part;
    }
}

// Leaving the mud house while the mud pours ends its timed steps: nothing
// celebrates in the next activity and the water bucket stays put.
TEST_F(CareBench, LeavingWhileTheMudPoursEndsIt) {
    scrollListToEnd(w, pointer);
    tapTile(w, pointer, "HouseTile");
    w.seconds(0.6);
    dragAndHold(pointer, boxOf(m->MudBucket), mudSpot());
    pointer.release();
    w.seconds(2.0);
    w.game().system<SoundSystem>().clearRecords();
    tapTile(w, pointer, "SpringTile");
    EXPECT_FALSE(m->HouseWorking->shownSelf());
    w.seconds(6.0);
    EXPECT_EQ(timesPlayed(w, "Fanfare"), 0);
    EXPECT_FALSE(m->fullScreeenEffect->playing());
    expectNear(m->WaterBucket->position(), Vec3(2.82f, -5.53f, 0.0f));
    // Coming back starts the house again from the mud bucket.
    scrollListToEnd(w, pointer);
    tapTile(w, pointer, "HouseTile");
    w.seconds(0.6);
    expectNear(m->MudBucket->localPosition(), Vec3(3.24f, -2.35f, 0.0f));
    EXPECT_TRUE(m->MudBucket->find<HitBox>()->enabled());
    expectNoFault(w);
}

}  // namespace
