#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/SoundSource.h"

namespace careday {

// Mono samples, -1..1, at the mixer's rate.
using SampleBuffer = std::vector<float>;

// The catalog's generated tone: its length in samples, the pitch gliding
// linearly from pitch to pitchEnd, the wave, and an envelope rising over
// attack and falling over release (both shortened in proportion when they do
// not fit the length). Noise is the same every time.
SampleBuffer synthesizeTone(const SoundDef& tone, int sampleRate);

// Several sounds at once, each with its volume and loop; what the audio
// device asks for is their sum, held to -1..1. Not thread-safe: the device's
// owner locks around every call.
class AudioMixer {
public:
    using Voice = std::uint64_t;
    // A tone's peak, low enough that a few sounds together rarely clip.
    static constexpr float kToneLevel = 0.3f;

    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}
    int sampleRate() const { return sampleRate_; }

    // Starts the samples from their beginning; never 0. An empty buffer ends at once.
    Voice play(std::shared_ptr<const SampleBuffer> samples, float volume, bool loop);
    // Unknown or ended voices are ignored.
    void stop(Voice voice);
    void setVolume(Voice voice, float volume);
    bool playing(Voice voice) const;
    int voices() const { return static_cast<int>(voices_.size()); }

    // Writes frames frames of channels interleaved channels (each the same
    // mono mix) and moves every voice on; voices that reach their end go.
    void mix(float* out, int frames, int channels);

private:
    struct Playing {
        Voice id;
        std::shared_ptr<const SampleBuffer> samples;
        std::size_t at;
        float volume;
        bool loop;
    };
    int sampleRate_;
    Voice next_ = 1;
    std::vector<Playing> voices_;
    std::vector<float> scratch_;
};

}  // namespace careday
