#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/media/SoundSource.h"
#include "platform/render/AudioMixer.h"

namespace careday {

// The window's sound: an AudioOutput on SDL's audio device. Sounds the
// catalog gives a file for are read from it (WAV, relative to the data
// folder); tones are generated from the catalog's pitch, wave and envelope.
// Each is made once and kept. Several play at once, mixed; loop, stop and
// volume act on the voice. SDL_AUDIODRIVER picks the driver (CI: "dummy").
//
// The mixer runs at the rate of the game's sound files, and SDL converts the
// mixed stream to the device's rate. Converting each file on its own instead
// would pad its ends with silence and give a loop a length of no whole number
// of samples: a click at every turn of the music.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kMixRate = 22050;

    // Null, with the reason in error, when no audio device opens. Problems
    // with single sounds go to report.
    static std::shared_ptr<SdlAudioOutput> open(std::string dataDir, std::function<void(const std::string&)> report,
                                                std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    Voice play(const SoundDef& sound, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;

    // The samples play gives the mixer for sound (mono, at sampleRate()):
    // read or generated at the first use, kept after; empty, and reported,
    // when its file cannot be read.
    std::shared_ptr<const SampleBuffer> samples(const SoundDef& sound);

    // Sounds being heard now.
    int voices() const;
    bool playing(Voice voice) const;
    int sampleRate() const;
    int channels() const;

private:
    struct Impl;
    explicit SdlAudioOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace careday
