/*
 * Checks which clips a SoundsManagerr plays and how its static instance follows the scene changes.
 * buildBank gives the bank one child sound object per voice, and soundsPlayed lists what was
 * heard. Since the picks are random, the test repeats them with a second source on the same seed
 * and compares whole sequences. The instance is shared state, so its test opens three scenes in
 * one world and looks at it after each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/SoundSource.h"
#include "platform/services/RandomSource.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr const char* kGone = "";  // a voice clip whose object has left the scene

SoundClip toneClip(const std::string& name) {
    auto def = std::make_shared<SoundDef>();
    def->name = name;
    def->pitch = 440.0f;
    def->pitchEnd = 440.0f;
    def->length = 0.3f;
    return SoundClip(std::move(def));
}

// A bank with one sound object per voice clip; kGone entries are removed again.
Ref<SoundsManagerr> buildBank(Game& g, const std::vector<std::string>& voices) {
    auto bankObject = g.create("SoundsManagerr");
    auto& bank = bankObject->add<SoundsManagerr>();
    for (const auto& name : voices) {
        auto voice = g.create(name.empty() ? "Gone" : name, bankObject);
        auto& source = voice->add<SoundSource>();
        source.clip = toneClip(name.empty() ? "Gone" : name);
        // The reference is stored before the object is destroyed, so the list keeps a slot for it:
        // with three voices the draw still runs from 0 to 2.
        bank.ExpressionSound.push_back(source.refAs<SoundSource>());
        if (name.empty()) g.destroy(voice);
    }
    return bank.refAs<SoundsManagerr>();
}

struct Speaking {
    const char* name;
    std::vector<std::string> voices;
    std::uint32_t seed;
};

TEST(SoundBankTest, SpeakingSoundPlaysOneVoiceClipAtRandomAndSwallowsEveryFailure) {
    constexpr int kCalls = 60;
    const Speaking table[] = {
        {"no voice clips", {}, 1},
        {"one clip: always that one", {"Giggle"}, 1},
        {"many clips: each of them, the last one included", {"Giggle", "Hum", "Wow"}, 7},
        {"a clip that is gone plays nothing", {"Giggle", kGone, "Wow"}, 3},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w(seeded(row.seed));
        Ref<SoundsManagerr> bank;
        openBuilt(w, [&](Game& g) { bank = buildBank(g, row.voices); });

        RandomSource mirror(row.seed);
        std::vector<std::string> expected;
        for (int i = 0; i < kCalls; ++i) {
            bank->speakingSound();
            w.step();
            if (row.voices.empty()) continue;
            // Each call draws once, even when the pick turns out to be gone. Leaving that draw out
            // would shift all later picks against the bank's.
            const auto& pick =
                row.voices.at(static_cast<std::size_t>(mirror.rangeInt(0, static_cast<int>(row.voices.size()))));
            if (pick != kGone) expected.push_back(pick);
        }
        EXPECT_EQ(soundsPlayed(w.game()), expected);
        for (const auto& voice : row.voices) {
            if (voice == kGone) continue;
            // Makes sure the seed brings up each living clip at least once in the 60 calls; the
            // last clip would be missing if the draw stopped short of it.
            EXPECT_NE(std::count(expected.begin(), expected.end(), voice), 0) << voice;
        }
        // Neither an empty list nor a gone clip may leave a line in the log.
        EXPECT_TRUE(w.log().lines().empty()) << ::testing::PrintToString(w.log().lines());
    }
}

TEST(SoundBankTest, InstanceIsTheCurrentScenesBankFromItsFirstFrameAndAbsentOnceItGoes) {
    TestWorld w;
    // The scene builders fill these by reference when a scene opens, so they must outlive the
    // calls to open.
    Ref<SoundsManagerr> first, second;
    w.codeScenes().add("WithBank", [&](Game& g) { first = buildBank(g, {"Giggle"}); });
    w.codeScenes().add("WithoutBank", [](Game& g) { g.create("Nothing"); });
    w.codeScenes().add("OtherBank", [&](Game& g) { second = buildBank(g, {"Hum"}); });

    w.open("WithBank");
    EXPECT_EQ(SoundsManagerr::instance, first);
    EXPECT_EQ(SoundsManagerr::Instance(), first);

    w.open("WithoutBank");
    EXPECT_FALSE(SoundsManagerr::instance);
    // Using the empty reference throws a ScriptFault, which a caller can catch; the silence of
    // speakingSound needs a living bank.
    EXPECT_THROW(SoundsManagerr::instance->speakingSound(), ScriptFault);

    w.open("OtherBank");
    EXPECT_EQ(SoundsManagerr::instance, second);
    SoundsManagerr::instance->speakingSound();
    w.step();
    // With a single clip the draw is certain, and the first bank was never told to speak, so Hum
    // is the whole list.
    EXPECT_EQ(soundsPlayed(w.game()), std::vector<std::string>{"Hum"});
}

}  // namespace
