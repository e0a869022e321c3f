/*
 * Drives an advertising controller against a simulated ad service and compares the debug log, the
 * bound listener calls and the ad objects with exact expectations. The fixture fixes the service's
 * timing, its outcomes and the wall clock before a scene opens, so results fall on known frame
 * numbers. Timeline cases walk through frames as beats of act, log and check; parameterized cases
 * then cover the messages of the ad kinds and the two rewarded flows. Single tests cover the
 * banner, destroy and inspector calls and the bindings in scene files, and the last two read the
 * settings section without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/services/Config.h"
#include "shell/ads/AdvertisingController.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;
using namespace std::chrono_literals;

namespace {

// What the listener lists bound to the probe were told, in order.
std::vector<std::string> heard;

// Stands in for a game script that listens to the controller. It appends to the global list, so
// what it heard can still be read after a scene change.
class AdListenerProbe : public ObjectScript {
public:
    // The method is registered by its text name because both bound calls and scene files look it
    // up as "Note".
    static void describe(ClassBuilder<AdListenerProbe>& c) { c.method("Note", &AdListenerProbe::Note); }
    void Note(std::string what) { heard.push_back(what); }
};
// The registered name is what the bound calls below and the scene file refer to, so renaming the
// class means changing those strings too.
CAREDAY_REGISTER(AdListenerProbe);

// Frames of the start-up with the service's timing set below: the scene opens
// in frame 1 and runs the start-up there; initialization is reported two
// frames later; its queued reaction asks for the ads a frame after that; each
// load takes 30 frames.
constexpr int kOpen = 1;
constexpr int kInitFrames = 2;
// Load time is counted from the frame of the request: asked for in frame 4, an ad arrives in frame
// 34.
constexpr int kLoadFrames = 30;
// 1 + 2 = frame 3. The request follows in frame 4, and both start-up ads are in by frame 34;
// literal frames such as 10, 40 and 60 in the timelines were picked around these values.
constexpr int kInitReported = kOpen + kInitFrames;
constexpr int kRequested = kInitReported + 1;
constexpr int kLoaded = kRequested + kLoadFrames;
constexpr int kReloadFrames = 180;  // 3 s at 60 frames a second
constexpr int kShowFrames = 120;    // a shown ad covers the screen for 2 s
// Must stay equal to kShowFrames at 60 frames a second (2.0 * 60 = 120), since the service is
// given seconds while the beats count frames.
constexpr double kShowSeconds = 2.0;

// The lines of frames 3, 4 and 34 together, for timelines whose first beat is at kLoaded and so
// reads the whole start-up at once. It has to be defined above kTimelines, which copies it during
// static initialization.
const std::vector<std::string> kStartUp = {"Initialization complete.", "Requesting Banner ad.",
                                           "Requesting Interstitial ad.", "Banner ad loaded.",
                                           "Interstitial ad loaded."};

// A fixed time keeps the age of app open ads independent of the machine's clock.
const std::chrono::system_clock::time_point kClockStart{std::chrono::hours(500000)};

// A complete section with values unlike each other, so a mixed-up unit id shows in a comparison.
// In the nested braces, name and value pairs become a JSON object, while the two plain strings of
// testDevices become an array.
nlohmann::json testAdsConfig() {
    return {{"bannerUnitId", "test-banner"},
            {"fullScreenUnitId", "test-full-screen"},
            {"rewardedUnitId", "test-rewarded"},
            {"rewardedFullScreenUnitId", "test-rewarded-full-screen"},
            {"appOpenUnitId", "test-app-open"},
            {"testDevices", {"SIMULATOR", "device-1"}},
            {"keyword", "test-keyword"},
            {"childDirected", "unspecified"}};
}

// Builds one listener entry: when the list fires, the probe's Note runs with this word. Script and
// method are found by name, as they are for entries from scene files.
BoundCall note(Ref<SceneObject> probe, const std::string& what) {
    return BoundCall{probe, "AdListenerProbe", "Note", CallArg(what)};
}

// A controller under a placed parent, with a probe child (kept with it) bound
// to the four lists the controller fires.
void buildControllerScene(Game& game, const std::string& name) {
    auto canvas = game.create("Canvas");
    canvas->setPosition(Vec3(2.0f, 1.0f, 0.0f));
    auto ads = game.create(name, canvas);
    // A local offset of (1, 1) under a parent at (2, 1) gives the world position (3, 2), which the
    // first timeline expects to survive the detaching.
    ads->setLocalPosition(Vec3(1.0f, 1.0f, 0.0f));
    auto probe = game.create("Probe", ads);
    probe->add<AdListenerProbe>();
    auto& c = ads->add<AdvertisingController>();
    // Each list gets its own word, so the order of entries in heard tells which list fired and
    // when. In the start-up only the banner's load adds "loaded"; the full-screen ad's load in the
    // same frame adds nothing.
    c.OnAdLoadedEvent.calls.push_back(note(probe, "loaded"));
    c.OnAdFailedToLoadEvent.calls.push_back(note(probe, "failed"));
    c.OnAdOpeningEvent.calls.push_back(note(probe, "opening"));
    c.OnAdClosedEvent.calls.push_back(note(probe, "closed"));
}

// Counts the controllers among the live scripts. Instance() hands out a single one, so a second
// copy that stayed alive would go unnoticed without this.
int liveControllers(Game& game) {
    int n = 0;
    for (auto* s : game.liveScripts())
        if (dynamic_cast<AdvertisingController*>(s)) ++n;
    return n;
}

// Shared set-up for the tests that need a running controller. Configuration, service timing and
// clock are set in the constructor because the controller uses them in its start-up, which runs as
// soon as a scene opens.
class AdsTest : public ::testing::Test {
public:
    AdsTest() {
        // The list is global and outlives a test, so entries of the previous test in the same
        // process have to go first.
        heard.clear();
        g.config().set("ads", testAdsConfig());
        AdSdk::Settings& s = sdk().settings();
        s.initFrames = kInitFrames;
        // By default each kind of ad loads successfully after 30 frames; a test that wants a
        // failure overrides the outcome of one kind, even in the middle of a run.
        for (auto& o : s.outcomes) o = LoadOutcome{LoadOutcome::Ad, "", kLoadFrames};
        s.showSeconds = kShowSeconds;
        g.app().clock().set(kClockStart);
        // Both scenes contain a controller, under different object names, so a test can tell which
        // copy survived. LaterMarker shows that the second scene really opened.
        world.codeScenes().add("Start", [](Game& game) { buildControllerScene(game, "Ads"); });
        world.codeScenes().add("Later", [](Game& game) {
            buildControllerScene(game, "SecondAds");
            game.create("LaterMarker");
        });
    }

    AdSdk& sdk() { return g.system<AdSdk>(); }
    // Usable only once a scene with a controller has opened, because it dereferences the current
    // instance.
    AdvertisingController& ads() { return AdvertisingController::Instance().get(); }
    // Runs single frames until the given absolute frame is reached. It does nothing if that frame
    // has already passed, so it cannot go back.
    void stepTo(int frame) {
        while (g.time().frame < static_cast<std::uint64_t>(frame)) world.step();
    }
    // The debug lines written since the last call.
    std::vector<std::string> newLines() {
        const auto& all = world.log().lines();
        // Copies only the tail after the lines already seen: with 5 lines in the log and seen_ at
        // 3, the last two are returned and seen_ becomes 5. Tests also call this and drop the
        // result to skip lines they don't compare.
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return out;
    }

    TestWorld world;
    // Refers into world, so it must be declared after it: members are initialized in order of
    // declaration.
    Game& g = world.game();
    // Set by the timeline test right after the scene opens, then compared with Instance() to see
    // that later scenes did not replace the controller.
    Ref<AdvertisingController> first;  // the copy of the first scene

private:
    std::size_t seen_ = 0;
};

// ---- the edge cases as timelines ------------------------------------------------

// At the end of frame `frame`: act, then the debug lines since the beat before
// are exactly `lines`, then check.
struct Beat {
    // An absolute frame number, not a distance from the beat before. Beats must be listed in
    // rising order.
    int frame;
    // Runs after the frame has finished, so queued effects appear from the next frame on: a show
    // at 60 writes "is shown" in its own beat, but "opening" only in 61.
    std::function<void(AdsTest&)> act;
    // The comparison is exact, so an empty list claims that nothing was written since the last
    // beat.
    std::vector<std::string> lines;
    std::function<void(AdsTest&)> check = {};
};
struct Timeline {
    const char* name;
    // Runs before the scene opens, early enough to change the outcome of the start-up loads. Left
    // empty when the defaults will do.
    std::function<void(AdSdk::Settings&)> setup;
    std::vector<Beat> beats;
};
// GoogleTest finds this by argument lookup and prints the case name in failures, instead of the
// raw bytes of the struct.
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.name; }

void show(AdsTest& f) { f.ads().ShowInterstitialAd(); }
// The name is captured by copy because the returned function is kept in a static table and runs
// long after this call. The new scene is checked one frame after the load is asked for.
std::function<void(AdsTest&)> loadScene(std::string name) {
    return [name](AdsTest& f) { f.g.scenes().load(name); };
}
std::function<void(AdsTest&)> appState(AppState state, std::chrono::seconds clockAdvance = 0s) {
    return [state, clockAdvance](AdsTest& f) {
        // The clock moves before the state changes, so the controller already sees the ad's new
        // age when it reacts to the foreground.
        f.g.app().clock().advance(clockAdvance);
        f.sdk().setAppState(state);
    };
}
void requestAppOpen(AdsTest& f) { f.ads().RequestAndLoadAppOpenAd(); }

// Finds an ad by kind and order of creation, counting from 0; destroyed ads keep their place. An
// index past the end gives an empty handle, which callers test, rather than a read outside the
// list.
AdHandle madeAd(AdsTest& f, AdKind kind, std::size_t index) {
    const auto all = f.sdk().made(kind);
    return index < all.size() ? all[index] : AdHandle();
}
// Checks that a loaded ad was thrown away without having been on screen.
std::function<void(AdsTest&)> destroyedUnseen(AdKind kind, std::size_t index) {
    return [kind, index](AdsTest& f) {
        AdHandle ad = madeAd(f, kind, index);
        // A failed ASSERT returns from this lambda only; the timeline goes on with its next beat.
        ASSERT_TRUE(ad);
        EXPECT_TRUE(ad->destroyed());
        EXPECT_FALSE(ad->shown());
    };
}
std::function<void(AdsTest&)> showing(AdKind kind, std::size_t index) {
    return [kind, index](AdsTest& f) {
        // Needed before the comparison: with no such ad and nothing on screen, two empty handles
        // would compare equal and the check would pass.
        ASSERT_TRUE(madeAd(f, kind, index));
        EXPECT_EQ(f.sdk().showing(), madeAd(f, kind, index));
    };
}
void nothingShowing(AdsTest& f) { EXPECT_FALSE(f.sdk().showing()); }
// The expected list is everything heard since the fixture was built, not just since the last beat.
std::function<void(AdsTest&)> heardSoFar(std::vector<std::string> expected) {
    return [expected](AdsTest&) { EXPECT_EQ(heard, expected); };
}

// Reloads are counted from the show request, whether or not an ad was ready. In the first timeline
// a request at frame 10 reloads at 10 + 180 = 190, the new ad arrives at 220, and the one shown at
// 221 is therefore index 1.
const std::vector<Timeline> kTimelines = {
    {"ShowBeforeAnyAdArrived",
     {},
     {
         {kOpen, {}, {},
          [](AdsTest& f) {
              // Start-up, in its order, with the configured settings.
              AdSdk& sdk = f.sdk();
              EXPECT_TRUE(sdk.pauseOnBackground());
              EXPECT_EQ(sdk.requestConfiguration().childDirected, ChildDirected::Unspecified);
              EXPECT_EQ(sdk.requestConfiguration().testDevices, (std::vector<std::string>{"SIMULATOR", "device-1"}));
              // Start-up must initialize the service and register for app state once; the timeline
              // with a second controller checks that both counts stay at 1.
              EXPECT_EQ(sdk.initializeCalls(), 1);
              EXPECT_EQ(sdk.appStateListeners(), 1);
              // Detached from its parent, where it was, and kept.
              SceneObject& o = f.ads().object();
              EXPECT_FALSE(o.parent());
              EXPECT_TRUE(o.kept());
              EXPECT_EQ(o.position(), Vec3(3.0f, 2.0f, 0.0f));
          }},
         {kInitReported, {}, {"Initialization complete."}},
         {kRequested, {}, {"Requesting Banner ad.", "Requesting Interstitial ad."},
          [](AdsTest& f) {
              // The service records loads in the order they were asked for, so this also fixes
              // banner before full-screen ad.
              const auto& loads = f.sdk().loads();
              ASSERT_EQ(loads.size(), 2u);
              EXPECT_EQ(loads[0].kind, AdKind::Banner);
              EXPECT_EQ(loads[0].unitId, "test-banner");
              EXPECT_EQ(loads[1].kind, AdKind::FullScreen);
              EXPECT_EQ(loads[1].unitId, "test-full-screen");
              for (const auto& l : loads) EXPECT_EQ(l.request.keywords, std::vector<std::string>{"test-keyword"});
              AdHandle banner = madeAd(f, AdKind::Banner, 0);
              ASSERT_TRUE(banner);
              EXPECT_EQ(banner->position(), AdPosition::Top);
              EXPECT_TRUE(banner->size().anchoredAdaptive);
              EXPECT_EQ(banner->size().width, f.g.system<Viewport>().width());
          }},
         {10, show, {"Interstitial ad is not ready yet."}},
         {kLoaded, {}, {"Banner ad loaded.", "Interstitial ad loaded."},
          [](AdsTest& f) {
              // Two ads arrive in this frame but one entry is heard: the full-screen ad's load
              // does not fire the list.
              EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
              EXPECT_EQ(f.sdk().visibleBanner(), madeAd(f, AdKind::Banner, 0));
          }},
         // The reload of the early request destroys the start-up ad unseen.
         {10 + kReloadFrames, {}, {"Requesting Interstitial ad."}, destroyedUnseen(AdKind::FullScreen, 0)},
         {10 + kReloadFrames + kLoadFrames, {}, {"Interstitial ad loaded."}},
         {10 + kReloadFrames + kLoadFrames + 1, show, {"Interstitial ad is shown"},
          showing(AdKind::FullScreen, 1)},
     }},
    {"TwoShowsUnderThreeSecondsApart",
     {},
     {
         {kLoaded, {}, kStartUp},
         {60, show, {"Interstitial ad is shown"}, showing(AdKind::FullScreen, 0)},
         {61, {}, {"Interstitial ad opening.", "Interstitial ad recorded an impression."},
          heardSoFar({"loaded", "opening"})},
         {120, show, {"Interstitial ad is not ready yet."}},
         {60 + kShowFrames, {}, {"Interstitial ad closed."},
          [](AdsTest& f) {
              // Frame 60 + 120 = 180. The request at 120 came while the ad was still up; it
              // neither replaced nor prolonged it, but it does start its own reload at 300.
              nothingShowing(f);
              EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
          }},
         {60 + kReloadFrames, {}, {"Requesting Interstitial ad."}},
         {60 + kReloadFrames + kLoadFrames, {}, {"Interstitial ad loaded."}},
         // The second request's reload destroys what the first one's brought.
         {120 + kReloadFrames, {}, {"Requesting Interstitial ad."}, destroyedUnseen(AdKind::FullScreen, 1)},
         {120 + kReloadFrames + kLoadFrames, {}, {"Interstitial ad loaded."},
          [](AdsTest& f) { EXPECT_TRUE(madeAd(f, AdKind::FullScreen, 2)->canShow()); }},
     }},
    {"ASecondControllerRemovesItself",
     {},
     {
         {kLoaded, {}, kStartUp},
         {40, loadScene("Later"), {}},
         {41, {}, {},
          [](AdsTest& f) {
              // The marker proves that the scene opened, so the missing SecondAds object means its
              // copy removed itself and not that it was never built.
              EXPECT_TRUE(f.world.object("LaterMarker"));
              EXPECT_FALSE(f.world.object("SecondAds"));
              EXPECT_EQ(AdvertisingController::Instance(), f.first);
              EXPECT_EQ(liveControllers(f.g), 1);
              EXPECT_EQ(f.sdk().initializeCalls(), 1);
              EXPECT_EQ(f.sdk().appStateListeners(), 1);
              // Still the single request of the start-up: the second copy must be gone before it
              // asks for ads of its own.
              EXPECT_EQ(f.sdk().loadsAsked(AdKind::Banner), 1);
              EXPECT_EQ(f.sdk().visibleBanner(), madeAd(f, AdKind::Banner, 0));
          }},
         // The first copy's ad, shown in the later scene; its reload happens there.
         {50, show, {"Interstitial ad is shown"}, showing(AdKind::FullScreen, 0)},
         {51, {}, {"Interstitial ad opening.", "Interstitial ad recorded an impression."}},
         {50 + kShowFrames, {}, {"Interstitial ad closed."}},
         {50 + kReloadFrames, {}, {"Requesting Interstitial ad."}},
         // The same scene opened again.
         {240, loadScene("Start"), {}},
         {241, {}, {},
          [](AdsTest& f) {
              // Opening Start again builds another controller, which has to give way as well. The
              // load asked for at frame 230 is under way during this scene change and still
              // finishes at 260.
              EXPECT_EQ(AdvertisingController::Instance(), f.first);
              EXPECT_EQ(liveControllers(f.g), 1);
              EXPECT_EQ(f.sdk().initializeCalls(), 1);
          }},
         {50 + kReloadFrames + kLoadFrames, {}, {"Interstitial ad loaded."},
          heardSoFar({"loaded", "opening", "closed"})},
     }},
    {"ForegroundWithoutAnAppOpenAd",
     {},
     {
         {kLoaded, {}, kStartUp},
         {40, appState(AppState::Foreground), {"App State is Foreground"}},
         {41, {}, {}, nothingShowing},
         {45, appState(AppState::Background), {"App State is Background"}},
         {46, {}, {}, nothingShowing},
     }},
    {"ForegroundShowsAUsableAppOpenAd",
     {},
     {
         {kLoaded, {}, kStartUp},
         {40, requestAppOpen, {"Requesting App Open ad."},
          [](AdsTest& f) {
              // The two start-up loads come first in the record, so the app open request is the
              // last entry.
              const auto& l = f.sdk().loads().back();
              EXPECT_EQ(l.kind, AdKind::Resume);
              EXPECT_EQ(l.unitId, "test-app-open");
              EXPECT_EQ(l.orientation, ScreenOrientation::Portrait);
          }},
         {40 + kLoadFrames, {}, {"App Open ad loaded. Please background the app and return."}},
         {80, appState(AppState::Background), {"App State is Background"}},
         {81, {}, {}, nothingShowing},
         // A second short of four hours after it loaded.
         {90, appState(AppState::Foreground, 4h - 1s), {"App State is Foreground"}},
         // Shown, and a new one asked for at once, which destroys the shown one.
         {91, {}, {"Requesting App Open ad."},
          [](AdsTest& f) {
              // Destroying an ad does not take it off the screen: it is destroyed in frame 91,
              // still covers the screen, and reports its closing at 91 + 120 = 211. Its
              // replacement arrives meanwhile, at 121.
              showing(AdKind::Resume, 0)(f);
              EXPECT_TRUE(madeAd(f, AdKind::Resume, 0)->destroyed());
          }},
         {92, {}, {"App open ad opened.", "App open ad recorded an impression."}},
         {91 + kLoadFrames, {}, {"App Open ad loaded. Please background the app and return."}},
         {91 + kShowFrames, {}, {"App open ad closed."}, heardSoFar({"loaded", "opening", "closed"})},
     }},
    {"AnAppOpenAdFourHoursOldIsNotShown",
     {},
     {
         {kLoaded, {}, kStartUp},
         {40, requestAppOpen, {"Requesting App Open ad."}},
         {40 + kLoadFrames, {}, {"App Open ad loaded. Please background the app and return."}},
         {80, appState(AppState::Foreground, 4h), {"App State is Foreground"}},
         {81, {}, {},
          [](AdsTest& f) {
              nothingShowing(f);
              // The ad itself could still be shown, so it is the controller that holds it back for
              // its age. The limit is inclusive: four hours is too old, while a second less is
              // shown in the timeline above.
              EXPECT_TRUE(madeAd(f, AdKind::Resume, 0)->canShow());
          }},
     }},
    {"TheBannersFailureFiresItsList",
     [](AdSdk::Settings& s) { s.outcome(AdKind::Banner) = {LoadOutcome::Error, "Request timed out.", kLoadFrames}; },
     {
         {kLoaded, {},
          {"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.",
           "Banner ad failed to load with error: Request timed out.", "Interstitial ad loaded."},
          [](AdsTest& f) {
              // Only the banner's failure fires the failed list, and the full-screen ad that loads
              // in the same frame adds no entry.
              EXPECT_EQ(heard, std::vector<std::string>{"failed"});
              EXPECT_FALSE(f.sdk().visibleBanner());
          }},
         // Not retried.
         {kLoaded + 10 * kReloadFrames, {}, {}, [](AdsTest& f) { EXPECT_EQ(f.sdk().loadsAsked(AdKind::Banner), 1); }},
     }},
    {"ABannerWithNoFillFailsToo",
     [](AdSdk::Settings& s) { s.outcome(AdKind::Banner) = {LoadOutcome::NoAd, "", kLoadFrames}; },
     {
         {kLoaded, {},
          {"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.",
           "Banner ad failed to load with error: No fill.", "Interstitial ad loaded."},
          heardSoFar({"failed"})},
     }},
    {"AFailedFullScreenLoadWaitsForTheNextShow",
     [](AdSdk::Settings& s) { s.outcome(AdKind::FullScreen) = {LoadOutcome::Error, "Network error.", kLoadFrames}; },
     {
         {kLoaded, {},
          {"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.", "Banner ad loaded.",
           "Interstitial ad failed to load with error: Network error."},
          heardSoFar({"loaded"})},
         {kLoaded + 10 * kReloadFrames, {}, {}},
         {kLoaded + 10 * kReloadFrames + 1,
          [](AdsTest& f) {
              // The outcome is switched before the show request, so the reload it triggers meets
              // it: request at 34 + 1980 + 1 = 2015, answer at 2045. Having no ad gives a message
              // without an error text here, unlike the banner's "No fill."
              f.sdk().settings().outcome(AdKind::FullScreen) = {LoadOutcome::NoAd, "", kLoadFrames};
              show(f);
          },
          {"Interstitial ad is not ready yet."}},
         {kLoaded + 11 * kReloadFrames + 1, {}, {"Requesting Interstitial ad."}},
         {kLoaded + 11 * kReloadFrames + 1 + kLoadFrames, {}, {"Interstitial ad failed to load."},
          heardSoFar({"loaded"})},
     }},
};

class AdTimelineTest : public AdsTest, public ::testing::WithParamInterface<Timeline> {};

// Plays one timeline. Within a beat the order matters: lines written by the action itself count
// towards that beat, and the check runs last, on the state the action left.
TEST_P(AdTimelineTest, FollowsItsTimeline) {
    const Timeline& t = GetParam();
    // Must come before the scene opens. An empty function object would throw when called, hence
    // the test.
    if (t.setup) t.setup(sdk().settings());
    world.open("Start");
    first = AdvertisingController::Instance();
    ASSERT_TRUE(first);
    for (const Beat& b : t.beats) {
        SCOPED_TRACE("frame " + std::to_string(b.frame));
        // stepTo would silently skip a beat that lies in the past, and its action would then run
        // in the wrong frame, so a misplaced beat ends the test.
        ASSERT_GE(static_cast<std::uint64_t>(b.frame), g.time().frame) << "beats out of order";
        stepTo(b.frame);
        if (b.act) b.act(*this);
        EXPECT_EQ(newLines(), b.lines);
        if (b.check) b.check(*this);
    }
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EdgeCases, AdTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const ::testing::TestParamInfo<Timeline>& i) { return std::string(i.param.name); });

// ---- the message table, kind by kind ------------------------------------------------

// After the start-up: ask for one ad of the kind, let it load, fire each event
// at it (a click on a drawn banner opens its landing page for 2 s), then load
// once with an error and once with no ad.
struct KindCase {
    const char* name;
    AdKind kind;
    // A pointer to the controller's request method, so that one test body serves the five kinds.
    void (AdvertisingController::*request)();
    // The whole log from the first request to the last failed load, compared letter for letter
    // with the controller's wording.
    std::vector<std::string> lines;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The banner differs from the other kinds: it writes no line for an impression, a click or a
// failed show, its click leads to opening and closing lines, and a load without an ad is reported
// as an error, "No fill."
const KindCase kKindCases[] = {
    {"Banner", AdKind::Banner, &AdvertisingController::RequestBannerAd,
     {"Requesting Banner ad.", "Banner ad loaded.",
      "Banner ad received a paid event. (currency: EUR, value: 1234567890123", "Banner ad opening.",
      "Banner ad closed.", "Requesting Banner ad.", "Banner ad failed to load with error: Boom.",
      "Requesting Banner ad.", "Banner ad failed to load with error: No fill."}},
    {"Interstitial", AdKind::FullScreen, &AdvertisingController::RequestAndLoadInterstitialAd,
     {"Requesting Interstitial ad.", "Interstitial ad loaded.", "Interstitial ad recorded an impression.",
      "Interstitial ad recorded a click.", "Interstitial ad failed to show with error: Boom.",
      "Interstitial ad received a paid event. (currency: EUR, value: 1234567890123", "Requesting Interstitial ad.",
      "Interstitial ad failed to load with error: Boom.", "Requesting Interstitial ad.",
      "Interstitial ad failed to load."}},
    {"Rewarded", AdKind::Reward, &AdvertisingController::RequestAndLoadRewardedAd,
     {"Requesting Rewarded ad.", "Rewarded ad loaded.", "Rewarded ad recorded an impression.",
      "Rewarded ad recorded a click.", "Rewarded ad failed to show with error: Boom.",
      "Rewarded ad received a paid event. (currency: EUR, value: 1234567890123", "Requesting Rewarded ad.",
      "Rewarded ad failed to load with error: Boom.", "Requesting Rewarded ad.", "Rewarded ad failed to load."}},
    {"RewardedInterstitial", AdKind::RewardFullScreen, &AdvertisingController::RequestAndLoadRewardedInterstitialAd,
     {"Requesting Rewarded Interstitial ad.", "Rewarded interstitial ad loaded.",
      "Rewarded intersitial ad recorded an impression.", "Rewarded intersitial ad recorded a click.",
      "Rewarded intersitial ad failed to show with error: Boom.",
      "Rewarded intersitial ad received a paid event. (currency: EUR, value: 1234567890123",
      "Requesting Rewarded Interstitial ad.", "Rewarded intersitial ad failed to load with error: Boom.",
      "Requesting Rewarded Interstitial ad.", "Rewarded intersitial ad failed to load."}},
    {"AppOpen", AdKind::Resume, &AdvertisingController::RequestAndLoadAppOpenAd,
     {"Requesting App Open ad.", "App Open ad loaded. Please background the app and return.",
      "App open ad recorded an impression.", "App open ad recorded a click.",
      "App open ad failed to show with error: Boom.",
      "App open ad received a paid event. (currency: EUR, value: 1234567890123", "Requesting App Open ad.",
      "App open ad failed to load with error: Boom.", "Requesting App Open ad.", "App open ad failed to load."}},
};

class AdKindTest : public AdsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AdKindTest, WritesItsMessagesForEveryEventAndLoadResult) {
    const KindCase& c = GetParam();
    world.open("Start");
    stepTo(kLoaded);
    // Drops the start-up lines; the table holds only what follows.
    newLines();
    (ads().*c.request)();
    world.step(kLoadFrames);
    // The newest ad is wanted: for the banner and the full-screen ad, the start-up has already
    // made one of the same kind.
    AdHandle ad = sdk().made(c.kind).back();
    sdk().fireImpression(ad);
    sdk().fireClick(ad);
    sdk().fireFailedToShow(ad, AdError{"Boom."});
    // The amount is larger than 32 bits can hold, so a narrowing conversion on the way to the
    // message would change the digits.
    sdk().firePaid(ad, AdValue{"EUR", 1234567890123});
    // Time for the banner's landing page: it opens in the frame after the click and closes 120
    // frames later. That is also why the paid event stands before the opening line in the table.
    world.step(kShowFrames + 1);
    // Set before the request, so that this load and not the next one fails.
    sdk().settings().outcome(c.kind) = {LoadOutcome::Error, "Boom.", kLoadFrames};
    (ads().*c.request)();
    world.step(kLoadFrames);
    sdk().settings().outcome(c.kind) = {LoadOutcome::NoAd, "", kLoadFrames};
    (ads().*c.request)();
    world.step(kLoadFrames);
    EXPECT_EQ(newLines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdKindTest, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// ---- rewarded ads -------------------------------------------------------------------

struct RewardCase {
    const char* name;
    void (AdvertisingController::*request)();
    void (AdvertisingController::*show)();
    AdKind kind;
    // One case uses a whole number and the other a fraction, which fixes the printed form: "10"
    // without decimals, and "2.5".
    double amount;
    std::vector<std::string> lines;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

const RewardCase kRewardCases[] = {
    {"Rewarded", &AdvertisingController::RequestAndLoadRewardedAd, &AdvertisingController::ShowRewardedAd,
     AdKind::Reward, 10,
     {"Rewarded ad is not ready yet.", "Requesting Rewarded ad.", "Rewarded ad loaded.", "Rewarded ad opening.",
      "Rewarded ad recorded an impression.", "Rewarded ad granted a reward: 10", "Rewarded ad closed.",
      "Rewarded ad failed to show with error: The ad was already shown.", "Requesting Rewarded ad."}},
    {"RewardedInterstitial", &AdvertisingController::RequestAndLoadRewardedInterstitialAd,
     &AdvertisingController::ShowRewardedInterstitialAd, AdKind::RewardFullScreen, 2.5,
     {"Rewarded Interstitial ad is not ready yet.", "Requesting Rewarded Interstitial ad.",
      "Rewarded interstitial ad loaded.", "Rewarded intersitial ad opening.",
      "Rewarded intersitial ad recorded an impression.", "Rewarded interstitial granded a reward: 2.5",
      "Rewarded intersitial ad closed.", "Rewarded intersitial ad failed to show with error: The ad was already shown.",
      "Requesting Rewarded Interstitial ad."}},
};

class RewardTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

// Shows too early, then loads and watches an ad to its end, then tries to show the same ad again.
// The reward line must come once, before the closing line, and the second show must be refused
// with an error.
TEST_P(RewardTest, GrantsOnceWatchedAndShowsEachAdOnce) {
    const RewardCase& c = GetParam();
    sdk().settings().grant = Reward{"coins", c.amount};
    world.open("Start");
    stepTo(kLoaded);
    newLines();
    (ads().*c.show)();
    (ads().*c.request)();
    world.step(kLoadFrames);
    (ads().*c.show)();
    world.step();
    // The start-up asks for no rewarded ads, so index 0 is the one requested above.
    EXPECT_EQ(sdk().showing(), sdk().made(c.kind).at(0));
    // Together with the single step before, 121 frames after the show: one to appear and 120 on
    // screen.
    world.step(kShowFrames);
    EXPECT_FALSE(sdk().showing());
    (ads().*c.show)();
    world.step();
    // A new request keeps the old ad as it is.
    (ads().*c.request)();
    EXPECT_FALSE(sdk().made(c.kind).at(0)->destroyed());
    EXPECT_EQ(newLines(), c.lines);
    // "loaded" comes from the start-up banner, as a rewarded ad's load does not fire that list.
    // The refused second show adds neither an opening nor a closing.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardTest, ::testing::ValuesIn(kRewardCases),
                         [](const ::testing::TestParamInfo<RewardCase>& i) { return std::string(i.param.name); });

// ---- banner and destroy operations --------------------------------------------------

TEST_F(AdsTest, BannerOperationsBeforeAndAfterTheBannerExists) {
    // The banner is asked for only in frame 4, so the calls right after opening meet a controller
    // that holds none.
    world.open("Start");
    newLines();
    // No banner yet: showing one is reported and goes no further, the rest do nothing.
    ads().ShowBannerAd();
    ads().RemoveBannerAd();
    ads().DestroyBannerAd();
    EXPECT_EQ(newLines(), std::vector<std::string>{"no ad held"});

    stepTo(kLoaded);
    newLines();
    AdHandle banner = sdk().made(AdKind::Banner).at(0);
    EXPECT_EQ(sdk().visibleBanner(), banner);
    // Removing only hides the banner. The same ad comes back with the next show, whereas
    // destroying it is final.
    ads().RemoveBannerAd();
    EXPECT_FALSE(sdk().visibleBanner());
    ads().ShowBannerAd();
    EXPECT_EQ(sdk().visibleBanner(), banner);
    ads().DestroyBannerAd();
    EXPECT_FALSE(sdk().visibleBanner());
    EXPECT_TRUE(banner->destroyed());
    // Still held, so showing it is no failure; it stays gone.
    ads().ShowBannerAd();
    EXPECT_FALSE(sdk().visibleBanner());
    // None of these calls writes a line while the banner is held, not even showing the destroyed
    // one.
    EXPECT_EQ(newLines(), std::vector<std::string>{});
}

// Destroys a loaded ad of each of two kinds, then triggers both ways of showing one: a direct
// call, and the return to the foreground.
TEST_F(AdsTest, DestroyedAdsAreNotShown) {
    world.open("Start");
    stepTo(kLoaded);
    ads().DestroyInterstitialAd();
    ads().RequestAndLoadAppOpenAd();
    world.step(kLoadFrames);
    ads().DestroyAppOpenAd();
    newLines();
    // A destroyed ad is treated like one that never arrived: "not ready yet". The reload this
    // starts is 180 frames away, beyond the end of the test.
    ads().ShowInterstitialAd();
    sdk().setAppState(AppState::Foreground);
    world.step();
    EXPECT_FALSE(sdk().showing());
    EXPECT_TRUE(sdk().made(AdKind::Resume).at(0)->destroyed());
    EXPECT_EQ(newLines(), (std::vector<std::string>{"Interstitial ad is not ready yet.", "App State is Foreground"}));
}

TEST_F(AdsTest, AdInspector) {
    struct Case {
        // Empty means that the inspector opens; a text is the error it reports.
        std::optional<std::string> error;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {std::nullopt, {"Opening Ad inspector.", "Ad inspector opened successfully."}},
        {"Not in test mode.", {"Opening Ad inspector.", "Ad inspector failed to open with error: Not in test mode."}},
    };
    world.open("Start");
    stepTo(kLoaded);
    newLines();
    for (const auto& c : cases) {
        sdk().settings().inspectorError = c.error;
        ads().OpenAdInspector();
        // The result line is expected by the end of this frame, so each case reads both of its
        // lines and leaves none for the next.
        world.step();
        EXPECT_EQ(newLines(), c.lines);
    }
}

// ---- scene data: bindings and the consent scene ------------------------------------

// The scene files of a small game: the controller bound as the scene data
// binds it, a button that opens the consent scene (the shipped one) and a
// home screen to come back to.
const char* const kStartScene = R"({
    "objects": [
        {"name": "Main Camera", "parts": [{"kind": "ViewCamera"}]},
        {"name": "Ads", "id": "ads",
         "scripts": [{"kind": "AdvertisingController",
                      "OnAdLoadedEvent": [{"target": "@probe", "script": "AdListenerProbe", "method": "Note",
                                           "arg": "loaded"}]}],
         "children": [{"name": "Probe", "id": "probe", "scripts": [{"kind": "AdListenerProbe"}]}]},
        {"name": "Consent", "position": [0, 0],
         "parts": [{"kind": "UiPicture", "size": [2, 1]},
                   {"kind": "UiButton",
                    "onClick": [{"target": "@ads", "script": "AdvertisingController", "method": "LoadConsentScene"}]}]}
    ]
})";
// Only a marker: finding it proves that the home scene was opened from this file.
const char* const kMainMenuScene = R"({"objects": [{"name": "HomeMarker"}]})";

// The same wiring as in the code-built scenes, but read from files, with real taps leading from
// the start scene to the consent scene and on to the home screen.
TEST_F(AdsTest, SceneDataBindsTheListsAndTheConsentSceneLeadsBack) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    // The index maps the scene names used by the code to file names, so the three files have to be
    // listed here to be found.
    writeFile(dir.file("scenes/index.json"),
              R"({"scenes": {"Start": "Start.json", "ConsentScene": "ConsentScene.json", "MainMenu": "MainMenu.json"}})");
    writeFile(dir.file("scenes/Start.json"), kStartScene);
    writeFile(dir.file("scenes/MainMenu.json"), kMainMenuScene);
    // The shipped scene is copied rather than imitated, so a change to its Back button or its
    // binding shows up here.
    writeFile(dir.file("scenes/ConsentScene.json"),
              readFile(g.options().dataDir + "/scenes/shell/ConsentScene.json"));
    // The fixture has already added a code-built Start, which has no Consent object; the tap below
    // works only if the scene from the file was opened.
    useDataScenes(world, dir.path());
    PointerDriver pointer(world);

    world.open("Start");
    stepTo(kLoaded);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    pointer.tapObject("Consent");
    // The tap only asks for the scene; it is open after the next frame.
    world.step();
    ASSERT_EQ(world.sceneName(), "ConsentScene");
    pointer.tapObject("Back");
    world.step();
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_TRUE(world.object("HomeMarker"));
    // The controller came along all the way.
    EXPECT_TRUE(AdvertisingController::Instance());
    EXPECT_TRUE(world.object("Ads"));
    // Reads the log from its beginning, so a script fault in any of the three scenes is caught and
    // its line printed.
    for (const auto& line : world.log().lines()) EXPECT_EQ(line.find("ScriptFault"), std::string::npos) << line;
}

// ---- advertising settings ------------------------------------------------------------

TEST(AdSettingsTest, TheShippedSettingsAreComplete) {
    // A plain world instead of the fixture, which would replace the shipped section with the test
    // values.
    TestWorld world;
    std::vector<std::string> problems;
    // Reading doesn't stop at a bad entry but adds a message to the list, so an empty list means
    // that nothing was found missing or of the wrong type.
    const AdSettings s = AdSettings::read(world.game().config().section("ads"), problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(s.childDirected, ChildDirected::Unspecified);
    EXPECT_EQ(s.testDevices.size(), 2u);
    for (const auto* id : {&s.bannerUnitId, &s.fullScreenUnitId, &s.rewardedUnitId, &s.rewardedFullScreenUnitId,
                           &s.appOpenUnitId, &s.keyword})
        EXPECT_FALSE(id->empty());
}

// Each case spoils one entry of a complete section, so the reported problem can only come from
// that entry. Leaving out childDirected is allowed and reports nothing, unlike a missing unit id.
TEST(AdSettingsTest, MalformedSettingsKeepTheirDefaultsAndAreReported) {
    struct Case {
        const char* name;
        nlohmann::json section;
        std::vector<std::string> problems;
    };
    nlohmann::json complete = testAdsConfig();
    // Both helpers change a copy, so the cases stay independent of each other.
    auto without = [&](const char* key) {
        auto j = complete;
        j.erase(key);
        return j;
    };
    auto with = [&](const char* key, nlohmann::json v) {
        auto j = complete;
        j[key] = std::move(v);
        return j;
    };
    const Case cases[] = {
        {"complete", complete, {}},
        {"childDirected left out", without("childDirected"), {}},
        {"a unit id left out", without("bannerUnitId"), {"bannerUnitId: missing"}},
        {"a unit id not text", with("appOpenUnitId", 7), {"appOpenUnitId: must be text"}},
        {"devices not a list", with("testDevices", "SIMULATOR"), {"testDevices: must be a list of text"}},
        {"unknown treatment", with("childDirected", "maybe"),
         {"childDirected: must be \"unspecified\", \"yes\" or \"no\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case keeps messages of the case before out of the comparison.
        std::vector<std::string> problems;
        const AdSettings s = AdSettings::read(c.section, problems);
        EXPECT_EQ(problems, c.problems);
        // Holds for the unknown word "maybe" too: it is reported and the default stays.
        EXPECT_EQ(s.childDirected, ChildDirected::Unspecified);
    }
    std::vector<std::string> problems;
    // The cases above all end in Unspecified, which a reader that ignored the entry would also
    // return; this one shows that a valid value is taken.
    EXPECT_EQ(AdSettings::read(with("childDirected", "yes"), problems).childDirected, ChildDirected::Yes);
}

}  // namespace
