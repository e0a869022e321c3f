/*
 * Plays the home screen, the girl chooser and the page beside it through taps, on their real scene
 * files. GirlMenus registers the scenes, opens one and checks that it did open; tests then tap
 * objects by name, step a counted number of frames and read scales, effects, sound, links and the
 * scene name. Many timings are exact to the frame, so the order of taps and steps is part of the
 * check: a tap itself takes two frames, with its click in the second, and a requested scene opens
 * in the frame after the request.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/services/Config.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/shell/GirlScenes.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kGirlCount = 6;

// Rounds because a product such as 1.1 * 60 need not be a whole number in floating point; cutting
// it off could lose a frame.
int framesOf(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// A world on the real scene files, opened on one scene, with a pointer.
struct GirlMenus {
    TestWorld world;
    // Declared after world because members are set up in this order and the pointer is made from
    // the world.
    PointerDriver pointer{world, kFrame};

    explicit GirlMenus(const std::string& scene) {
        useGirlScenes(world);
        world.open(scene);
        // A constructor cannot use ASSERT, so a failed opening is reported here and the test runs
        // on. The last log line, when there is one, is printed as a clue.
        EXPECT_EQ(world.sceneName(), scene) << (world.log().lines().empty() ? "" : world.log().lines().back());
    }
    template <class T>
    T& part(const std::string& object) {
        // The named object must carry a T. The reference belongs to the scene open at the call, so
        // look parts up again after a change of scene.
        return world.get(object).find<T>().get();
    }
    EffectEmitter& emitter(const std::string& object) { return part<EffectEmitter>(object); }
    float scaleX(const std::string& object) { return world.get(object).localScale().x; }
};

// ---- MainPage ----------------------------------------------------------------

struct Shoal {
    const char* name;
    const char* marker;
    double setsOff;  // seconds after the screen opens
    double period;   // seconds of one crossing
};
const Shoal kShoals[] = {
    {"FishBundle", "EndPos", 6.0, 10.0},
    {"FishBack", "StartPos", 12.0, 12.0},
};

TEST(MainPageTest, ShoalsSetOffSixSecondsApartAndRestartFromWhereTheyStood) {
    // Long enough for two restarts of each shoal: the first sets off at 6 s and restarts at 16, 26
    // and 36 s, the second sets off at 12 s and restarts at 24 and 36 s.
    constexpr double kWatch = 40.0;
    GirlMenus m("MainPage");
    for (const Shoal& shoal : kShoals) {
        SCOPED_TRACE(shoal.name);
        EXPECT_NE(m.world.get(shoal.name).position().x, m.world.get(shoal.marker).position().x);
    }
    std::vector<std::vector<float>> xs(std::size(kShoals));
    for (int f = 0; f < framesOf(kWatch); ++f) {
        m.world.step(1, kFrame);
        for (std::size_t s = 0; s < std::size(kShoals); ++s) xs[s].push_back(m.world.get(kShoals[s].name).position().x);
    }
    for (std::size_t s = 0; s < std::size(kShoals); ++s) {
        const Shoal& shoal = kShoals[s];
        SCOPED_TRACE(shoal.name);
        const float home = xs[s].front();
        const float target = m.world.get(shoal.marker).position().x;
        // Still at home until it sets off (the slow start of the ease hides
        // its first frames; its restarts below show when it left).
        const int setOff = framesOf(shoal.setsOff);
        for (int f = 0; f < setOff - 1; ++f) ASSERT_EQ(xs[s][static_cast<std::size_t>(f)], home) << "frame " << f;
        EXPECT_NE(xs[s][static_cast<std::size_t>(setOff + kFramesPerSecond)], home);
        // Every pass heads for the marker; it jumps back home at each restart.
        std::vector<int> restarts;
        for (std::size_t f = static_cast<std::size_t>(setOff) + 2; f < xs[s].size(); ++f) {
            // Distances from home, not x itself, make the check work whichever side the marker is
            // on. On the way out the distance does not shrink, so a smaller one means the jump
            // back.
            const float before = std::fabs(xs[s][f - 1] - home), now = std::fabs(xs[s][f] - home);
            if (now < before) {
                restarts.push_back(static_cast<int>(f));
                EXPECT_NEAR(xs[s][f], home, 0.01f);
                EXPECT_NEAR(xs[s][f - 1], target, std::fabs(target - home) * 0.05f);
            }
        }
        ASSERT_GE(restarts.size(), 2u);
        // The first crossing is measured from the scheduled set-off, not from a seen jump, and
        // gets two frames of leeway; the later ones, from jump to jump, must be exactly 600 and
        // 720 frames.
        EXPECT_NEAR(restarts.front() - setOff, framesOf(shoal.period), 2);
        for (std::size_t i = 1; i < restarts.size(); ++i)
            EXPECT_EQ(restarts[i] - restarts[i - 1], framesOf(shoal.period));
    }
}

TEST(MainPageTest, SparklesNeverStop) {
    const char* const sparks[] = {"Spark1", "Spark2", "Spark3"};
    GirlMenus m("MainPage");
    // Through several runs of each effect, none is seen stopped at the end of a frame.
    for (int f = 0; f < framesOf(5.0); ++f) {
        m.world.step(1, kFrame);
        for (const char* s : sparks) ASSERT_TRUE(m.emitter(s).playing()) << s << " at frame " << f;
    }
    for (const char* s : sparks) {
        SCOPED_TRACE(s);
        EffectEmitter& spark = m.emitter(s);
        // More than one play shows that the effect did end and was started again; one endless run
        // would pass the loop above as well.
        EXPECT_GT(spark.plays(), 1);
        // One that stops is playing again in the next frame.
        spark.stop();
        EXPECT_FALSE(spark.playing());
        const int plays = spark.plays();
        m.world.step(1, kFrame);
        EXPECT_TRUE(spark.playing());
        EXPECT_EQ(spark.plays(), plays + 1);
    }
}

TEST(MainPageTest, PlayBurstsForOneSecondThenOpensTheChooser) {
    GirlMenus m("MainPage");
    EffectEmitter& burst = m.emitter("PlayBurst");
    EXPECT_FALSE(burst.playing());
    m.pointer.tapObject("PlayButton");  // the click comes with the release
    EXPECT_TRUE(burst.playing());
    // 59 frames after the click the burst still runs, and the 60th ends it. 18 more reach frame
    // 78, which is 1.3 s, where the request is made while the old scene is still open.
    m.world.step(framesOf(1.0) - 1, kFrame);
    EXPECT_TRUE(burst.playing());
    m.world.step(1, kFrame);
    EXPECT_FALSE(burst.playing());
    // The load is asked for 1.3 s after the click and opens the next frame.
    m.world.step(framesOf(0.3), kFrame);
    EXPECT_EQ(m.world.sceneName(), "MainPage");
    m.world.step(1, kFrame);
    EXPECT_EQ(m.world.sceneName(), "selectionGirl");
}

TEST(MainPageTest, PressingPlayAgainDoesNotPutTheChooserOff) {
    // 30 frames falls within the burst, 66 after its end at 60 but before the load at 78.
    const int againAfterFrames[] = {framesOf(0.5), framesOf(1.1)};
    for (int again : againAfterFrames) {
        SCOPED_TRACE("again after " + std::to_string(again) + " frames");
        GirlMenus m("MainPage");
        m.pointer.tapObject("PlayButton");
        // The second tap takes two frames and clicks in the second: 28 + 2 = 30. The wait after it
        // is 78 - 30 = 48 frames, counted from the first click, so a press that restarted the
        // delay would fail.
        m.world.step(again - 2, kFrame);
        m.pointer.tapObject("PlayButton");  // its click `again` frames after the first
        m.world.step(framesOf(1.3) - again, kFrame);
        EXPECT_EQ(m.world.sceneName(), "MainPage");
        m.world.step(1, kFrame);
        EXPECT_EQ(m.world.sceneName(), "selectionGirl");
    }
}

TEST(MainPageTest, StoreLinksComeFromTheConfiguration) {
    struct LinkButton {
        const char* button;
        const char* idKey;  // in the "app" section
    };
    const LinkButton buttons[] = {{"RateUsButton", "appId"}, {"MoreGamesButton", "moreGamesAppId"}};
    for (const LinkButton& b : buttons) {
        SCOPED_TRACE(b.button);
        GirlMenus m("MainPage");
        Config& config = m.world.game().config();
        const std::string shipped = config.text("app", "storeHost") + "/store/apps/details?id=" + config.text("app", b.idKey);
        m.pointer.tapObject(b.button);
        ASSERT_EQ(m.world.app().links().size(), 1u);
        EXPECT_EQ(m.world.app().links().back(), shipped);
        // Another store and other ids are followed as they are.
        nlohmann::json app = config.section("app");
        // The section is changed while the screen is open, so a link put together at the opening
        // and kept would fail at the second tap.
        app["storeHost"] = "https://store.example";
        app["appId"] = "org.example.installed";
        app["moreGamesAppId"] = "org.example.other";
        config.set("app", app);
        m.pointer.tapObject(b.button);
        EXPECT_EQ(m.world.app().links().back(),
                  "https://store.example/store/apps/details?id=" + app[b.idKey].get<std::string>());
        EXPECT_EQ(m.world.sceneName(), "MainPage");
    }
}

// ---- selectionGirl --------------------------------------------------------------

std::string girl(int n) { return "Girl" + std::to_string(n); }
std::string burst(int n) { return "Burst" + std::to_string(n); }

struct Chooser : GirlMenus {
    Chooser() : GirlMenus("selectionGirl") {}
    std::vector<int> burstPlays() {
        std::vector<int> out;
        for (int i = 0; i < kGirlCount; ++i) out.push_back(emitter(burst(i)).plays());
        return out;
    }
    std::vector<float> girlScales() {
        std::vector<float> out;
        for (int i = 0; i < kGirlCount; ++i) out.push_back(scaleX(girl(i)));
        return out;
    }
    UiButton& next() { return part<UiButton>("NextButton"); }
    ScaleHelper2& nextHint() { return part<ScaleHelper2>("NextButton"); }
};

TEST(SelectionGirlTest, ChoosingAGirlBurstsGrowsHerAndShrinksTheOthers) {
    Chooser c;
    for (int i = 0; i < kGirlCount; ++i) {
        SCOPED_TRACE(girl(i));
        // Each burst sits over its girl.
        EXPECT_FLOAT_EQ(c.world.get(burst(i)).position().x, c.world.get(girl(i)).position().x);
    }

    // A girl's button is named by her number, and that name is what the choice is read from.
    c.pointer.tapObject("2");
    EXPECT_TRUE(c.emitter(burst(2)).playing());
    EXPECT_TRUE(c.world.log().contains("2"));
    EXPECT_TRUE(c.world.log().contains("currentvalue2"));
    c.world.step(framesOf(0.5), kFrame);
    EXPECT_FLOAT_EQ(c.scaleX(girl(2)), 0.67f);
    EXPECT_FLOAT_EQ(c.world.get(girl(2)).localScale().z, 1.0f);

    c.pointer.tapObject("0");
    EXPECT_TRUE(c.emitter(burst(0)).playing());
    EXPECT_TRUE(c.world.log().contains("currentvalue0"));
    // Shrinking takes 6 frames and growing 30. After 5 frames girl 2 is still above 0.6 and at 6
    // she is there, while girl 0 needs 23 + 1 more: 6 + 24 = 30.
    c.world.step(framesOf(0.1) - 1, kFrame);
    const float girl0Early = c.scaleX(girl(0));
    EXPECT_GT(c.scaleX(girl(2)), 0.6f);
    c.world.step(1, kFrame);
    // Girl 2 is back among the others after 0.1 s; girl 0 is still growing.
    for (int i = 1; i < kGirlCount; ++i) EXPECT_FLOAT_EQ(c.scaleX(girl(i)), 0.6f) << girl(i);
    EXPECT_GT(c.scaleX(girl(0)), girl0Early);
    EXPECT_LT(c.scaleX(girl(0)), 0.67f);
    c.world.step(framesOf(0.4) - 1, kFrame);
    EXPECT_LT(c.scaleX(girl(0)), 0.67f);
    c.world.step(1, kFrame);
    EXPECT_FLOAT_EQ(c.scaleX(girl(0)), 0.67f);
}

TEST(SelectionGirlTest, EachNumberPlaysItsBurstAndTheLastServesEveryOther) {
    struct Case {
        const char* name;  // the button's name at the press
        int burst;
        bool chosen;  // false: past the girls, the choice faults after the burst
    };
    // "07", "9" and "-1" are numbers but stand for no girl, so each plays the last burst, 5, and
    // then faults.
    const Case cases[] = {
        {"0", 0, true}, {"4", 4, true}, {"5", 5, true}, {"07", 5, false}, {"9", 5, false}, {"-1", 5, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chooser c;
        // A name no girl button has goes on the last one.
        if (!c.world.object(k.name)) c.world.get("5").setName(k.name);
        const std::vector<int> before = c.burstPlays();
        c.pointer.tapObject(k.name);
        const std::vector<int> after = c.burstPlays();
        for (int i = 0; i < kGirlCount; ++i)
            EXPECT_EQ(after[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(i)], i == k.burst ? 1 : 0)
                << burst(i);
        // A press that faults must leave the next button off, so the fault has to come before the
        // step that turns it on.
        EXPECT_EQ(c.next().clickable, k.chosen);
        EXPECT_EQ(c.world.log().containsPart("ScriptFault in selectionGirl.GirlSelect"), !k.chosen);
    }
}

TEST(SelectionGirlTest, ANameThatIsNoNumberChangesNothing) {
    Chooser c;
    // A valid choice first gives the bad press something to spoil, and the half second lets the
    // growing end, so a tween found later would be the bad press's own.
    c.pointer.tapObject("1");
    c.world.step(framesOf(0.5), kFrame);
    const std::vector<float> scales = c.girlScales();
    const std::vector<int> plays = c.burstPlays();
    const std::size_t lines = c.world.log().lines().size();

    c.world.get("3").setName("Lia");
    c.pointer.tapObject("Lia");
    c.world.step(framesOf(0.5), kFrame);
    EXPECT_EQ(c.girlScales(), scales);
    EXPECT_EQ(c.burstPlays(), plays);
    for (int i = 0; i < kGirlCount; ++i)
        EXPECT_EQ(c.world.game().system<Tweener>().tweenCount(c.world.get(girl(i)).ref()), 0) << girl(i);
    // Only the fault line is new.
    ASSERT_EQ(c.world.log().lines().size(), lines + 1);
    // rfind with position 0 looks at the start alone, so this asks whether the line begins with
    // the text.
    EXPECT_EQ(c.world.log().lines().back().rfind("ScriptFault in selectionGirl.GirlSelect: ", 0), 0u)
        << c.world.log().lines().back();

    // In a fresh chooser the same press leaves the next button as it was.
    Chooser fresh;
    // Above, girl 1 had already turned the next button on, so that chooser could not show whether
    // the bad name turns it on.
    fresh.world.get("3").setName("Lia");
    fresh.pointer.tapObject("Lia");
    EXPECT_FALSE(fresh.next().clickable);
    EXPECT_FALSE(fresh.nextHint().active());
}

TEST(SelectionGirlTest, NextWorksAndPointsOnlyFromTheFirstChoice) {
    Chooser c;
    EXPECT_FALSE(c.next().clickable);
    EXPECT_FALSE(c.nextHint().active());
    // Without a choice the tap must do nothing: no change of scene, and no pulse from the hint
    // after half a second either.
    c.pointer.tapObject("NextButton");
    c.world.step(framesOf(0.5), kFrame);
    EXPECT_EQ(c.world.sceneName(), "selectionGirl");
    EXPECT_FLOAT_EQ(c.scaleX("NextButton"), 1.0f);

    c.pointer.tapObject("4");
    EXPECT_TRUE(c.next().clickable);
    EXPECT_TRUE(c.nextHint().active());
    c.world.step(framesOf(0.3), kFrame);
    EXPECT_GT(c.scaleX("NextButton"), 1.0f);  // the hint pulses
    // A second choice keeps it so.
    c.pointer.tapObject("1");
    EXPECT_TRUE(c.next().clickable);
    EXPECT_TRUE(c.nextHint().active());

    c.pointer.tapObject("NextButton");
    // The click just asks for the scene; it opens when the next frame is stepped, which is why
    // both are checked in turn.
    EXPECT_EQ(c.world.game().scenes().pending(), "level1");
    c.world.step(1, kFrame);
    EXPECT_EQ(c.world.sceneName(), "level1");
}

TEST(SelectionGirlTest, MusicSwitchTogglesPictureAndMusic) {
    Chooser c;
    SoundSource& music = c.part<SoundSource>("Music");
    UiPicture& button = c.part<UiPicture>("MusicButton");
    EXPECT_TRUE(music.playing()) << "the music plays from the start";
    EXPECT_EQ(button.picture.name(), "GirlMusicOn");

    struct Press {
        const char* picture;
        bool playing;
        SoundRecord::Kind record;
    };
    const Press presses[] = {
        {"GirlMusicOff", false, SoundRecord::Kind::stop},
        {"GirlMusicOn", true, SoundRecord::Kind::play},
        {"GirlMusicOff", false, SoundRecord::Kind::stop},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.picture);
        // Emptied before each press so that the one record found belongs to this press. The count
        // is asserted first since front() needs an entry.
        c.world.game().system<SoundSystem>().clearRecords();
        c.pointer.tapObject("MusicButton");
        EXPECT_EQ(button.picture.name(), p.picture);
        EXPECT_EQ(music.playing(), p.playing);
        const auto& records = c.world.game().system<SoundSystem>().records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records.front().kind, p.record);
        EXPECT_EQ(records.front().object, "Music");
    }

    // The switch is not kept: a new visit starts with the music on again.
    c.pointer.tapObject("PageButton");
    c.world.step(1, kFrame);
    c.pointer.tapObject("BackButton");
    c.world.step(1, kFrame);
    ASSERT_EQ(c.world.sceneName(), "selectionGirl");
    // The last press of the table left the music off, so hearing it now shows a fresh start. The
    // parts are looked up again because the scene was opened anew.
    EXPECT_TRUE(c.part<SoundSource>("Music").playing());
    c.pointer.tapObject("MusicButton");
    EXPECT_FALSE(c.part<SoundSource>("Music").playing());
    EXPECT_EQ(c.part<UiPicture>("MusicButton").picture.name(), "GirlMusicOff");
}

TEST(SelectionGirlTest, HomeAndPageButtonsAndTheWayBack) {
    struct Way {
        const char* from;
        const char* button;
        const char* to;
    };
    const Way ways[] = {
        {"selectionGirl", "HomeButton", "MainPage"},
        {"selectionGirl", "PageButton", "selectionPage"},
        {"selectionPage", "BackButton", "selectionGirl"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.from) + " " + w.button);
        GirlMenus m(w.from);
        m.pointer.tapObject(w.button);
        m.world.step(1, kFrame);
        EXPECT_EQ(m.world.sceneName(), w.to);
    }
}

}  // namespace
