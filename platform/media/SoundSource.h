#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/CatalogEntry.h"

namespace careday {

struct DataValue;

enum class ToneWave { sine, square, triangle, saw, noise };
template <>
struct FieldCodec<ToneWave> {
    static void load(ToneWave& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(ToneWave& d, const ToneWave& s, const RemapContext&) { d = s; }
};

// The parsed "sounds" entry of the catalog: a sound file (its length given,
// since nothing is decoded headless) or a generated tone.
struct SoundDef {
    static constexpr const char* kKind = "sounds";
    static constexpr const char* kWhat = "sound";
    static constexpr float kDefaultAttack = 0.005f;
    static constexpr float kDefaultRelease = 0.05f;

    std::string name;
    std::string file;      // relative to the data folder; empty for a tone
    float length = 0.0f;   // seconds of one play
    // A tone: its pitch in Hz (gliding to pitchEnd), its wave and envelope.
    float pitch = 0.0f;
    float pitchEnd = 0.0f;
    ToneWave wave = ToneWave::sine;
    float attack = kDefaultAttack;
    float release = kDefaultRelease;

    bool isTone() const { return file.empty(); }
    static bool parse(Game& game, const DataValue& entry, SoundDef& out, std::string& error);
};
using SoundClip = Named<SoundDef>;

// Where sounds become audible; the window sets one, headless there is none.
class AudioOutput {
public:
    using Voice = std::uint64_t;
    virtual ~AudioOutput() = default;
    // Starts the sound from its beginning; 0 when it cannot.
    virtual Voice play(const SoundDef& sound, float volume, bool loop) = 0;
    // A voice already ended or unknown is ignored.
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
};

class SoundSource;

// One play or stop, as tests read "sounds played".
struct SoundRecord {
    enum class Kind { play, stop };
    Kind kind = Kind::play;
    std::string object;  // the source's object
    std::string clip;
    double time = 0.0;   // game time
    bool operator==(const SoundRecord&) const = default;
};

// Records every play and stop and hands them to the audio output. Ends the
// plays that ran their length and passes volume changes on, last in the
// Animate stage.
class SoundSystem : public GameSystem {
public:
    explicit SoundSystem(Game& game);

    const std::vector<SoundRecord>& records() const { return records_; }
    // The clip names of every play so far, in order.
    std::vector<std::string> played() const;
    void clearRecords() { records_.clear(); }

    void setOutput(std::shared_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput* output() const { return output_.get(); }

    // From SoundSource.
    AudioOutput::Voice started(SoundSource& source);
    void stopped(SoundSource& source, AudioOutput::Voice voice, bool record);

private:
    void settle();
    Game* game_;
    std::shared_ptr<AudioOutput> output_;
    std::vector<SoundRecord> records_;
    struct Playing {
        Ref<SoundSource> source;
        AudioOutput::Voice voice;
        float volume;
    };
    std::vector<Playing> playing_;
};

// A sound on an object. play starts the clip from its beginning, also while it
// plays; playing lasts the clip's length (in real seconds), or until stop when
// looping. Hiding or removing the object, or switching the source off, stops
// it; with playWhenShown it starts whenever the object becomes shown (and the
// source is on). A play while hidden or switched off, or without a clip, does
// nothing.
class SoundSource : public Part {
public:
    SoundClip clip;
    float volume = 1.0f;  // 0..1 when heard
    bool loop = false;
    bool playWhenShown = false;

    static void describe(ClassBuilder<SoundSource>& c);

    void play();
    void stop();
    bool playing() const;
    AudioOutput::Voice voice() const { return voice_; }

protected:
    void onAttached() override;
    void onShownChanged(bool shown) override;
    void onEnabledChanged(bool on) override;
    void onRemoved() override { stop(); }

private:
    friend class SoundSystem;
    bool canPlay() const;
    bool attached_ = false;
    bool playing_ = false;
    double started_ = 0.0;  // unscaled time
    AudioOutput::Voice voice_ = 0;
};

}  // namespace careday
