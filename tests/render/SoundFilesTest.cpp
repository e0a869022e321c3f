#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/data/Catalog.h"
#include "platform/data/CatalogEntries.h"
#include "platform/media/SoundSource.h"
#include "platform/render/AudioMixer.h"
#include "platform/render/SdlAudio.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;
namespace fs = std::filesystem;

// The game's own sound files and music, read through the window's audio
// output (SDL's silent driver) exactly as the game reads them.
namespace {

// What data/gen/sounds.py levels every file to (its TARGET_LOUDNESS), how far
// a file may stray from it, and the highest peak (its PEAK_CEILING, rounded).
constexpr double kLoudnessDb = -20.0;
constexpr double kLoudnessToleranceDb = 3.0;
constexpr float kPeakCeiling = 0.8f;
constexpr double kWeightCutoffHz = 150.0;
constexpr double kWindowSeconds = 0.05;
constexpr double kGate = 0.01;  // windows 20 dB under the loudest do not count
// data/sounds/ is committed: it stays light.
constexpr std::uintmax_t kMostBytes = 6'000'000;

class ShippedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        output = SdlAudioOutput::open(world.game().options().dataDir,
                                      [this](const std::string& l) { reports.push_back(l); }, why);
        ASSERT_TRUE(output) << why;
    }
    const SoundDef& sound(const std::string& name) {
        return world.game().system<EntryLibrary<SoundDef>>().get(name).def();
    }
    TestWorld world;
    std::vector<std::string> reports;
    std::shared_ptr<SdlAudioOutput> output;
};

double rate(const SdlAudioOutput& out) { return static_cast<double>(out.sampleRate()); }

// The loudness data/gen/sounds.py levels by: the mean power of the 50 ms
// windows within 20 dB of the loudest one, after two one-pole high-passes at
// 150 Hz (a deep rumble counts for less, as heard), in dB.
double loudnessDb(const SampleBuffer& s, double sampleRate) {
    std::vector<double> y(s.begin(), s.end());
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * kWeightCutoffHz / sampleRate);
    for (int pass = 0; pass < 2; ++pass) {
        double low = 0.0;
        for (double& v : y) {
            low += a * (v - low);
            v -= low;
        }
    }
    const auto w = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kWindowSeconds * sampleRate)));
    std::vector<double> powers;
    for (std::size_t start = 0; start == 0 || start + w <= y.size(); start += w / 2) {
        const std::size_t end = std::min(y.size(), start + w);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += y[i] * y[i];
        powers.push_back(sum / static_cast<double>(end - start));
    }
    const double top = *std::max_element(powers.begin(), powers.end());
    double sum = 0.0;
    int count = 0;
    for (double p : powers) {
        if (p < top * kGate) continue;
        sum += p;
        ++count;
    }
    return 10.0 * std::log10(sum / count);
}

