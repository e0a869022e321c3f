#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/media/SoundSource.h"

namespace careday {

// The window's sound: an AudioOutput on SDL's audio device. Sounds the
// catalog gives a file for are read from it (WAV, relative to the data
// folder); tones are generated from the catalog's pitch, wave and envelope.
// Each is made once and kept. Several play at once, mixed; loop, stop and
// volume act on the voice. SDL_AUDIODRIVER picks the driver (CI: "dummy").
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kWantedRate = 48000;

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
