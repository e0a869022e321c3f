/*
 * Generates tones as mono sample buffers and sums the playing voices for the audio device. A tone
 * is computed whole in advance; play() lists a shared buffer under a fresh id, and each mix() call
 * reads on from where the last one stopped. Stopped and finished voices leave the list, so an old
 * id simply matches nothing.
 */
#include "platform/render/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace careday {

namespace {

// Noise draws from its own fixed stream, so a tone sounds the same each time.
constexpr std::uint32_t kNoiseSeed = 12345u;

using Wave = float (*)(double phase, std::minstd_rand& noise);

// Phase counts whole turns, from 0 up to 1, not radians.
float sine(double phase, std::minstd_rand&) {
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}
float square(double phase, std::minstd_rand&) { return phase < 0.5 ? 1.0f : -1.0f; }
// Phase 0 gives -1, 0.25 gives 0, 0.5 the peak of 1, and 0.75 is back at 0.
float triangle(double phase, std::minstd_rand&) { return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5)); }
float saw(double phase, std::minstd_rand&) { return static_cast<float>(2.0 * phase - 1.0); }
float noise(double, std::minstd_rand& rng) {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng);
}

// By ToneWave's number.
constexpr std::array<Wave, 5> kWaves{{sine, square, triangle, saw, noise}};

}  // namespace

SampleBuffer synthesizeTone(const SoundDef& tone, int sampleRate) {
    const double rate = static_cast<double>(sampleRate);
    const double length = std::max(0.0, static_cast<double>(tone.length));
    const auto n = static_cast<std::size_t>(std::lround(length * rate));
    SampleBuffer out(n, 0.0f);
    // A pitch that is zero, negative or NaN gives silence of the full length.
    if (n == 0 || !(tone.pitch > 0.0f)) return out;

    double attack = std::max(0.0, static_cast<double>(tone.attack)) * rate;
    double release = std::max(0.0, static_cast<double>(tone.release)) * rate;
    const double total = static_cast<double>(n);
    if (attack + release > total) {
        // With 100 samples, an attack of 150 and a release of 50 are halved to 75 and 25.
        const double fit = total / (attack + release);
        attack *= fit;
        release *= fit;
    }
    // at() throws for a wave number outside the table.
    const Wave wave = kWaves.at(static_cast<std::size_t>(tone.wave));
    std::minstd_rand rng(kNoiseSeed);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double at = static_cast<double>(i);
        const double pitch = tone.pitch + (tone.pitchEnd - tone.pitch) * (at / total);
        const double rise = attack > 0.0 ? std::min(1.0, at / attack) : 1.0;
        const double fall = release > 0.0 ? std::min(1.0, (total - at) / release) : 1.0;
        out[i] = AudioMixer::kToneLevel * static_cast<float>(std::min(rise, fall)) * wave(phase, rng);
        // Adding up the phase sample by sample keeps the wave unbroken while the pitch glides.
        phase += pitch / rate;
        phase -= std::floor(phase);
    }
    return out;
}

AudioMixer::Voice AudioMixer::play(std::shared_ptr<const SampleBuffer> samples, float volume, bool loop) {
    // The id is used up even when there is nothing to play.
    const Voice id = next_++;
    if (samples && !samples->empty())
        voices_.push_back({id, std::move(samples), 0, std::clamp(volume, 0.0f, 1.0f), loop});
    return id;
}

void AudioMixer::stop(Voice voice) {
    std::erase_if(voices_, [&](const Playing& p) { return p.id == voice; });
}

void AudioMixer::setVolume(Voice voice, float volume) {
    for (auto& p : voices_)
        if (p.id == voice) p.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioMixer::playing(Voice voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Playing& p) { return p.id == voice; });
}

void AudioMixer::mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    scratch_.assign(count, 0.0f);
    for (auto& p : voices_) {
        const SampleBuffer& s = *p.samples;
        for (std::size_t i = 0; i < count; ++i) {
            // Tested before each read, so a loop of 3 samples fills 7 frames as 0 1 2 0 1 2 0. The
            // wrap relies on play() never listing an empty buffer.
            if (p.at >= s.size()) {
                if (!p.loop) break;
                p.at = 0;
            }
            scratch_[i] += p.volume * s[p.at++];
        }
    }
    std::erase_if(voices_, [](const Playing& p) { return !p.loop && p.at >= p.samples->size(); });
    const auto ch = static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < count; ++i) {
        // Held to the range only after summing: 0.8 + 0.7 - 0.6 comes out as 0.9, where clamping
        // on the way would give 0.4.
        const float v = std::clamp(scratch_[i], -1.0f, 1.0f);
        for (std::size_t c = 0; c < ch; ++c) out[i * ch + c] = v;
    }
}

}  // namespace careday
