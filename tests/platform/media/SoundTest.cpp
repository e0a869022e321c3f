/*
 * Drives SoundSource parts through plays, stops, hiding, switching off and scene changes, then
 * checks what SoundSystem recorded: plays and stops, with the object, the sound and the time.
 * Tests that care about the audio side put in a fake output with setOutput and read the calls it
 * wrote down. The fixture supplies two small sounds and one object to hang sources on, and the
 * tests move time on by stepping the world in fixed frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/Catalog.h"
#include "platform/data/CatalogEntries.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::addLoaded;
using careday::test::FieldLoader;
using careday::test::soundsPlayed;
using careday::test::TestWorld;
using nlohmann::json;
using Kind = SoundRecord::Kind;

namespace {

// A quarter is exact in binary, so sums such as 3 x 0.25 = 0.75 can be compared with recorded
// times without a tolerance.
constexpr double kDt = 0.25;

// What the window's audio would have been told.
class FakeOutput : public AudioOutput {
public:
    std::vector<std::string> calls;
    Voice next = 0;
    Voice play(const SoundDef& s, float volume, bool loop) override {
        // to_string writes six decimals and the cut keeps four characters, so 0.5f becomes "0.50".
        // Two decimals are left only while the volume is below 10.
        calls.push_back("play " + s.name + " " + std::to_string(volume).substr(0, 4) + (loop ? " loop" : ""));
        // Counts up before returning, so the first play is voice 1 and "stop 1" in an expected
        // list means that play.
        return ++next;
    }
    void stop(Voice v) override { calls.push_back("stop " + std::to_string(v)); }
    void setVolume(Voice v, float volume) override {
        calls.push_back("volume " + std::to_string(v) + " " + std::to_string(volume).substr(0, 4));
    }
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        careday::test::addCatalog(g, json::parse(R"({"sounds": {
            "TestPop": {"file": "sounds/pop.ogg", "length": 1},
            "TestBeep": {"pitch": 880, "pitchEnd": 440, "length": 0.5, "wave": "square"}}})"));
        bank = g.create("SoundsManagerr");
    }
    // Without an object the source goes on bank, which is why most expected records carry bank's
    // name.
    SoundSource& source(const char* fields, Ref<SceneObject> on = {}) {
        return addLoaded<SoundSource>(g, on ? on : bank, json::parse(fields));
    }
    const std::vector<SoundRecord>& records() { return g.system<SoundSystem>().records(); }

    TestWorld world;
    // Bound to world, which has to stay declared above it: members are initialised in the order
    // they are declared.
    Game& g = world.game();
    Ref<SceneObject> bank;
};

TEST_F(SoundTest, PlaysForTheClipsLengthAndRestartsFromTheStart) {
    auto& s = source(R"({"clip": "TestPop"})");
    s.play();
    world.step(3, kDt);
    EXPECT_TRUE(s.playing());
    s.play();  // from the start again, also while playing
    // Now at 1.5 s. The first play would have run out at 1.0 s; the one begun at 0.75 s lasts
    // until 1.75 s, which the next single step reaches.
    world.step(3, kDt);
    EXPECT_TRUE(s.playing());
    world.step(1, kDt);
    EXPECT_FALSE(s.playing());
    EXPECT_EQ(soundsPlayed(g), (std::vector<std::string>{"TestPop", "TestPop"}));
    EXPECT_EQ(records().at(1), (SoundRecord{Kind::play, "SoundsManagerr", "TestPop", 0.75}));
    EXPECT_EQ(records().size(), 2u);  // an end by itself is no stop
}

TEST_F(SoundTest, StopIsRecordedOnlyWhenSomethingPlays) {
    auto& s = source(R"({"clip": "TestBeep"})");
    // Nothing plays yet, so this must leave no record; otherwise the size check below would find
    // more than one play and one stop.
    s.stop();
    s.play();
    // Half of the beep's 0.5 s, so the sound is still running when the stop comes.
    world.step(1, kDt);
    s.stop();
    s.stop();
    EXPECT_FALSE(s.playing());
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[1], (SoundRecord{Kind::stop, "SoundsManagerr", "TestBeep", 0.25}));
}

TEST_F(SoundTest, ALoopingSoundPlaysUntilStopped) {
    auto& s = source(R"({"clip": "TestBeep", "loop": true})");
    s.play();
    // 5 s, ten times the beep's length.
    world.step(20, kDt);
    EXPECT_TRUE(s.playing());
    s.stop();
    EXPECT_FALSE(s.playing());
}

TEST_F(SoundTest, PlayWhenShownFollowsTheObject) {
    auto tool = g.create("dryerSound");
    tool->setShown(false);
    // The loop matters here: the object is shown for 0.5 s, just the beep's length, and a sound
    // that ended by itself would leave no stop to record.
    auto& s = source(R"({"clip": "TestBeep", "loop": true, "playWhenShown": true})", tool);
    EXPECT_FALSE(s.playing());
    tool->setShown(true);
    EXPECT_TRUE(s.playing());
    world.step(2, kDt);
    tool->setShown(false);
    EXPECT_FALSE(s.playing());
    world.step(2, kDt);
    tool->setShown(true);
    EXPECT_TRUE(s.playing());
    // Two steps shown, then two hidden: play at 0, stop at 2 x 0.25 = 0.5, play again at 1.0.
    const std::vector<std::pair<Kind, double>> expected{{Kind::play, 0.0}, {Kind::stop, 0.5}, {Kind::play, 1.0}};
    ASSERT_EQ(records().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records()[i].kind, expected[i].first);
        EXPECT_EQ(records()[i].time, expected[i].second);
        EXPECT_EQ(records()[i].object, "dryerSound");
    }
}

TEST_F(SoundTest, PlayWhenShownStartsWhenItComesIntoPlayShown) {
    // The object is already shown when the part is added, so no change of visibility and no call
    // to play sets this off.
    auto& s = source(R"({"clip": "TestPop", "playWhenShown": true})");
    EXPECT_TRUE(s.playing());
    EXPECT_EQ(soundsPlayed(g).size(), 1u);
}

TEST_F(SoundTest, HidingOrRemovingTheObjectStopsIt) {
    auto parent = g.create("Tools");
    auto child = g.create("Steamer", parent);
    auto& a = source(R"({"clip": "TestPop"})", child);
    a.play();
    parent->setShown(false);  // hidden through its parent
    EXPECT_FALSE(a.playing());
    a.play();  // a play while hidden does nothing
    EXPECT_FALSE(a.playing());
    parent->setShown(true);
    EXPECT_FALSE(a.playing());  // not set to play when shown

    a.play();
    // Removed in the middle of a play, the source still has to record its stop. The two plays
    // counted below are the ones made while shown; the one tried while hidden left no record.
    g.destroy(child);
    ASSERT_FALSE(records().empty());
    EXPECT_EQ(records().back().kind, Kind::stop);
    EXPECT_EQ(soundsPlayed(g).size(), 2u);
}

TEST_F(SoundTest, ASceneLoadStopsTheOldScenesSounds) {
    world.codeScenes().add("TestA", [](Game& game) {
        game.beginBuild();
        auto o = game.create("Music");
        auto& s = o->add<SoundSource>();
        s.clip = game.system<EntryLibrary<SoundDef>>().get("TestBeep");
        // Keeps the beep from ending by itself, so the stop checked at the end can only come from
        // leaving the scene.
        s.loop = true;
        s.playWhenShown = true;
        game.endBuild();
    });
    // An empty scene makes no sounds of its own to follow Music's stop in the records.
    world.codeScenes().add("TestB", [](Game&) {});
    world.open("TestA");
    EXPECT_EQ(soundsPlayed(g), (std::vector<std::string>{"TestBeep"}));
    world.open("TestB");
    EXPECT_EQ(records().back().kind, Kind::stop);
    EXPECT_EQ(records().back().object, "Music");
}

TEST_F(SoundTest, SwitchedOffOrWithoutAClipNothingPlays) {
    auto& s = source(R"({"clip": "TestPop", "playWhenShown": true})");
    s.setEnabled(false);
    EXPECT_FALSE(s.playing());
    s.play();
    EXPECT_FALSE(s.playing());
    s.setEnabled(true);  // on again and shown: plays when shown
    EXPECT_TRUE(s.playing());
    auto& silent = bank->add<SoundSource>();
    silent.play();
    EXPECT_FALSE(silent.playing());
    // One play from loading and one from switching on again. The play while switched off and the
    // one without a clip add nothing.
    EXPECT_EQ(soundsPlayed(g).size(), 2u);
}

TEST_F(SoundTest, TheAudioOutputHearsPlaysStopsAndVolume) {
    auto out = std::make_shared<FakeOutput>();
    g.system<SoundSystem>().setOutput(out);
    // A volume of 1.5 reaches the output as 1.00, the highest it is given.
    auto& s = source(R"({"clip": "TestBeep", "volume": 1.5})");
    s.play();
    // Playing again stops voice 1 before voice 2 starts, so one source never leaves two voices
    // sounding.
    s.play();
    // A plain field write tells the output nothing; the change is passed on during the next step,
    // as "volume 2 0.50".
    s.volume = 0.5f;
    world.step(1, kDt);
    s.stop();
    s.play();
    // Two steps make the beep's 0.5 s. Running out does tell the output to stop voice 3, although
    // the records count an end by itself as no stop.
    world.step(2, kDt);  // runs its length
    EXPECT_EQ(out->calls, (std::vector<std::string>{"play TestBeep 1.00", "stop 1", "play TestBeep 1.00",
                                                    "volume 2 0.50", "stop 2", "play TestBeep 0.50", "stop 3"}));
}

// Sounds are handed to the output last in the frame's animation, after the
// scroll contents were placed: the sound system is made first here, so
// creation order alone would put it before them.
TEST_F(SoundTest, SoundsSettleAfterScrollContentsArePlaced) {
    // Calls back at the very moment a volume arrives, so the test can see where the content stands
    // then and not just after the frame.
    struct Watching : FakeOutput {
        std::function<void()> onVolume;
        void setVolume(Voice v, float volume) override {
            FakeOutput::setVolume(v, volume);
            if (onVolume) onVolume();
        }
    };
    auto out = std::make_shared<Watching>();
    g.system<SoundSystem>().setOutput(out);
    auto& s = source(R"({"clip": "TestPop", "loop": true})");
    s.play();
    Ref<SceneObject> list = g.create("list"), content = g.create("content", list), bar = g.create("bar");
    auto& scrollbar = bar->add<UiScrollbar>();
    scrollbar.setValue(1.0f);
    auto& view = list->add<UiScrollView>();
    // A view of 4 over content of 12 leaves 8 to scroll, centred on 0: y is -4 with the bar at 1
    // (the top) and 4 with the bar at 0 (the bottom).
    view.size = Vec2(4, 4);
    view.contentSize = Vec2(12, 12);
    view.content = content;
    view.verticalScrollbar = scrollbar.refAs<UiScrollbar>();
    world.step(1, kDt);
    ASSERT_EQ(content->localPosition().y, -4.0f);  // the top showing

    std::vector<float> contentYAtVolume;
    // Set only after the first step, so the list holds just the frame under test. Had the sound
    // gone first, it would hold -4 instead of 4.
    out->onVolume = [&] { contentYAtVolume.push_back(content->localPosition().y); };
    scrollbar.setValue(0.0f);  // the content follows in this frame's animation
    // The change is what makes the sound system call setVolume in this frame; without it nothing
    // would be captured.
    s.volume = 0.5f;
    world.step(1, kDt);
    EXPECT_EQ(contentYAtVolume, std::vector<float>{4.0f});  // already at the bottom
}

TEST_F(SoundTest, SoundEntriesAreChecked) {
    const struct {
        const char* entry;
        const char* error;
    } cases[] = {
        {R"({"file": "a.ogg"})", "needs its \"length\""},
        {R"({"length": 1})", "either \"file\" or \"pitch\""},
        {R"({"file": "a.ogg", "pitch": 440, "length": 1})", "either \"file\" or \"pitch\""},
        {R"({"pitch": 0, "length": 1})", "above 0 Hz"},
        {R"({"pitch": 440, "length": 1, "wave": "organ"})", "expected one of sine"},
        {R"({"file": "a.ogg", "length": 1, "wave": "sine"})", "only a tone"},
        {R"({"pitch": 440, "length": -1})", "cannot be negative"},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, since every case adds its entry under the same name.
        TestWorld w;
        w.game().system<Catalog>().add("sounds", "TestBad", json::parse(c.entry));
        auto& s = w.game().create("S")->add<SoundSource>();
        FieldLoader loader(w.game());
        // The entry's fault comes out through the field that names the sound, so the loader's
        // joined errors are searched for a part of the message.
        loader.load(s, json::parse(R"({"clip": "TestBad"})"));
        EXPECT_NE(loader.joined().find(c.error), std::string::npos) << c.entry << ": " << loader.joined();
    }
    FieldLoader loader(g);
    loader.load(bank->add<SoundSource>(), json::parse(R"({"clip": "TestNoSuchSound"})"));
    EXPECT_NE(loader.joined().find("no sound \"TestNoSuchSound\" in the catalog"), std::string::npos);
}

}  // namespace
