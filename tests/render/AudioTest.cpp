/*
 * Checks tone synthesis, voice mixing and the SDL output against values worked out by hand. The
 * tone tests turn a SoundDef into samples at 8000 Hz, then measure pitch by zero crossings and
 * loudness by peak. The mixer tests play short constant buffers and pull frames out; each pull
 * moves the voices on, so the order of calls within a test matters. The device tests open an
 * output on SDL's dummy driver and gather its reports in a vector.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/render/AudioMixer.h"
#include "platform/render/SdlAudio.h"
#include "tests/support/TempDir.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kRate = 8000;

SoundDef tone(float pitch, float length, ToneWave wave = ToneWave::sine, float attack = 0.0f, float release = 0.0f) {
    SoundDef d;
    d.name = "Test";
    d.pitch = d.pitchEnd = pitch;
    d.length = length;
    d.wave = wave;
    d.attack = attack;
    d.release = release;
    return d;
}

// Upward zero crossings per second over a stretch of samples.
double pitchOf(const SampleBuffer& s, std::size_t from, std::size_t to) {
    // A sine that starts at zero loses its first rise, since the sample before a crossing must be
    // below zero. Over 4000 samples one missed crossing costs 8000 / 4000 = 2 Hz, so tolerances
    // have to grow as the stretch gets shorter.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

float peak(const SampleBuffer& s, std::size_t from, std::size_t to) {
    float p = 0.0f;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Tone, LastsItsLengthAtItsPitch) {
    const SampleBuffer s = synthesizeTone(tone(440, 0.5f), kRate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate / 2));
    EXPECT_NEAR(pitchOf(s, 0, s.size()), 440.0, 4.0);
    EXPECT_NEAR(peak(s, 0, s.size()), AudioMixer::kToneLevel, 0.01);
}

TEST(Tone, GlidesFromPitchToPitchEnd) {
    SoundDef d = tone(200, 1.0f);
    d.pitchEnd = 600;
    const SampleBuffer s = synthesizeTone(d, kRate);
    const std::size_t tenth = s.size() / 10;
    // On a straight glide the first tenth runs from 200 to 240 Hz and averages 220; the last
    // averages 580. In 800 samples one crossing counts for 10 Hz, hence the tolerance of 15.
    EXPECT_NEAR(pitchOf(s, 0, tenth), 220.0, 15.0);
    EXPECT_NEAR(pitchOf(s, s.size() - tenth, s.size()), 580.0, 15.0);
}

TEST(Tone, RisesOverItsAttackAndFallsOverItsRelease) {
    // A square wave's peak follows the envelope directly. The attack takes 800 samples and the
    // release starts at 6400, so the middle of the tone is at full level.
    const SampleBuffer s = synthesizeTone(tone(400, 1.0f, ToneWave::square, 0.1f, 0.2f), kRate);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_LT(peak(s, 0, kRate / 40), 0.3f * AudioMixer::kToneLevel);  // the first quarter of the attack
    EXPECT_NEAR(peak(s, kRate / 2 - 100, kRate / 2 + 100), AudioMixer::kToneLevel, 1e-4);
    // The last 200 samples are an eighth of the 1600-sample release, so a straight fall is at
    // 0.125 of the level or less.
    EXPECT_LT(peak(s, s.size() - kRate / 40, s.size()), 0.15f * AudioMixer::kToneLevel);
}

TEST(Tone, AnEnvelopeLongerThanTheToneIsShortened) {
    // The two ramps ask for 0.6 s of a 0.1 s tone. Shrunk equally they get 0.05 s each and meet at
    // sample 400 of 800.
    const SampleBuffer s = synthesizeTone(tone(400, 0.1f, ToneWave::square, 0.3f, 0.3f), kRate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate / 10));
    // Halfway is where the shortened attack meets the release.
    EXPECT_NEAR(peak(s, s.size() / 2 - 8, s.size() / 2 + 8), AudioMixer::kToneLevel, 0.02);
}

struct WaveRow {
    ToneWave wave;
    float quarterSample;  // the value a quarter of a period in, before the level
};
// A saw climbing from -1 to 1 over a period has reached -0.5 after a quarter; a triangle that
// starts at an extreme is just passing 0.
const WaveRow kWaveRows[] = {
    {ToneWave::sine, 1.0f},
    {ToneWave::square, 1.0f},
    {ToneWave::triangle, 0.0f},
    {ToneWave::saw, -0.5f},
};

// GoogleTest finds this by argument-dependent lookup and names the row with it in failure
// messages.
void PrintTo(const WaveRow& row, std::ostream* os) { *os << "wave " << static_cast<int>(row.wave); }

class Waves : public ::testing::TestWithParam<WaveRow> {};

TEST_P(Waves, HaveTheirShape) {
    // 100 Hz at 8 kHz: 80 samples a period, the quarter at sample 20.
    const SampleBuffer s = synthesizeTone(tone(100, 0.1f, GetParam().wave), kRate);
    EXPECT_NEAR(s.at(20), GetParam().quarterSample * AudioMixer::kToneLevel, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Tone, Waves, ::testing::ValuesIn(kWaveRows));

TEST(Tone, NoiseIsTheSameEachTime) {
    const SampleBuffer a = synthesizeTone(tone(100, 0.05f, ToneWave::noise), kRate);
    EXPECT_EQ(a, synthesizeTone(tone(100, 0.05f, ToneWave::noise), kRate));
    // Two silent buffers would also be equal, so the noise must be loud as well.
    EXPECT_GT(peak(a, 0, a.size()), 0.5f * AudioMixer::kToneLevel);
}

std::shared_ptr<const SampleBuffer> constant(float v, std::size_t n) {
    return std::make_shared<const SampleBuffer>(n, v);
}

std::vector<float> mixed(AudioMixer& m, int frames, int channels = 1) {
    // Filled with 9 so that a mix which adds to the buffer, or leaves it alone when nothing plays,
    // shows up.
    std::vector<float> out(static_cast<std::size_t>(frames * channels), 9.0f);
    m.mix(out.data(), frames, channels);
    return out;
}

TEST(Mixer, AddsTheSoundsPlayingAtTheirVolumes) {
    AudioMixer m(kRate);
    m.play(constant(0.2f, 10), 1.0f, false);
    const auto quiet = m.play(constant(0.4f, 10), 0.5f, false);
    // 0.2 * 1.0 + 0.4 * 0.5 = 0.4. The test pulls four frames in all from ten-sample buffers, so
    // neither voice runs out.
    EXPECT_FLOAT_EQ(mixed(m, 1)[0], 0.4f);
    m.setVolume(quiet, 0.0f);
    EXPECT_FLOAT_EQ(mixed(m, 1)[0], 0.2f);
    // Channels carry the same mix.
    const auto stereo = mixed(m, 2, 2);
    EXPECT_EQ(stereo, (std::vector<float>{0.2f, 0.2f, 0.2f, 0.2f}));
}

TEST(Mixer, HoldsTheSumWithinRange) {
    AudioMixer m(kRate);
    for (int i = 0; i < 4; ++i) m.play(constant(0.5f, 4), 1.0f, false);
    // The plain sum would be 4 * 0.5 = 2.
    EXPECT_EQ(mixed(m, 1)[0], 1.0f);
}

TEST(Mixer, ASoundEndsAtItsEndUnlessItLoops) {
    AudioMixer m(kRate);
    const auto once = m.play(std::make_shared<const SampleBuffer>(SampleBuffer{0.1f, 0.2f, 0.3f}), 1.0f, false);
    const auto looped = m.play(std::make_shared<const SampleBuffer>(SampleBuffer{0.01f, 0.02f}), 1.0f, true);
    const auto out = mixed(m, 5);
    // The loop wraps after two samples: the third frame is 0.3 + 0.01, and from the fourth on the
    // loop plays alone, 0.02 then 0.01.
    const std::vector<float> expected{0.11f, 0.22f, 0.31f, 0.02f, 0.01f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(m.playing(once));
    EXPECT_TRUE(m.playing(looped));
    m.stop(looped);
    EXPECT_EQ(m.voices(), 0);
    EXPECT_EQ(mixed(m, 2), (std::vector<float>{0.0f, 0.0f}));
    m.stop(looped);  // a voice already stopped is ignored
    m.setVolume(12345, 1.0f);
}

TEST(Mixer, VoicesAreNeverZeroAndNeverReused) {
    AudioMixer m(kRate);
    const auto a = m.play(constant(0.1f, 1), 1.0f, false);
    // A null buffer still gets an id of its own, though no voice goes on playing under it.
    const auto b = m.play(nullptr, 1.0f, false);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_FALSE(m.playing(b)) << "nothing to play ends at once";
}

// ---- the SDL device, on SDL's dummy driver ----------------------------------

// A 16-bit mono WAV file of the given samples.
void writeWav(const std::string& path, int rate, const std::vector<std::int16_t>& samples) {
    // Binary mode keeps sample bytes that look like newlines unchanged. The numbers go out in
    // memory order, which is RIFF's little-endian order on a little-endian host.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 frames of 2 bytes give 44100.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class SdlAudio : public ::testing::Test {
protected:
    // The driver must be chosen before the output opens, because SDL reads the variable when it
    // starts audio.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        output = SdlAudioOutput::open(data.path(), [this](const std::string& l) { reports.push_back(l); }, why);
        ASSERT_TRUE(output) << why;
    }
    // Members are destroyed in reverse order, so the output goes first, while the vector its
    // callback writes to still exists.
    TempDir data;
    std::vector<std::string> reports;
    std::shared_ptr<SdlAudioOutput> output;
};

TEST_F(SdlAudio, PlaysTonesAndFilesTogether) {
    writeWav(data.file("splash.wav"), 22050, std::vector<std::int16_t>(22050, 8000));
    SoundDef file;
    file.name = "Splash";
    file.file = "splash.wav";
    file.length = 1.0f;
    const auto a = output->play(tone(440, 2.0f), 1.0f, false);
    // Looped, so it is still playing below however long the checks take.
    const auto b = output->play(file, 0.5f, true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_TRUE(output->playing(b));
    output->setVolume(b, 0.2f);
    output->stop(b);
    EXPECT_FALSE(output->playing(b));
    // The message is only evaluated on failure, when there is a first report to read.
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_GT(output->sampleRate(), 0);
}

TEST_F(SdlAudio, AFileThatCannotBeReadIsSilentAndReportedOnce) {
    SoundDef file;
    file.name = "Gone";
    file.file = "sounds/gone.wav";
    file.length = 0.5f;
    EXPECT_EQ(output->play(file, 1.0f, false), 0u);
    // The second try must fail as quietly as the first succeeded in reporting: 0 again, but no new
    // report.
    EXPECT_EQ(output->play(file, 1.0f, false), 0u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("sounds/gone.wav"), std::string::npos) << reports[0];
    EXPECT_EQ(output->voices(), 0);
}

}  // namespace
