/*
 * Drives four stage activities (rope, music, piano, spring) by tapping their list tiles and
 * controls, then steps frames of 1/60 s and compares the pet, the sounds and the counters with
 * fixed values. The tests share a bench that has already gone through the pet choice, so each
 * begins with the second kitten on the stage. The usual path is to tap a tile, wait for the pet to
 * walk in, tap the start control, watch some frames, then stop or pick another tile. That wait
 * matters because most expected poses are the ones reached at the end of a walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// The playground with the second kitten chosen: the one every activity moves.
class MovesBench : public ::testing::Test {
protected:
    // The order matters: choosing a pet loads the scene again, so the manager, the pet and its
    // parent are looked up only afterwards. Taken earlier, they would belong to the scene that the
    // reload replaced.
    void SetUp() override {
        openPlayground(w);
        choosePet(w, pointer, 2);
        m = &play();
        pet = m->kitty2;
        home = pet->parent();
    }
    void tapControl(const Ref<SceneObject>& controls, int child) { pointer.tap(widgetAt(controls->childAt(child))); }
    // Looked up on each call, on the pet's first child rather than on the pet itself.
    MotionMachine& rig() { return pet->childAt(0)->find<MotionMachine>().get(); }
    // Counts the manager's running "Jumping" routines. Despite that name, it is the music tests
    // that use it, to prove that a dance has one chain at most and none after a stop.
    int chains() { return w.game().system<Scheduler>().running(*m, "Jumping"); }
    SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

    // Must stay declared before the pointer, whose initialiser uses it: members are built in
    // declaration order.
    TestWorld w;
    PointerDriver pointer{w};
    PlayManager* m = nullptr;
    Ref<SceneObject> pet;
    // The pet's parent before any activity has moved it; the spring tests compare against it once
    // the pet has been handed back.
    Ref<SceneObject> home;
};

// Child positions within the rope, music and spring controls; the piano has its own stop button,
// found by name.
constexpr int kStart = 0;
constexpr int kStop = 1;

// ---- rope ---------------------------------------------------------------------

TEST_F(MovesBench, TheRopeTurnsWhileThePetHopsUntilStopped) {
    tapTile(w, pointer, "RopeTile");
    EXPECT_TRUE(m->rope->shown());
    EXPECT_TRUE(m->ropeButton->shown());
    EXPECT_TRUE(m->isRope);
    // Longer than the 0.6 s used for the other activities, because the rope sends the pet to its
    // place twice.
    w.seconds(1.1);
    expectNear(pet->localPosition(), Vec3(-0.41f, 0.3f, 0.0f));
    expectNear(pet->localScale(), Vec3(1.2f));
    // The other kitten stays out of view.
    expectNear(m->kitty1->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    MotionMachine& turn = m->rope->find<MotionMachine>().get();
    EXPECT_FALSE(turn.enabled());

    tapControl(m->ropeButton, kStart);
    EXPECT_TRUE(m->isJumping);
    EXPECT_FALSE(m->ropeButton->childAt(kStart)->shownSelf());
    EXPECT_TRUE(turn.enabled());
    EXPECT_TRUE(bank().JumpSound->playing());
    EXPECT_EQ(m->coinsCounter, 1);
    // Up in 0.2 s, down in 0.2 s, again and again.
    for (int hop = 0; hop < 3; ++hop) {
        // Twelve frames are 0.2 s, half a hop, so the checks fall exactly on the top (1.2) and on
        // the ground (0.3). Any drift in the rhythm would add up over the three hops and miss
        // them.
        w.step(12);
        EXPECT_NEAR(pet->localPosition().y, 1.2f, kNear);
        w.step(12);
        EXPECT_NEAR(pet->localPosition().y, 0.3f, kNear);
    }
    // Six frames put the stop in the middle of a rise, so the pet has to be brought down from the
    // air. The second check, 0.5 s after the first, shows that no further hop follows.
    w.step(6);
    tapControl(m->ropeButton, kStop);
    EXPECT_FALSE(m->isJumping);
    EXPECT_FALSE(turn.enabled());
    EXPECT_FALSE(bank().JumpSound->playing());
    EXPECT_TRUE(m->ropeButton->childAt(kStart)->shownSelf());
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-0.41f, 0.3f, 0.0f));
    w.seconds(0.5);
    expectNear(pet->localPosition(), Vec3(-0.41f, 0.3f, 0.0f));
    expectNoFault(w);
}

// The rope's second walk to the same place would end a hop begun right away.
TEST_F(MovesBench, AHopStartedWhileThePetWalksInGoesOn) {
    tapTile(w, pointer, "RopeTile");
    // Ten frames are about 0.17 s, so the pet is still on its way when the hop begins.
    w.step(10);
    tapControl(m->ropeButton, kStart);
    w.seconds(1.0);
    float highest = -100.0f;
    float lowest = 100.0f;
    // Thirty frames are 0.5 s, more than one full hop of 0.4 s, so both the top and the bottom are
    // seen wherever in the hop the loop starts.
    for (int i = 0; i < 30; ++i) {
        w.step();
        highest = std::max(highest, pet->localPosition().y);
        lowest = std::min(lowest, pet->localPosition().y);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, 0.4f);
}

// Rope, music and spring each count towards the shared reward.
TEST_F(MovesBench, EachStartCountsTowardsTheReward) {
    struct Case {
        const char* tile;
        // A pointer to a data member, so that one loop can reach a different control object of the
        // manager for each case.
        Ref<SceneObject> PlayManager::*controls;
    };
    const Case cases[] = {{"RopeTile", &PlayManager::ropeButton},
                          {"MusicTile", &PlayManager::MusicButton},
                          {"SpringTile", &PlayManager::springButton}};
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        tapTile(w, pointer, c.tile);
        w.seconds(0.6);
        // With the counter set to 3, the next start is the fourth: it wraps to 0 at once and pays
        // 5 coins. The stored total is read only after 1.6 s, and grows 5, 10, 15 over the three
        // cases.
        m->coinsCounter = 3;
        tapControl(m->*c.controls, kStart);
        EXPECT_EQ(m->coinsCounter, 0);
        w.seconds(1.6);
        total += 5;
        EXPECT_EQ(w.settings().readInt("TotalCoins"), total);
        tapControl(m->*c.controls, kStop);
        w.seconds(0.6);
    }
    expectNoFault(w);
}

// ---- music --------------------------------------------------------------------

// The legs go up 2 s after the start and every 3 s after that, one chain at a
// time, and the stop puts the pace back.
TEST_F(MovesBench, TheMusicLiftsTheLegsEveryThreeSecondsAndTheStopRestoresThePace) {
    tapTile(w, pointer, "MusicTile");
    EXPECT_TRUE(m->MusicPlayer->shown());
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-2.0f, 1.16f, 0.0f));
    const float pace = rig().speed;

    tapControl(m->MusicButton, kStart);
    EXPECT_TRUE(bank().MusicSound->playing());
    EXPECT_TRUE(m->MusicEffect->shown());
    EXPECT_FLOAT_EQ(rig().speed, pace * 4.0f);
    EXPECT_EQ(chains(), 1);

    std::vector<double> legsUp;
    // Keeps the previous frame's state, so that a lift is counted when the state is entered and
    // not on each frame it lasts.
    std::string last = rig().state();
    const double start = w.game().time().time;
    // Nine seconds take in the lifts at 2, 5 and 8 s and end before the one due at 11 s.
    for (int frame = 0; frame < 9 * kSecond; ++frame) {
        w.step();
        if (rig().state() == "LegsUp" && last != "LegsUp") legsUp.push_back(w.game().time().time - start);
        last = rig().state();
        EXPECT_LE(chains(), 1);
    }
    ASSERT_EQ(legsUp.size(), 3u);
    EXPECT_NEAR(legsUp[0], 2.0, 0.05);
    EXPECT_NEAR(legsUp[1], 5.0, 0.05);
    EXPECT_NEAR(legsUp[2], 8.0, 0.05);

    tapControl(m->MusicButton, kStop);
    EXPECT_EQ(chains(), 0);
    EXPECT_FALSE(bank().MusicSound->playing());
    EXPECT_FALSE(m->MusicEffect->shownSelf());
    EXPECT_FLOAT_EQ(rig().speed, pace);
    w.seconds(0.3);
    expectNear(pet->localScale(), Vec3(1.16f));
    expectNear(pet->localRotation(), Vec3(0.0f));
    // The stop came about 9 s after the start, so a surviving chain would lift the legs some 2 s
    // later. These 3 s, with the 0.3 s before them, cover that moment.
    w.seconds(3.0);
    EXPECT_NE(rig().state(), "LegsUp");
    expectNoFault(w);
}

// The stop falls between the first lift at 2 s and the second, due at 5 s. The 6 s watched
// afterwards would reveal a chain that outlived it.
TEST_F(MovesBench, AStopAtFourSecondsLiftsTheLegsOnce) {
    tapTile(w, pointer, "MusicTile");
    w.seconds(0.6);
    tapControl(m->MusicButton, kStart);
    int lifts = 0;
    std::string last = rig().state();
    // The last state is shared by both calls, so legs still up when the stop is tapped are not
    // counted again.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            w.step();
            if (rig().state() == "LegsUp" && last != "LegsUp") ++lifts;
            last = rig().state();
        }
    };
    watch(4 * kSecond - 2);
    tapControl(m->MusicButton, kStop);
    watch(6 * kSecond);
    EXPECT_EQ(lifts, 1);
}

// Two starts in a row: one chain, the pace raised once, the pulse from the
// size the dance began at; the stop brings the pace back.
TEST_F(MovesBench, TwoStartsSpeedThePetUpOnce) {
    tapTile(w, pointer, "MusicTile");
    w.seconds(0.6);
    const float pace = rig().speed;
    tapControl(m->MusicButton, kStart);
    w.seconds(1.05);
    tapControl(m->MusicButton, kStart);
    EXPECT_EQ(chains(), 1);
    // Raising the pace a second time would give 16 times the original instead of 4.
    EXPECT_FLOAT_EQ(rig().speed, pace * 4.0f);
    // Proves that the second tap was taken as a start; otherwise the single chain and the pace
    // would show nothing.
    EXPECT_EQ(m->coinsCounter, 2);
    float biggest = 0.0f;
    for (int i = 0; i < 2 * kSecond; ++i) {
        w.step();
        biggest = std::max(biggest, pet->localScale().x);
        EXPECT_LE(chains(), 1);
    }
    // The dance begins at a size of 1.16 and pulses up to 1.21. A second start that took the size
    // of that moment as its base could swell past this.
    EXPECT_NEAR(biggest, 1.21f, 2e-3f);
    tapControl(m->MusicButton, kStop);
    EXPECT_FLOAT_EQ(rig().speed, pace);
    // A stop without a start leaves the pace alone.
    tapControl(m->MusicButton, kStop);
    EXPECT_FLOAT_EQ(rig().speed, pace);
}

// Another activity ends the dance, the music and the hop.
TEST_F(MovesBench, ChoosingAnotherActivityEndsTheMusicAndTheHop) {
    tapTile(w, pointer, "MusicTile");
    w.seconds(0.6);
    const float pace = rig().speed;
    tapControl(m->MusicButton, kStart);
    // Past the first lift at 2 s, so the switch interrupts a dance that is well under way.
    w.seconds(2.5);
    tapTile(w, pointer, "RopeTile");
    EXPECT_FALSE(bank().MusicSound->playing());
    EXPECT_FALSE(m->MusicEffect->shownSelf());
    EXPECT_EQ(chains(), 0);
    EXPECT_FLOAT_EQ(rig().speed, pace);
    w.seconds(1.1);
    expectNear(pet->localPosition(), Vec3(-0.41f, 0.3f, 0.0f));
    expectNear(pet->localRotation(), Vec3(0.0f));

    tapControl(m->ropeButton, kStart);
    // Half a second is one hop of 0.4 s plus 0.1 s, so the pet is in the air when the piano is
    // chosen. A hop left running would pull it off the height checked below.
    w.seconds(0.5);
    tapTile(w, pointer, "PianoTile");
    EXPECT_FALSE(bank().JumpSound->playing());
    EXPECT_FALSE(m->isJumping);
    EXPECT_FALSE(m->rope->find<MotionMachine>()->enabled());
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-4.36f, -1.42f, 0.0f));
    expectNoFault(w);
}

// ---- piano --------------------------------------------------------------------

// The note is drawn at random whatever the key; the notes from 7 up silence
// the background music; only the pressed key glows.
TEST_F(MovesBench, PianoKeysPlayARandomNoteAndGlow) {
    tapTile(w, pointer, "PianoTile");
    EXPECT_TRUE(m->Piano->shown());
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-4.36f, -1.42f, 0.0f));
    expectNear(pet->localScale(), Vec3(0.41f));
    const Ref<SceneObject> keys = m->PianoButtonParent;
    bool quietSeen = false;
    bool loudSeen = false;
    std::vector<int> notesOfKey4;
    for (int round = 0; round < 3; ++round) {
        for (int key = 0; key < keys->childTotal(); ++key) {
            SCOPED_TRACE(key);
            // The activity's reset starts the background music again.
            tapTile(w, pointer, "PianoTile");
            ASSERT_TRUE(m->bgSound->playing());
            // Drops earlier sounds, so that the search below finds only the note of this tap.
            w.game().system<SoundSystem>().clearRecords();
            pointer.tap(widgetAt(keys->childAt(key)));
            int note = -1;
            // The note is the last character of the clip's name, so a name ending in 7 gives 7. It
            // stays -1 if no piano clip was played, which the next check catches.
            for (const std::string& clip : soundsPlayed(w.game()))
                if (clip.rfind("Piano", 0) == 0) note = clip.back() - '0';
            ASSERT_GE(note, 0);
            EXPECT_EQ(m->bgSound->playing(), note < 7) << note;
            (note < 7 ? quietSeen : loudSeen) = true;
            // One note is kept per round, three in all, for the comparison after the loops.
            if (key == 4) notesOfKey4.push_back(note);
            for (int other = 0; other < keys->childTotal(); ++other)
                EXPECT_FLOAT_EQ(keys->childAt(other)->find<UiPicture>()->colour.a, other == key ? 0.1f : 0.0f);
            EXPECT_TRUE(m->pianoParticles->playing());
        }
    }
    EXPECT_TRUE(quietSeen);
    EXPECT_TRUE(loudSeen);
    EXPECT_TRUE(m->isPiano);
    // One key, three notes drawn: the key does not choose.
    EXPECT_FALSE(notesOfKey4[0] == notesOfKey4[1] && notesOfKey4[1] == notesOfKey4[2]);

    // The pet sways between where it stands and x -3.
    tapTile(w, pointer, "PianoTile");
    w.seconds(0.6);
    pointer.tap(widgetAt(keys->childAt(3)));
    float left = 100.0f;
    float right = -100.0f;
    for (int i = 0; i < kSecond; ++i) {
        w.step();
        left = std::min(left, pet->localPosition().x);
        right = std::max(right, pet->localPosition().x);
    }
    // The sway runs from x -4.36 to -3, so these limits demand that the pet comes close to both
    // ends within the second watched.
    EXPECT_LT(left, -4.3f);
    EXPECT_GT(right, -3.05f);

    pointer.tap(widgetAt(w, "StopPiano"));
    EXPECT_FALSE(m->pianoParticles->playing());
    w.seconds(0.6);
    // The stop leaves the pet in a pose of its own, at the far end of the sway and slightly
    // tilted, not back where it walked in.
    expectNear(pet->localPosition(), Vec3(-3.0f, -1.15f, 0.0f));
    expectNear(pet->localScale(), Vec3(0.417f));
    expectNear(pet->localRotation(), Vec3(0.0f, 0.0f, 3.0f));
    expectNoFault(w);
}

// A key whose name is no number plays its note, untints every key and stops there.
TEST_F(MovesBench, AKeyWithoutANumberStopsAfterTheNote) {
    tapTile(w, pointer, "PianoTile");
    w.seconds(0.6);
    const Ref<SceneObject> keys = m->PianoButtonParent;
    // A good key goes first so that there is a tint to remove; without it the check that all keys
    // are clear would hold from the start. The particles are then stopped by hand, to show that
    // the unnumbered key does not start them again.
    pointer.tap(widgetAt(keys->childAt(2)));
    m->pianoParticles->stop();
    keys->childAt(5)->setName("Five");
    w.game().system<SoundSystem>().clearRecords();
    w.log().clear();
    pointer.tap(widgetAt(keys->childAt(5)));
    const std::vector<std::string> played = soundsPlayed(w.game());
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const std::string& c) { return c.rfind("Piano", 0) == 0; }), 1);
    for (int key = 0; key < keys->childTotal(); ++key) EXPECT_FLOAT_EQ(keys->childAt(key)->find<UiPicture>()->colour.a, 0.0f);
    EXPECT_FALSE(m->pianoParticles->playing());
    EXPECT_TRUE(w.log().containsPart("PlayManager")) << ::testing::PrintToString(w.log().lines());
}

// ---- spring -------------------------------------------------------------------

TEST_F(MovesBench, TheSpringCarriesThePetAndLetsItGoWhenLeft) {
    tapTile(w, pointer, "SpringTile");
    EXPECT_TRUE(m->spring->shown());
    EXPECT_TRUE(m->springButton->shown());
    // From here the pet's local position is measured from the spring's base, and so is its scale.
    EXPECT_EQ(pet->parent(), m->SpringBottom);
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(0.0f, 3.25f, 0.0f));

    ClipPlayer& glow = m->SpringBottom->find<ClipPlayer>().get();
    tapControl(m->springButton, kStart);
    EXPECT_TRUE(glow.enabled());
    float lowest = 1.0f;
    for (int i = 0; i < kSecond; ++i) {
        w.step();
        // Dividing by the pet's own scale leaves what its parents contribute: a pet of local scale
        // 0.41 seen at 0.3075 gives 0.75, the base's deepest squash.
        lowest = std::min(lowest, pet->worldScale().y / pet->localScale().y);
    }
    // The pet is squashed with its base.
    EXPECT_NEAR(lowest, 0.75f, 0.01f);

    tapControl(m->springButton, kStop);
    EXPECT_FALSE(glow.enabled());
    expectNear(pet->localScale(), Vec3(0.41f));
    w.step(12);
    expectNear(m->SpringBottom->localScale(), Vec3(1.0f));
    expectNear(m->SpringBottom->localRotation(), Vec3(0.0f, 5.0f, 0.0f));
    w.seconds(0.4);
    expectNear(pet->localPosition(), Vec3(-1.0f, -0.24f, 0.0f));
    // Stopping does not hand the pet back; that happens only when another activity is chosen.
    EXPECT_EQ(pet->parent(), m->SpringBottom);

    // Hidden with the spring, the pet would vanish: it goes back to its own parent.
    const Vec3 standing = pet->position();
    tapTile(w, pointer, "BallTile");
    EXPECT_FALSE(m->spring->shownSelf());
    EXPECT_EQ(pet->parent(), home);
    EXPECT_TRUE(pet->shown());
    expectNear(pet->position(), standing);
    w.seconds(0.6);
    expectNear(pet->localPosition(), Vec3(-1.91f, 1.34f, 0.0f));
    expectNoFault(w);
}

// Here no stop is tapped, so choosing the next tile has to do that work itself: free the pet,
// switch off the clip and reset the base's scale.
TEST_F(MovesBench, LeavingTheSpringWhileItBouncesStopsIt) {
    tapTile(w, pointer, "SpringTile");
    w.seconds(0.6);
    tapControl(m->springButton, kStart);
    w.seconds(0.7);
    tapTile(w, pointer, "HeartTile");
    EXPECT_EQ(pet->parent(), home);
    EXPECT_FALSE(m->SpringBottom->find<ClipPlayer>()->enabled());
    expectNear(m->SpringBottom->localScale(), Vec3(1.0f));
    // Coming back would expose a leftover bounce: the base must hold scale 1 after a second, with
    // no tween left on it.
    tapTile(w, pointer, "SpringTile");
    w.seconds(1.0);
    expectNear(m->SpringBottom->localScale(), Vec3(1.0f));
    EXPECT_EQ(w.game().system<Tweener>().tweenCount(m->SpringBottom), 0);
    expectNear(pet->localPosition(), Vec3(0.0f, 3.25f, 0.0f));
    expectNoFault(w);
}

}  // namespace
