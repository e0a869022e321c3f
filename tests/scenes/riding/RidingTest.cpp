#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/riding/HorseChange.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/Rotate.h"
#include "tests/scenes/riding/RidingPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kEndX = 232.0f;
constexpr float kNear = 1e-3f;

struct Ride {
    TestWorld w;
    PointerDriver pointer{w};
    RidingPlay play{w, pointer};
    explicit Ride(int mode = -1, int horse = 0) {
        if (mode >= 0) w.settings().writeInt("Mode", mode);
        if (horse != 0) w.settings().writeInt("CurrentHorse", horse);
        RidingPlay::open(w);
    }
    HorseController& c() { return play.controller(); }
};

std::vector<bool> backgroundsShown(HorseController& c) {
    std::vector<bool> shown;
    for (const auto& b : c.BackGrounds) shown.push_back(b->shownSelf());
    return shown;
}

// "Mode" picks the background; one that has none behind it shows the first.
TEST(Riding, TheStoredModeShowsItsBackgroundAndAnOutOfRangeOneTheFirst) {
    struct Row {
        int stored;  // -1: never written
        std::vector<bool> shown;
        bool noted;
    };
    const Row rows[] = {{-1, {true, false, false}, false}, {1, {false, true, false}, false},
                        {2, {false, false, true}, false}, {3, {true, false, false}, true},
                        {-4, {true, false, false}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        TestWorld w;
        if (row.stored != -1) w.settings().writeInt("Mode", row.stored);
        RidingPlay::open(w);
        PointerDriver pointer(w);
        RidingPlay play(w, pointer);
        EXPECT_EQ(backgroundsShown(play.controller()), row.shown);
        EXPECT_EQ(w.log().containsPart("HorseController: no background"), row.noted);
        expectNoFault(w);
    }
}

// Run drives at ten units a second along the road and sets the horse going;
// stop stands it all still; back drives the other way.
TEST(Riding, RunStopAndBackDriveTheCartOnItsBody) {
    Ride r;
    HorseController& c = r.c();
    EXPECT_FALSE(c.isRunning);
    ASSERT_TRUE(c.rb);
    EXPECT_EQ(&c.rb.get(), &r.play.body());
    EXPECT_NEAR(r.play.at().y, kOnTheRoad, kRestSlack);

    r.play.run();
    EXPECT_TRUE(c.isRunning);
    EXPECT_EQ(c.speed, 10.0f);
    EXPECT_TRUE(c.anim->enabled());
    EXPECT_TRUE(c.horse->find<ScaleHelper2>()->enabled());
    EXPECT_TRUE(c.horse->childAt(0)->find<RotateHelper>()->enabled());
    for (const auto& tyre : c.Tyres) EXPECT_TRUE(tyre->find<Rotate>()->enabled());
    EXPECT_TRUE(c.horseSound->playing());
    r.w.step(10);
    const Vec3 from = r.play.at();
    r.w.seconds(1.0);
    EXPECT_NEAR(r.play.at().x - from.x, kDriveSpeed, 0.01f);
    EXPECT_NEAR(r.play.at().y, from.y, kNear);

    r.play.stop();
    EXPECT_FALSE(c.isRunning);
    EXPECT_EQ(c.speed, 0.0f);
    EXPECT_FALSE(c.anim->enabled());
    EXPECT_FALSE(c.horse->find<ScaleHelper2>()->enabled());
    EXPECT_FALSE(c.horse->childAt(0)->find<RotateHelper>()->enabled());
    EXPECT_EQ(c.horse->childAt(0)->localRotation(), Vec3(0.0f));
    for (const auto& tyre : c.Tyres) EXPECT_FALSE(tyre->find<Rotate>()->enabled());
    EXPECT_FALSE(c.horseSound->playing());
    const float stood = r.play.at().x;
    r.w.seconds(1.0);
    EXPECT_EQ(r.play.at().x, stood);

    r.play.back();
    EXPECT_EQ(c.speed, -10.0f);
    EXPECT_TRUE(c.anim->enabled());
    EXPECT_FALSE(c.horseSound->playing());  // backing up is quiet
    r.w.step(10);
    const float backFrom = r.play.at().x;
    r.w.seconds(0.5);
    EXPECT_NEAR(r.play.at().x - backFrom, -0.5f * kDriveSpeed, 0.01f);
    expectNoFault(r.w);
}

// The jump, stepping the real body: gravity off for the 0.5 s rise, the cart
// hangs until 0.6 s, then falls at five times gravity and lands where the
// rise took it; the drive is over and the tilt is gone.
TEST(Riding, AJumpRisesWithGravityOffFallsAtFiveTimesAndLandsLevelWithTheDriveOver) {
    Ride r;
    HorseController& c = r.c();
    r.play.run();
    r.w.seconds(0.5);
    r.w.log().clear();
    r.play.jump();  // the tap's frame: the jump starts in it
    EXPECT_EQ(c.rb->gravityFactor, 0.0f);
    EXPECT_FALSE(c.isRunning);
    EXPECT_FALSE(c.JumpButton->clickable);
    EXPECT_EQ(timesPlayed(r.w, "Jump"), 1);
    const Vec3 jumpedFrom = r.play.at();
    // The tap's release frame already ran; the rise goes straight up and over.
    float lastY = r.play.at().y;
    for (int frame = 0; frame < 28; ++frame) {
        r.w.step();
        EXPECT_GE(r.play.at().y, lastY);
        lastY = r.play.at().y;
    }
    r.w.step(2);
    expectNear(r.play.at(), jumpedFrom + Vec3(3.0f, 3.0f, 0.0f));
    EXPECT_NEAR(r.play.cart()->rotation().z, -3.0f, kNear);
    // Hanging: gravity is still off until 0.6 s.
    r.w.step(3);
    EXPECT_NEAR(r.play.at().y, jumpedFrom.y + 3.0f, kNear);
    EXPECT_EQ(c.rb->gravityFactor, 0.0f);
    r.w.step(4);
    EXPECT_EQ(c.rb->gravityFactor, 5.0f);
    EXPECT_TRUE(c.JumpButton->clickable);
    // Falling straight down at 5 g from 3 units up takes about 0.35 s.
    r.w.step(2);
    const float fallFrom = r.play.at().y;
    r.w.step(6);
    EXPECT_LT(r.play.at().y, fallFrom - 0.2f);
    EXPECT_EQ(r.play.at().x, jumpedFrom.x + 3.0f);
    r.w.seconds(0.5);
    EXPECT_NEAR(r.play.at().y, kOnTheRoad, kRestSlack);
    EXPECT_NEAR(r.play.cart()->rotation().z, 0.0f, kNear);

    // Landed, the cart stands until Run, and then drives along the road.
    const Vec3 landed = r.play.at();
    r.w.seconds(1.0);
    EXPECT_EQ(r.play.at().x, landed.x);
    EXPECT_NEAR(r.play.at().y, landed.y, kNear);
    r.play.run();
    r.w.seconds(1.0);
    EXPECT_NEAR(r.play.at().y, landed.y, kNear);
    EXPECT_GT(r.play.at().x, landed.x + 9.0f);
    expectNoFault(r.w);
}

// The button is locked for 0.6 s after a jump; the space key is not.
TEST(Riding, SpaceJumpsAgainWhileTheButtonIsLocked) {
    Ride r;
    HorseController& c = r.c();
    r.w.step(5);
    const Vec3 from = r.play.at();
    r.play.jump();
    r.w.seconds(0.2);
    ASSERT_FALSE(c.JumpButton->clickable);
    r.play.jump();  // locked: nothing
    EXPECT_EQ(timesPlayed(r.w, "Jump"), 1);
    const Vec3 second = r.play.at();
    r.pointer.key(Key::Space);
    EXPECT_EQ(timesPlayed(r.w, "Jump"), 2);
    EXPECT_EQ(c.rb->gravityFactor, 0.0f);
    r.w.step(30);
    // The second rise goes on from where the cart was when space went down.
    expectNear(r.play.at(), second + Vec3(3.0f, 3.0f, 0.0f));
    EXPECT_GT(r.play.at().y, from.y + 4.0f);
    r.w.seconds(1.5);
    EXPECT_NEAR(r.play.at().y, kOnTheRoad, kRestSlack);
    EXPECT_TRUE(c.JumpButton->clickable);
    EXPECT_EQ(c.rb->gravityFactor, 5.0f);
    expectNoFault(r.w);
}

// Every coin touched flies off, counts 4 and sounds; the label counts to 300.
TEST(Riding, ACoinTouchedCountsFourAndFliesOff) {
    Ride r;
    CollectCoins& cc = r.play.coins();
    EXPECT_EQ(cc.CoinsText->text, "0/300");
    const Ref<SceneObject> first = r.w.object("Coin");
    ASSERT_TRUE(first);
    const Vec3 coinAt = first->position();
    r.play.driveTo(coinAt.x - 2.5f);
    r.w.step(3);
    r.play.stop();
    EXPECT_EQ(cc.tempInt, 4);
    EXPECT_EQ(cc.CoinsText->text, "4/300");
    EXPECT_EQ(timesPlayed(r.w, "Coin"), 1);
    r.w.seconds(0.5);
    ASSERT_TRUE(first);
    EXPECT_LT(first->position().x, coinAt.x - 9.0f);
    EXPECT_GT(first->position().y, coinAt.y + 9.0f);
    r.w.seconds(0.3);
    EXPECT_FALSE(first);
    expectNoFault(r.w);
}

// 75 coins make 300 and win; 74 make 296 and lose. The last coin is a real one.
TEST(Riding, SeventyFiveCoinsWinAndSeventyFourLose) {
    for (const int coins : {74, 75}) {
        SCOPED_TRACE(coins);
        Ride r;
        CollectCoins& cc = r.play.coins();
        cc.tempInt = 4 * (coins - 1);
        const Ref<SceneObject> last = r.w.object("Coin");
        r.play.driveTo(last->position().x - 2.5f);
        r.w.step(3);
        EXPECT_EQ(cc.tempInt, 4 * coins);
        EXPECT_EQ(cc.CoinsText->text, std::to_string(4 * coins) + "/300");
        r.play.stop();
        // Past every coin, to just before the finish.
        r.play.placeAt(kEndX - 8.0f);
        const int counted = cc.tempInt;
        r.play.driveTo(kEndX - 3.6f);
        r.w.seconds(0.5);
        EXPECT_EQ(cc.tempInt, counted);
        EXPECT_EQ(cc.win->shownSelf(), coins == 75);
        EXPECT_EQ(cc.lose->shownSelf(), coins == 74);
        EXPECT_NEAR(cc.statusSlider->value(), 1.0f, 0.05f);
        expectNoFault(r.w);
    }
}

// Counts what the cart's scripts hear from the end.
class EndEar : public ObjectScript {
public:
    int bumps = 0;
    int triggers = 0;
    static void describe(ClassBuilder<EndEar>&) {}
    void onBump(Ref<SceneObject> other) override { bumps += other->name() == "end"; }
    void onOverlapBegin(Ref<SceneObject> other) override { triggers += other->name() == "end"; }
};
CAREDAY_REGISTER(EndEar);

// The trigger and the bump both show the result; pushing on against the end
// bumps once; meeting it again shows the result the count has now, alone.
TEST(Riding, TheEndIsMetByTriggerAndByBumpOnceEachAndAgainAfterBackingOff) {
    Ride r;
    CollectCoins& cc = r.play.coins();
    EndEar& ear = r.play.cart()->add<EndEar>();
    r.play.placeAt(kEndX - 8.0f);
    r.play.driveTo(kEndX - 3.6f);
    EXPECT_EQ(ear.triggers, 1);
    EXPECT_EQ(ear.bumps, 0);
    EXPECT_TRUE(cc.lose->shownSelf());
    cc.lose->setShown(false);
    r.w.seconds(1.0);  // still driving: the wall holds the cart
    EXPECT_EQ(ear.bumps, 1);
    EXPECT_TRUE(cc.lose->shownSelf());  // shown again by the bump
    EXPECT_TRUE(r.c().isRunning);
    EXPECT_NEAR(r.play.at().x + 2.6f, kEndX - 0.2f, kRestSlack);

    r.play.back();
    r.w.seconds(0.5);
    cc.tempInt = 300;
    r.play.run();
    r.w.seconds(1.0);
    EXPECT_EQ(ear.triggers, 2);
    EXPECT_EQ(ear.bumps, 2);
    EXPECT_TRUE(cc.win->shownSelf());
    EXPECT_FALSE(cc.lose->shownSelf());
    expectNoFault(r.w);
}

TEST(Riding, TheProgressBarFollowsTheWayToTheEnd) {
    Ride r;
    CollectCoins& cc = r.play.coins();
    EXPECT_NEAR(cc.distance, kEndX, 0.01f);
    EXPECT_NEAR(cc.statusSlider->value(), 0.0f, 1e-4f);
    r.play.placeAt(kEndX / 2.0f);
    EXPECT_NEAR(cc.statusSlider->value(), 0.5f, 0.01f);
}

// A cart that starts at the end has nothing left to go: the bar is full.
TEST(Riding, StartingAtTheEndTheBarIsFull) {
    TestWorld w;
    w.codeScenes().add("AtTheEnd", [](Game& g) {
        auto cart = g.create("cart");
        auto bar = g.create("bar");
        bar->add<UiSlider>();
        CollectCoins& cc = cart->add<CollectCoins>();
        cc.end = cart;
        cc.statusSlider = bar->find<UiSlider>();
    });
    w.open("AtTheEnd");
    w.step(3);
    EXPECT_EQ(w.get("bar").find<UiSlider>()->value(), 1.0f);
    expectNoFault(w);
}

// Skin 0 keeps the rig's pictures; 3 dresses it in the third of every list;
// a number some list lacks keeps the rig's pictures too.
TEST(Riding, TheStoredHorseDressesTheRig) {
    auto pictures = [](TestWorld& w) {
        std::vector<std::string> names;
        const Ref<SceneObject> rig = w.get("Horse").ref();
        for (const auto& row : HorseChange::kParts) {
            Ref<SceneObject> part = rig;
            for (std::size_t i = 0; i < row.depth; ++i) part = part->childAt(row.path.at(i));
            names.push_back(part->find<PictureView>()->picture.name());
        }
        return names;
    };
    Ride keep;
    const auto rig = pictures(keep.w);
    EXPECT_EQ(rig.at(0), "PonyBody2");
    for (const int stored : {7, -2}) {
        SCOPED_TRACE(stored);
        Ride odd(-1, stored);
        EXPECT_EQ(pictures(odd.w), rig);
        EXPECT_TRUE(odd.w.log().containsPart("HorseChange: no horse " + std::to_string(stored)));
        expectNoFault(odd.w);
    }
    Ride third(-1, 3);
    const HorseChange& change = third.w.get("Horse").find<HorseChange>().get();
    EXPECT_EQ(change.CurrentHorse, 2);
    const auto dressed = pictures(third.w);
    std::size_t i = 0;
    for (const auto& row : HorseChange::kParts) EXPECT_EQ(dressed.at(i++), (change.*row.pictures).at(2).name());
    EXPECT_EQ(dressed.at(0), "PonyBody2");
    EXPECT_EQ(dressed.at(1), "PonyFace2");
    expectNoFault(third.w);
}

// The panels' buttons and the mode buttons' handler.
TEST(Riding, TheButtonsLeadBackToThePlaygroundHomeAndAgain) {
    Ride r;
    r.play.coins().win->setShown(true);
    r.play.tapOn("Win", "PlayGroundButton");
    r.w.step();
    EXPECT_EQ(r.w.sceneName(), "PlayGround");

    Ride home;
    home.play.tap("HomeButton");
    home.w.step();
    EXPECT_EQ(home.w.sceneName(), "selection");

    // Replay starts the count again.
    Ride again;
    again.play.coins().tempInt = 40;
    again.play.coins().lose->setShown(true);
    again.play.tapOn("Lose", "ReplayButton");
    again.w.step(2);
    EXPECT_EQ(again.w.sceneName(), "Riding");
    EXPECT_EQ(again.play.coins().tempInt, 0);
    EXPECT_FALSE(again.play.coins().lose->shownSelf());

    // A mode button is named by its background; a name that is no number
    // stores nothing and loads nothing.
    Ride mode;
    auto pressAndSelect = [&](const std::string& name) {
        Ref<SceneObject> pressed = mode.w.game().create(name);
        mode.w.game().system<UiSelection>().pressed = pressed;
        mode.w.log().clear();
        mode.c().SelectMode();
    };
    pressAndSelect("2");
    mode.w.step();
    EXPECT_EQ(mode.w.settings().readInt("Mode"), 2);
    EXPECT_TRUE(mode.c().BackGrounds.at(2)->shownSelf());
    mode.w.game().guard(nullptr, "SelectMode", [&] { pressAndSelect("Two"); });
    mode.w.step();
    EXPECT_EQ(mode.w.settings().readInt("Mode"), 2);
    EXPECT_EQ(mode.w.game().scenes().pending(), "");
}

}  // namespace