float peakOf(const SampleBuffer& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Every sound of the catalog is a file of data/sounds/ that decodes, lasts the
// length the catalog gives it (what headless runs time the sound by), does
// not reach full scale, and is as loud as the others.
TEST_F(ShippedSounds, EveryCatalogSoundIsALevelledFileOfItsLength) {
    const auto names = world.game().system<Catalog>().names(SoundDef::kKind);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundDef& def = sound(name);
        ASSERT_FALSE(def.isTone()) << "a generated tone instead of a sound file";
        EXPECT_EQ(def.file.rfind("sounds/", 0), 0u) << def.file;
        const auto samples = output->samples(def);
        ASSERT_FALSE(samples->empty()) << (reports.empty() ? "" : reports.back());
        EXPECT_NEAR(static_cast<double>(samples->size()) / rate(*output), def.length, 1.0 / rate(*output) + 1e-6);
        EXPECT_LE(peakOf(*samples), kPeakCeiling);
        EXPECT_NEAR(loudnessDb(*samples, rate(*output)), kLoudnessDb, kLoudnessToleranceDb);
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// No file lies unused in the repository, and all of them together stay light.
TEST_F(ShippedSounds, EveryFileIsNamedAndTheFolderStaysLight) {
    std::set<std::string> named;
    for (const std::string& name : world.game().system<Catalog>().names(SoundDef::kKind))
        named.insert(sound(name).file);
    std::uintmax_t bytes = 0;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(world.game().options().dataDir) / "sounds")) {
        const std::string file = "sounds/" + entry.path().filename().string();
        EXPECT_TRUE(named.count(file)) << file << " is named by no catalog sound";
        bytes += entry.file_size();
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_LE(bytes, kMostBytes);
}

// ---- the music of the scenes ----------------------------------------------------

struct MusicScene {
    const char* scene;
    const char* clip;
};
const MusicScene kMusicScenes[] = {
    {"MainMenu", "PonyMusic"},
    {"selection", "PonyMusic"},
    {"MainPage", "GirlHomeMusic"},
    {"selectionGirl", "GirlChooserMusic"},
    {"level1", "GirlSalonMusic"},
};
void PrintTo(const MusicScene& m, std::ostream* os) { *os << m.scene; }

class SceneMusic : public ShippedSounds, public ::testing::WithParamInterface<MusicScene> {
protected:
    // The one looping sound playing once the scene has opened.
    SoundSource* openAndFindMusic() {
        useDataScenes(world);
        world.open(GetParam().scene);
        SoundSource* music = nullptr;
        for (SceneObject* o : world.game().sceneOrder())
            for (const auto& part : o->parts())
                if (auto* s = dynamic_cast<SoundSource*>(part.get()); s && s->loop && s->playing()) {
                    EXPECT_EQ(music, nullptr) << "two loops play in " << GetParam().scene;
                    music = s;
                }
        return music;
    }
};

// The second difference of s around sample i, wrapping at the ends as the loop does.
double bend(const SampleBuffer& s, std::size_t i) {
    const std::size_t n = s.size();
    return std::fabs(static_cast<double>(s[(i + 1) % n]) - 2.0 * s[i] + s[(i + n - 1) % n]);
}

double rms(const SampleBuffer& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const double v = s[(from + k) % s.size()];
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The part of all bends of s that only one in a thousand exceeds.
double rareBend(const SampleBuffer& s) {
    std::vector<double> bends;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) bends.push_back(bend(s, i));
    const auto at = bends.size() * 999 / 1000;
    std::nth_element(bends.begin(), bends.begin() + static_cast<long>(at), bends.end());
    return bends[at];
}

// The sounds made to loop (the scenes that play them set loop) turn without a
// click: the wave bends no more at the loop point than it does elsewhere.
TEST_F(ShippedSounds, TheLoopsTurnWithoutAClick) {
    const char* const loops[] = {"Shower", "Steam",     "Dryer",     "Machine",   "Gallop",
                                 "Spray",  "PonyMusic", "GirlMusic", "DanceMusic"};
    for (const char* name : loops) {
        SCOPED_TRACE(name);
        const auto samples = output->samples(sound(name));
        ASSERT_GT(samples->size(), 2u);
        const double rare = rareBend(*samples);
        EXPECT_LE(bend(*samples, samples->size() - 1), rare);
        EXPECT_LE(bend(*samples, 0), rare);
    }
}

// The scene opens playing its music in a loop; in the mixer the loop goes on
// without a gap, the sample after the loop point being the first one again,
// and the file itself turns without a click or a silence at that point.
TEST_P(SceneMusic, PlaysFromTheStartAndLoopsWithoutAGap) {
    SoundSource* music = openAndFindMusic();
    ASSERT_NE(music, nullptr) << "no music plays in " << GetParam().scene;
    EXPECT_EQ(music->clip.name(), GetParam().clip);
    const auto samples = output->samples(music->clip.def());
    const SampleBuffer& s = *samples;
    ASSERT_GT(s.size(), static_cast<std::size_t>(10 * output->sampleRate())) << "a loop of some seconds";

    AudioMixer mixer(output->sampleRate());
    const float volume = music->volume;
    const auto voice = mixer.play(samples, volume, true);
    // Odd block sizes, so the loop point falls inside a block as well as on a block's edge.
    const std::size_t total = 2 * s.size() + 5000;
    std::vector<float> out;
    for (int block = 0; out.size() < total; ++block) {
        const int frames = block % 2 ? 4093 : 1021;
        std::vector<float> part(static_cast<std::size_t>(frames));
        mixer.mix(part.data(), frames, 1);
        out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_TRUE(mixer.playing(voice));
    for (std::size_t k = 0; k < total; ++k)
        ASSERT_EQ(out[k], volume * s[k % s.size()]) << "sample " << k << " of a loop of " << s.size();
    // Exactly around the loop point.
    EXPECT_EQ(out[s.size() - 1], volume * s.back());
    EXPECT_EQ(out[s.size()], volume * s.front());

    // No click: the turn bends the wave no more than the tune does elsewhere.
    const double rare = rareBend(s);
    EXPECT_LE(bend(s, s.size() - 1), rare);
    EXPECT_LE(bend(s, 0), rare);
    // No silence: the music goes on over the loop point.
    const auto window = static_cast<std::size_t>(output->sampleRate() / 20);
    EXPECT_GT(rms(s, s.size() - window, 2 * window), 0.25 * rms(s, 0, s.size()));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMusic, ::testing::ValuesIn(kMusicScenes));

// The girl chooser's music switch silences the music in the mixer and starts
// it again from its beginning.
TEST_F(ShippedSounds, TheMusicSwitchMutesAndUnmutesTheMusicInTheMixer) {
    world.game().system<SoundSystem>().setOutput(output);
    useDataScenes(world);
    world.open("selectionGirl");
    SoundSource& music = world.get("Music").find<SoundSource>().get();
    const auto first = music.voice();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(output->playing(first));

    PointerDriver pointer(world);
    pointer.tapObject("MusicButton");
    EXPECT_FALSE(output->playing(first));
    EXPECT_EQ(music.voice(), 0u);

    pointer.tapObject("MusicButton");
    const auto again = music.voice();
    ASSERT_NE(again, 0u);
    EXPECT_NE(again, first);
    EXPECT_TRUE(output->playing(again));
    world.seconds(0.5);
    EXPECT_TRUE(output->playing(again)) << "the music loops on";
    world.game().system<SoundSystem>().setOutput(nullptr);
}

}  // namespace
