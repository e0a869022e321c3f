/*
 * Plays sounds through SDL by mixing them in a callback that SDL runs on its own audio thread. A
 * sound is first turned into mono float samples at the mixer's rate and cached, then handed to the
 * mixer as a voice, and the callback pulls the mixed frames from there. The mixer is thus shared
 * by two threads, so calls that start, change or ask about voices hold the device lock. The cache
 * has no lock and is left to the calling side, which must not make samples from two threads at
 * once.
 */
#include "platform/render/SdlAudio.h"

#include <SDL.h>

#include <map>

#include "platform/render/AudioMixer.h"

namespace careday {

namespace {

constexpr int kWantedChannels = 2;
// About 23 ms a buffer at 22.05 kHz: short enough for taps to sound at once.
constexpr int kBufferFrames = 512;

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// A WAV file as mono floats at rate; empty, with the reason in error, when it cannot be read.
SampleBuffer readWav(const std::string& path, int rate, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        error = SDL_GetError();
        return {};
    }
    SampleBuffer out;
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate));
    // The flush pushes out the last samples, which the converter otherwise holds back while it
    // waits for more input.
    if (stream && SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream.get()) == 0) {
        const int bytes = SDL_AudioStreamAvailable(stream.get());
        out.resize(static_cast<std::size_t>(bytes) / sizeof(float));
        // SDL counts in bytes and the buffer in floats: 8820 bytes are 2205 samples, a tenth of a
        // second at 22050 Hz. The buffer is cut to what really came, and a negative result leaves
        // it empty.
        const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size() * sizeof(float)));
        out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    } else {
        error = SDL_GetError();
    }
    // The stream took its own copy of the data, so the WAV is freed here whether the conversion
    // worked or not.
    SDL_FreeWAV(data);
    return out;
}

}  // namespace

// Lives on the heap behind a unique_ptr because SDL keeps its address as the callback's userdata,
// and that address must stay the same while the device is open.
struct SdlAudioOutput::Impl {
    std::string dataDir;
    std::function<void(const std::string&)> report;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec have{};
    AudioMixer mixer{kMixRate};
    // Made once each: tones by catalog name, files by path.
    std::map<std::string, std::shared_ptr<const SampleBuffer>> made;

    // Closing the device ends the callback before the mixer and the samples it reads are
    // destroyed. The subsystem is given back even without a device, so an Impl may be made only
    // after SDL_InitSubSystem has succeeded.
    ~Impl() {
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void callback(void* self, Uint8* stream, int bytes) {
        auto* impl = static_cast<Impl*>(self);
        const int channels = std::max(1, static_cast<int>(impl->have.channels));
        // For 512 frames in stereo SDL asks for 4096 bytes: 4096 / 4 / 2 = 512. The channel count
        // is the one the device gave, not the one asked for.
        const int frames = bytes / static_cast<int>(sizeof(float)) / channels;
        impl->mixer.mix(reinterpret_cast<float*>(stream), frames, channels);
    }

    std::shared_ptr<const SampleBuffer> samplesOf(const SoundDef& sound) {
        // The prefixes keep a tone and a file of the same name apart.
        const std::string key = sound.isTone() ? "tone:" + sound.name : "file:" + sound.file;
        if (auto it = made.find(key); it != made.end()) return it->second;
        std::shared_ptr<const SampleBuffer> samples;
        if (sound.isTone()) {
            samples = std::make_shared<const SampleBuffer>(synthesizeTone(sound, mixer.sampleRate()));
        } else {
            std::string why;
            const std::string path = dataDir + "/" + sound.file;
            SampleBuffer read = readWav(path, mixer.sampleRate(), why);
            if (read.empty() && report) report("sound \"" + sound.name + "\": cannot read " + path + ": " + why);
            samples = std::make_shared<const SampleBuffer>(std::move(read));
        }
        // An empty result is kept too, so an unreadable file is reported once and not tried again
        // at every play.
        made[key] = samples;
        return samples;
    }

    // Holds the device's callback off while the mixer changes.
    template <class F>
    auto locked(F&& f) const {
        SDL_LockAudioDevice(device);
        // Unlocks when the scope is left, after f's result is made and also when f throws.
        struct Unlock {
            SDL_AudioDeviceID d;
            ~Unlock() { SDL_UnlockAudioDevice(d); }
        } unlock{device};
        return f();
    }
};

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string dataDir,
                                                     std::function<void(const std::string&)> report,
                                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->dataDir = std::move(dataDir);
    impl->report = std::move(report);
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    // Only the channel count may differ from what is asked, so the callback can rely on its buffer
    // holding floats.
    want.format = AUDIO_F32SYS;
    want.channels = kWantedChannels;
    want.samples = kBufferFrames;
    want.callback = &Impl::callback;
    want.userdata = impl.get();
    // No frequency change: SDL converts the mixed stream, continuously, to what the device takes.
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &impl->have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (impl->device == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;  // impl's destructor gives the subsystem back
    }
    // The device opens paused, so the mixer can be replaced here without the lock; unpausing must
    // stay after it.
    impl->mixer = AudioMixer(impl->have.freq);
    SDL_PauseAudioDevice(impl->device, 0);
    return std::shared_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(impl)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here and not in the header, since unique_ptr needs the whole of Impl to delete it.
SdlAudioOutput::~SdlAudioOutput() = default;

std::shared_ptr<const SampleBuffer> SdlAudioOutput::samples(const SoundDef& sound) { return impl_->samplesOf(sound); }

AudioOutput::Voice SdlAudioOutput::play(const SoundDef& sound, float volume, bool loop) {
    // Made before the lock is taken, so reading a file does not hold up the callback and break the
    // sound already playing.
    auto samples = impl_->samplesOf(sound);
    // 0 stands for no voice: a sound without samples never reaches the mixer.
    if (samples->empty()) return 0;
    return impl_->locked([&] { return impl_->mixer.play(std::move(samples), volume, loop); });
}

void SdlAudioOutput::stop(Voice voice) {
    impl_->locked([&] { impl_->mixer.stop(voice); });
}

void SdlAudioOutput::setVolume(Voice voice, float volume) {
    impl_->locked([&] { impl_->mixer.setVolume(voice, volume); });
}

int SdlAudioOutput::voices() const {
    return impl_->locked([&] { return impl_->mixer.voices(); });
}

bool SdlAudioOutput::playing(Voice voice) const {
    return impl_->locked([&] { return impl_->mixer.playing(voice); });
}

// Needs no lock, as the rate is set before the callback first runs and not changed after.
int SdlAudioOutput::sampleRate() const { return impl_->mixer.sampleRate(); }
int SdlAudioOutput::channels() const { return impl_->have.channels; }

}  // namespace careday
