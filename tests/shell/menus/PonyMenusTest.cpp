/*
 * Drives the pony home screen, the pony chooser and the rig dresser in stepped worlds and checks
 * what they leave behind: scenes, stored settings, sounds, links, log lines and pictures. Balloons
 * are followed through Refs that turn empty when the balloon is destroyed. Tests that move cards
 * into or out of the middle band first let the intro scroll finish, since placement by hand holds
 * only after that. Settings tie the screens together: a choice writes currentPony, which the
 * dresser reads, and addd asks the chooser for an ad on arrival.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/data/CatalogEntries.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/Config.h"
#include "platform/ui/UiWidgets.h"
#include "shell/menus/MainManager.h"
#include "shell/menus/SelectionManager.h"
#include "shell/menus/skeleton.h"
#include "shell/motion/Ballon.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/shell/PonyScenes.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s
constexpr int kPonies = 6;   // cards in the chooser

// ---- the pony home screen ------------------------------------------------------

TEST(PonyHomeScreenTest, EveryOpeningPublishesTheManagerAndPutsGMakeupBackToZero) {
    TestWorld w;
    useGameScenes(w);
    // Starts from 1 so that the 0 read after opening must have been written by the screen.
    w.settings().writeInt("GMakeup", 1);  // the salon's styling-only button
    w.open("MainMenu");
    EXPECT_EQ(w.settings().readInt("GMakeup"), 0);
    ASSERT_TRUE(MainManager::instance);
    EXPECT_EQ(&MainManager::instance->object(), &w.get("MainManager"));

    // A second opening publishes the new scene's manager.
    w.settings().writeInt("GMakeup", 1);
    // instance is static and outlives a scene, so the second opening must point it at the new
    // object and not leave the one of the closed scene.
    w.open("MainMenu");
    EXPECT_EQ(w.settings().readInt("GMakeup"), 0);
    ASSERT_TRUE(MainManager::instance);
    EXPECT_EQ(&MainManager::instance->object(), &w.get("MainManager"));
}

TEST(PonyHomeScreenTest, BalloonsRiseOneASecondToTenAndEachGoesTenSecondsAfterItsSpawn) {
    // In frames: 0.2 s is 12 of them, and a life of 10 s is 600. One balloon a second, each living
    // ten seconds, gives the steady count of 10.
    constexpr int kFirstSpawn = 12;   // 0.2 s after the first frame
    constexpr int kLife = 10 * kSecond;
    constexpr int kSteady = 10;
    constexpr int kFrames = 30 * kSecond;
    constexpr float kRise = 0.02f;

    TestWorld w;
    useGameScenes(w);
    w.open("MainMenu");
    // What the watch knows of one balloon. gone keeps -1 until the Ref is first found empty; x is
    // kept to show later that the balloon did not drift.
    struct Seen {
        Ref<SceneObject> balloon;
        int spawned;
        int gone = -1;
        float x;
    };
    std::vector<Seen> seen;
    std::vector<int> counts;
    for (int frame = 1; frame <= kFrames; ++frame) {
        w.step();
        // Balloons that went are noted before the new ones are added, and each just once, so gone
        // is the first frame in which the Ref was empty.
        for (auto& s : seen)
            if (s.gone < 0 && !s.balloon) s.gone = frame;
        const auto now = balloonsInPlay(w.game());
        for (const auto& b : now) {
            auto known = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.balloon == b; });
            if (known != seen.end()) continue;
            // Spawned below the view at a random x, with no rotation.
            EXPECT_EQ(b->position().y, -6.0f);
            EXPECT_EQ(b->position().z, 0.0f);
            EXPECT_GE(b->position().x, -5.0f);
            EXPECT_LE(b->position().x, 5.0f);
            EXPECT_EQ(b->rotation(), Vec3(0.0f));
            seen.push_back({b, frame, -1, b->position().x});
        }
        counts.push_back(static_cast<int>(now.size()));
    }

    // Guards the front() and back() calls below. Spawns at 12, 72, 132 and so on up to 1752 give
    // 30 balloons in 1800 frames.
    ASSERT_GE(seen.size(), 20u);
    EXPECT_EQ(seen.front().spawned, kFirstSpawn);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].spawned - seen[i - 1].spawned, kSecond) << i;
    for (const auto& s : seen) {
        // Its end falls after the watch. The last one checked spawned at 1152 and goes at 1752;
        // the next, from 1212, would go at 1812.
        if (s.spawned + kLife > kFrames) continue;
        EXPECT_EQ(s.gone - s.spawned, kLife) << "balloon spawned at frame " << s.spawned;
    }
    // The number alive rises by one a second and then holds at ten.
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Frame 11 gives 0, 12 gives 1, 72 gives 2 and 552 gives 10. At 612 the eleventh spawns in
        // the very frame the first one goes, so the count stays at 10.
        const int spawnedSoFar = frame < kFirstSpawn ? 0 : 1 + (frame - kFirstSpawn) / kSecond;
        EXPECT_EQ(counts[static_cast<std::size_t>(frame - 1)], std::min(spawnedSoFar, kSteady)) << "frame " << frame;
    }

    // A balloon rises straight up, one fixed step a frame.
    const auto& last = seen.back();
    // The youngest, 48 frames old, is still far from its end, so one more step does not remove it.
    ASSERT_TRUE(last.balloon);
    const float y = last.balloon->position().y;
    w.step();
    // The expected height comes from the one just read, not from the spawn height, so rounding
    // summed over many frames plays no part.
    EXPECT_EQ(last.balloon->position().y, y + kRise);
    EXPECT_EQ(last.balloon->position().x, last.x);
}

TEST(PonyHomeScreenTest, ATappedBalloonBurstsWithTheManagersEffectWhereItWasAndGoesAtOnce) {
    TestWorld w;
    useGameScenes(w);
    w.open("MainMenu");
    w.seconds(3.0);
    auto balloons = balloonsInPlay(w.game());
    ASSERT_FALSE(balloons.empty());
    Ref<SceneObject> balloon = balloons.front();
    // In front of everything, and off the scene's plane: the burst takes z too.
    const Vec3 at(balloon->position().x, balloon->position().y, -1.5f);
    balloon->setPosition(at);
    Ref<SceneObject> blast = MainManager::instance->BlastParticle;
    auto emitter = blast->find<EffectEmitter>();
    ASSERT_FALSE(emitter->playing());
    // Counted beforehand, as the screen may have played sounds on opening; exactly one more must
    // be there after the press.
    const std::size_t soundsBefore = soundsPlayed(w.game()).size();

    PointerDriver pointer(w);
    pointer.press(Vec2(at));
    // The balloon goes on the press, before the pointer is released. The release below then meets
    // no balloon and must not fault.
    EXPECT_FALSE(balloon);
    EXPECT_EQ(blast->position(), at);
    EXPECT_TRUE(emitter->playing());
    const auto sounds = soundsPlayed(w.game());
    ASSERT_EQ(sounds.size(), soundsBefore + 1);
    EXPECT_EQ(sounds.back(), SoundsManagerr::instance->TouchSound->clip.name());
    pointer.release();
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST(PonyHomeScreenTest, InAnotherSceneATappedBalloonOnlyPopsAndGoes) {
    for (const char* scene : {"MakeUp", "DressUp"}) {
        SCOPED_TRACE(scene);
        TestWorld w;
        Ref<SceneObject> balloon;
        // The scene has a sound bank and one balloon but no MainManager, so the balloon has no
        // burst effect to move and must get by with its sound.
        w.codeScenes().add(scene, [&](Game& g) {
            auto bank = g.create("SoundsManagerr");
            auto touch = g.create("TouchSound", bank);
            auto& source = touch->add<SoundSource>();
            source.clip = g.system<EntryLibrary<SoundDef>>().get("BalloonPop");
            bank->add<SoundsManagerr>().TouchSound = source.refAs<SoundSource>();
            balloon = g.create("Ballon");
            balloon->add<HitBox>();
            balloon->add<Ballon>();
        });
        w.open(scene);
        w.step();
        PointerDriver pointer(w);
        pointer.tap(Vec2(balloon->position()));
        EXPECT_FALSE(balloon);
        EXPECT_EQ(soundsPlayed(w.game()), std::vector<std::string>{"BalloonPop"});
        EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
    }
}

TEST(PonyHomeScreenTest, EveryWayOutWobblesThePlayButtonAndLoadsItsSceneOneSecondLater) {
    struct WayOut {
        const char* button;
        const char* scene;
    };
    const WayOut table[] = {
        {"PlayButton", "selection"},
        {"GirlSalonButton", "MainPage"},
        {"PlaygroundButton", "PlayGround"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        TestWorld w;
        useGameScenes(w, {"MainPage", "PlayGround"});
        w.open("MainMenu");
        w.seconds(2.0);
        // Makes sure there are balloons to clear, or the empty check after the load would mean
        // nothing.
        ASSERT_FALSE(balloonsInPlay(w.game()).empty());
        Ref<SceneObject> play = w.object("PlayButton");
        PointerDriver pointer(w);
        pointer.tapObject(row.button);

        bool wobbled = false;
        for (int i = 1; i < kSecond; ++i) {
            w.step();
            // Collects any change of scale over the 59 frames, since a wobble may pass through the
            // resting scale at some of them.
            wobbled = wobbled || play->localScale() != Vec3(1.0f);
        }
        EXPECT_TRUE(wobbled);
        EXPECT_EQ(w.sceneName(), "MainMenu");
        // Nothing is asked for by frame 59; frame 60 makes the request and frame 61 opens the
        // scene.
        EXPECT_EQ(w.game().scenes().pending(), "");
        w.step();
        EXPECT_EQ(w.game().scenes().pending(), row.scene);
        w.step();
        EXPECT_EQ(w.sceneName(), row.scene);
        EXPECT_TRUE(balloonsInPlay(w.game()).empty());
    }
}

TEST(PonyHomeScreenTest, StoreLinksUseTheInstalledAppsIdAndTheMakersPage) {
    TestWorld w;
    useGameScenes(w);
    // auto makes a copy, so the changes count only once config.set writes the section back, here
    // before the screen opens.
    auto app = w.game().config().section("app");
    app["appId"] = "org.example.installed";
    app["storeHost"] = "https://store.example";
    app["developerId"] = "Example+Maker";
    w.game().config().set("app", app);
    w.open("MainMenu");
    PointerDriver pointer(w);
    pointer.tapObject("RateUsButton");
    pointer.tapObject("MoreGamesButton");
    EXPECT_EQ(w.app().links(), (std::vector<std::string>{
                                   "https://store.example/store/apps/details?id=org.example.installed",
                                   "https://store.example/store/apps/developer?id=Example+Maker",
                               }));
}

// ---- the pony chooser ----------------------------------------------------------------

UiScrollbar& scrollbar(TestWorld& w) { return w.get("Scrollbar").find<UiScrollbar>().get(); }

// Puts the cards so that the card of the pony stands at world x (the list's
// content is placed only when the scroll position changes, which it no longer
// does once the intro has run).
void placeCard(TestWorld& w, int pony, float x) {
    SceneObject& card = w.get(cardName(pony));
    SceneObject& content = w.get("Content");
    Vec3 p = content.localPosition();
    // Solves card x = content x + the card's local x. For a card at local x 8 to stand at -3, the
    // content goes to -11. It holds as long as nothing above the content shifts or scales x.
    p.x = x - card.localPosition().x;
    content.setLocalPosition(p);
}

// Every picture the card tints: both groups, as deep as the tint goes.
std::vector<Ref<PictureView>> tintedViews(SceneObject& card) {
    std::vector<Ref<PictureView>> out;
    // The tree is walked by child index, so the order of children in the card matters: the figure
    // is child 0, group A its child 0, and group B child 0 of its child 1. Group A is taken one
    // level deep, group B two. Each object met must carry a PictureView, as the caller reads
    // through every Ref.
    auto figure = card.childAt(0);
    auto groupA = figure->childAt(0);
    out.push_back(groupA->find<PictureView>());
    for (int i = 0; i < groupA->childTotal(); ++i) out.push_back(groupA->childAt(i)->find<PictureView>());
    auto groupB = figure->childAt(1)->childAt(0);
    out.push_back(groupB->find<PictureView>());
    for (int i = 0; i < groupB->childTotal(); ++i) {
        auto c = groupB->childAt(i);
        out.push_back(c->find<PictureView>());
        for (int k = 0; k < c->childTotal(); ++k) out.push_back(c->childAt(k)->find<PictureView>());
    }
    return out;
}

// useGameScenes must have been called first. Tests that place cards by hand start here, because
// the running scroll would move the content again.
void openChooserAfterIntro(TestWorld& w) {
    w.open("selection");
    w.step(2 * kSecond);  // the intro scroll, then the cards settle
}

TEST(PonyChooserTest, TheIntroScrollsFromOneToExactlyPointNineteenInOneSecond) {
    constexpr float kFrom = 1.0f, kTo = 0.19f;
    TestWorld w;
    useGameScenes(w);
    w.open("selection");
    EXPECT_TRUE(w.get("Scroll View").shown());
    EXPECT_EQ(scrollbar(w).value(), kFrom);
    for (int frame = 1; frame < kSecond; ++frame) {
        w.step();
        // The scroll is linear: frame 30 gives 1 - 0.81 * 0.5 = 0.595. On the way a small rounding
        // error is allowed, but the last frame must give the end value exactly.
        EXPECT_NEAR(scrollbar(w).value(), kFrom + (kTo - kFrom) * static_cast<float>(frame) / kSecond, 1e-5f)
            << "frame " << frame;
    }
    w.step();
    EXPECT_EQ(scrollbar(w).value(), kTo);
    // A further second shows that the scroll does not run on, and gives the cards time to reach
    // their sizes.
    w.step(kSecond);
    EXPECT_EQ(scrollbar(w).value(), kTo);

    // The card of pony 1 has come to the middle: only it is large, lit and pressable.
    for (int pony = 0; pony < kPonies; ++pony) {
        SCOPED_TRACE(pony);
        SceneObject& card = w.get(cardName(pony));
        const bool middle = pony == 1;
        EXPECT_EQ(card.find<UiPicture>()->pointerTarget, middle);
        EXPECT_EQ(card.localScale(), Vec3(middle ? 0.82f : 0.65f));
    }
}

TEST(PonyChooserTest, TheMiddleBandHoldsBothOfItsEdges) {
    constexpr float kGrey = 96.0f / 255.0f;
    const Rgba white{1, 1, 1, 1}, grey{kGrey, kGrey, kGrey, 1};
    struct Place {
        float x;
        bool inside;
    };
    // The band runs from -3 to 3 with both ends in it; 0.01 beyond either end is already outside.
    const Place table[] = {{-3.0f, true}, {3.0f, true}, {0.0f, true}, {-3.01f, false}, {3.01f, false}, {-8.0f, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.x);
        TestWorld w;
        useGameScenes(w);
        openChooserAfterIntro(w);
        placeCard(w, 1, row.x);
        SceneObject& card = w.get(cardName(1));
        // At an edge the smallest rounding in placeCard could put the card outside, so its
        // position is first asserted to be exact. The other rows have room to spare.
        if (row.x == -3.0f || row.x == 3.0f) {
            ASSERT_EQ(card.position().x, row.x);
        }

        // Pointer target and tint change at once, in a single frame, while the scale moves over
        // time and is read a second later.
        w.step();
        EXPECT_EQ(card.find<UiPicture>()->pointerTarget, row.inside);
        for (const auto& view : tintedViews(card)) EXPECT_EQ(view->tintColor, row.inside ? white : grey);
        w.step(kSecond);
        EXPECT_EQ(card.localScale(), Vec3(row.inside ? 0.82f : 0.65f));

        PointerDriver pointer(w);
        pointer.tap(Vec2(card.position()));
        EXPECT_EQ(w.settings().has("currentPony"), row.inside);
        if (row.inside) {
            EXPECT_EQ(w.settings().readInt("currentPony"), 1);
        }
    }
}

TEST(PonyChooserTest, ChoosingBurstsOnTheCardStoresItsNumberAndAsksForTheSalonASecondLater) {
    TestWorld w;
    useGameScenes(w);
    openChooserAfterIntro(w);
    SceneObject& button = w.get("1");
    auto& manager = w.get("SelectionManager").find<SelectionManager>().get();
    w.game().system<SoundSystem>().clearRecords();  // the chooser's music, played as it opened
    PointerDriver pointer(w);
    pointer.tap(Vec2(w.get(cardName(1)).position()));

    // The effect is brought to the pressed button, so its place is compared with the button's and
    // not with the card's.
    EXPECT_EQ(manager.startEffect->object().position(), button.position());
    EXPECT_TRUE(manager.startEffect->playing());
    EXPECT_EQ(soundsPlayed(w.game()), std::vector<std::string>{manager.selectionSoudn->clip.name()});
    EXPECT_EQ(w.settings().readInt("currentPony"), 1);
    w.step(kSecond / 2);
    EXPECT_NE(button.localScale(), Vec3(1.0f));  // the chosen pony wobbles
    // 30 and 29 frames make 59, with nothing asked for yet; the 60th makes the request.
    w.step(kSecond / 2 - 1);
    EXPECT_EQ(w.game().scenes().pending(), "");
    w.step();
    EXPECT_EQ(w.game().scenes().pending(), "Level1");  // the salon opens at the next frame
}

TEST(PonyChooserTest, TwoChoicesWithinASecondKeepTheLastAndLeaveOneSecondAfterTheFirst) {
    TestWorld w;
    useGameScenes(w, {"Level1"});
    openChooserAfterIntro(w);
    // Cards 1 and 2 on the two edges of the band: both can be chosen.
    placeCard(w, 1, -3.0f);
    w.step();
    PointerDriver pointer(w);
    pointer.tap(Vec2(w.get(cardName(1)).position()));  // the click is in the second frame
    pointer.tap(Vec2(w.get(cardName(2)).position()));
    EXPECT_EQ(w.settings().readInt("currentPony"), 2);
    // The second tap used two frames after the first click, and 57 more make 59. The request then
    // comes at 60, so the second click changes the stored number but does not put the load off.
    w.step(kSecond - 3);
    EXPECT_EQ(w.sceneName(), "selection");
    w.step();
    EXPECT_EQ(w.game().scenes().pending(), "Level1");
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1");
    EXPECT_EQ(w.settings().readInt("currentPony"), 2);
}

TEST(PonyChooserTest, AButtonNameThatIsNoNumberStoresAndLoadsNothing) {
    // "1.5" starts with a good digit and must still be refused as a whole, and 99999999999 is all
    // digits but too large for a 32-bit int.
    for (const char* name : {"one", "", "1.5", "99999999999"}) {
        SCOPED_TRACE(name);
        TestWorld w;
        useGameScenes(w, {"Level1"});
        openChooserAfterIntro(w);
        w.get("1").setName(name);
        auto& manager = w.get("SelectionManager").find<SelectionManager>().get();
        w.game().system<SoundSystem>().clearRecords();  // the chooser's music
        PointerDriver pointer(w);
        // Tapped by the card's place, since the renamed button can no longer be found by its
        // number.
        pointer.tap(Vec2(w.get(cardName(1)).position()));
        // What comes before the number still happened.
        EXPECT_TRUE(manager.startEffect->playing());
        EXPECT_EQ(soundsPlayed(w.game()).size(), 1u);
        EXPECT_FALSE(w.settings().has("currentPony"));
        EXPECT_TRUE(w.log().containsPart("ScriptFault in SelectionManager.Next: "));
        // Twice the one-second delay of a good choice, so a load that had been asked for would
        // have happened by now.
        w.step(2 * kSecond);
        EXPECT_EQ(w.sceneName(), "selection");
    }
}

TEST(PonyChooserTest, TheHomeButtonLeadsBackToTheHomeScreen) {
    TestWorld w;
    useGameScenes(w);
    openChooserAfterIntro(w);
    PointerDriver pointer(w);
    pointer.tapObject("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
}

// ---- "addd": one full-screen ad per arrival that asked for one --------------------------

int adRequests(TestWorld& w) {
    // Either line stands for one request, whether the ad was ready or not. The log keeps growing,
    // so the count covers the whole life of the world.
    return static_cast<int>(w.log().count("Interstitial ad is shown") + w.log().count("Interstitial ad is not ready yet."));
}

TEST(PonyChooserTest, TheAdFlagIsSpentOnceAndTheAdShownOnlyWithTheController) {
    struct Arrival {
        const char* name;
        bool controller;
        int flag;
        int requests;
        int flagAfter;
    };
    const Arrival table[] = {
        {"asked, controller present", true, 1, 1, 0},
        {"asked, no controller", false, 1, 0, 0},
        {"not asked", true, 0, 0, 0},
        {"another value is left alone", true, 2, 0, 2},
        {"another value, no controller", false, 2, 0, 2},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        useGameScenes(w);
        // The ad controller comes with the home screen, so opening the chooser directly gives the
        // rows without one.
        if (row.controller) {
            w.open("MainMenu");
            w.step(kSecond);  // the service starts and the full-screen ad loads
        }
        // Written before the chooser opens, as the flag is looked at on arrival. 1 is spent,
        // turning to 0 even without a controller; 2 stays as it is.
        w.settings().writeInt("addd", row.flag);
        w.open("selection");
        EXPECT_EQ(adRequests(w), row.requests);
        EXPECT_EQ(w.settings().readInt("addd"), row.flagAfter);
        if (row.requests > 0) {
            EXPECT_TRUE(w.game().system<AdSdk>().showing());
        }

        // Going home would bring in the controller and change what these rows are about.
        if (!row.controller) continue;
        // Home and back again without a new flag: no more ads.
        PointerDriver pointer(w);
        w.step(3 * kSecond);
        pointer.tapObject("HomeButton");
        w.step();
        ASSERT_EQ(w.sceneName(), "MainMenu");
        pointer.tapObject("PlayButton");
        w.step(kSecond + 1);
        ASSERT_EQ(w.sceneName(), "selection");
        EXPECT_EQ(adRequests(w), row.requests);
    }
}

// ---- the pony rig dresser -------------------------------------------------------------

TEST(PonyRigTest, EachPartTakesItsListsPictureOfTheStoredPonyAndAnUnknownNumberTheFirst) {
    constexpr int kRigPonies = 3;
    struct Stored {
        const char* name;
        // No value means that the setting is not written at all, which must show pony 0 without a
        // note in the log.
        std::optional<int> stored;
        // Length of the closed-eye list alone; the others have kRigPonies entries. With 2 entries,
        // pony 2 is past this one list, and every part must fall back to picture 0, so no rig
        // mixes two ponies.
        int closeEyeEntries;
        int shown;
        bool noted;
    };
    const Stored table[] = {
        {"never chosen", std::nullopt, kRigPonies, 0, false},
        {"pony 2", 2, kRigPonies, 2, false},
        {"past every list", 3, kRigPonies, 0, true},
        {"negative", -1, kRigPonies, 0, true},
        {"past one list only", 2, 2, 0, true},
    };
    // The part objects, and the catalog stem of each part's list.
    struct RigPart {
        const char* part;
        const char* stem;
    };
    const RigPart parts[] = {
        {"FrontLeg1", "PonyFrontLeg"}, {"FrontLeg2", "PonyFrontLeg"}, {"BacktLeg1", "PonyBackLeg"},
        {"BacktLeg2", "PonyBackLeg"},  {"Body", "PonyBody"},          {"face", "PonyFace"},
        {"CloseEye", "PonyCloseEye"},  {"LeftEar", "PonyEar"},        {"RightEar", "PonyEar"},
    };
    const Rgba kTint{0.5f, 0.25f, 1.0f, 0.75f};
    constexpr int kBodyOrder = 7;

    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        if (row.stored) w.settings().writeInt("currentPony", *row.stored);
        openBuilt(w, [&](Game& g) {
            auto rig = g.create("Rig");
            auto& dresser = rig->add<skeleton>();
            PictureLibrary& pictures = g.system<PictureLibrary>();
            auto list = [&](const char* stem, int entries) {
                std::vector<Picture> out;
                for (int i = 0; i < entries; ++i) out.push_back(pictures.get(stem + std::to_string(i)));
                return out;
            };
            auto view = [&](const char* name) {
                auto& v = g.create(name, rig)->add<PictureView>();
                // Starts on a picture that is in none of the lists, so a part that was not dressed
                // shows up in the check.
                v.picture = pictures.get("Blank");
                return v.refAs<PictureView>();
            };
            dresser.FrontLeg1 = view("FrontLeg1");
            dresser.FrontLeg2 = view("FrontLeg2");
            dresser.BacktLeg1 = view("BacktLeg1");
            dresser.BacktLeg2 = view("BacktLeg2");
            dresser.Body = view("Body");
            dresser.face = view("face");
            dresser.CloseEye = view("CloseEye");
            dresser.LeftEar = view("LeftEar");
            dresser.RightEar = view("RightEar");
            dresser.FrontLeg1Image = list("PonyFrontLeg", kRigPonies);
            dresser.FrontLeg2Image = list("PonyFrontLeg", kRigPonies);
            dresser.BacktLeg1Image = list("PonyBackLeg", kRigPonies);
            dresser.BacktLeg2Image = list("PonyBackLeg", kRigPonies);
            dresser.BodyImage = list("PonyBody", kRigPonies);
            dresser.faceImage = list("PonyFace", kRigPonies);
            dresser.CloseEyeImages = list("PonyCloseEye", row.closeEyeEntries);
            dresser.LeftEarImages = list("PonyEar", kRigPonies);
            // Tint, draw order and visibility get unusual values here so that the checks at the
            // end can see a dresser that resets them.
            dresser.FrontLeg1->tintColor = kTint;
            dresser.Body->drawOrder = kBodyOrder;
            dresser.CloseEye->setVisible(false);
        });
        for (const auto& p : parts)
            EXPECT_EQ(w.get(p.part).find<PictureView>()->picture.name(), p.stem + std::to_string(row.shown)) << p.part;
        EXPECT_EQ(w.log().containsPart("skeleton: stored pony"), row.noted) << ::testing::PrintToString(w.log().lines());
        EXPECT_FALSE(w.log().containsPart("ScriptFault"));
        // Only the pictures change.
        EXPECT_EQ(w.get("FrontLeg1").find<PictureView>()->tintColor, kTint);
        EXPECT_EQ(w.get("Body").find<PictureView>()->drawOrder, kBodyOrder);
        EXPECT_FALSE(w.get("CloseEye").find<PictureView>()->visible());
    }
}

// The drawn ponies carry their own hair: a rig that gives a mane and a tail has
// them dressed from their lists like the other parts, a stored number past
// their lists falls back to the first pony with the rest, and a rig without
// them (the test above) is dressed as before.
TEST(PonyRigTest, AGivenManeAndTailAreDressedWithTheRest) {
    // maneEntries is the length of the mane list alone. Stored 1 with two entries shows picture 1;
    // with a single entry it is past the list and picture 0 is shown.
    const struct {
        const char* name;
        int stored;
        int maneEntries;
        int shown;
    } table[] = {
        {"pony 1", 1, 2, 1},
        {"past the mane list", 1, 1, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        w.settings().writeInt("currentPony", row.stored);
        openBuilt(w, [&](Game& g) {
            auto rig = g.create("Rig");
            auto& dresser = rig->add<skeleton>();
            PictureLibrary& pictures = g.system<PictureLibrary>();
            auto list = [&](const char* stem, int entries) {
                std::vector<Picture> out;
                for (int i = 0; i < entries; ++i) out.push_back(pictures.get(stem + std::to_string(i)));
                return out;
            };
            auto view = [&](const char* name) {
                auto& v = g.create(name, rig)->add<PictureView>();
                v.picture = pictures.get("Blank");
                return v.refAs<PictureView>();
            };
            dresser.FrontLeg1 = view("FrontLeg1");
            dresser.FrontLeg2 = view("FrontLeg2");
            dresser.BacktLeg1 = view("BacktLeg1");
            dresser.BacktLeg2 = view("BacktLeg2");
            dresser.Body = view("Body");
            dresser.face = view("face");
            dresser.CloseEye = view("CloseEye");
            dresser.LeftEar = view("LeftEar");
            dresser.RightEar = view("RightEar");
            dresser.Mane = view("Mane");
            dresser.Tail = view("Tail");
            dresser.FrontLeg1Image = list("PonyFrontLeg", 2);
            dresser.FrontLeg2Image = list("PonyFrontLeg", 2);
            dresser.BacktLeg1Image = list("PonyBackLeg", 2);
            dresser.BacktLeg2Image = list("PonyBackLeg", 2);
            dresser.BodyImage = list("PonyBody", 2);
            dresser.faceImage = list("PonyFace", 2);
            dresser.CloseEyeImages = list("PonyCloseEye", 2);
            dresser.LeftEarImages = list("PonyEar", 2);
            dresser.ManeImages = list("PonyMane", row.maneEntries);
            // Two entries in both rows: in the second, picture 1 exists here and for the body, yet
            // 0 must be shown because the mane list is too short.
            dresser.TailImages = list("PonyTail", 2);
        });
        const std::string n = std::to_string(row.shown);
        EXPECT_EQ(w.get("Mane").find<PictureView>()->picture.name(), "PonyMane" + n);
        EXPECT_EQ(w.get("Tail").find<PictureView>()->picture.name(), "PonyTail" + n);
        EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody" + n);
        EXPECT_FALSE(w.log().containsPart("ScriptFault"));
    }
}

}  // namespace
