/*
 * Parses sound definitions from catalog data and runs their playback on objects. A source works
 * out from the clock whether it is still playing, while the system keeps the log, the list of
 * running plays and the link to the audio output. play and stop call into the system, and the
 * voice it returns ties a source to its list entry. settle later walks that list, drops entries
 * whose source is gone, finished or on another voice, and passes volume changes on. Without an
 * output the voice is 0, and logging and timing work the same.
 */
#include "platform/media/SoundSource.h"

#include <algorithm>
#include <array>

#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {

// A play counts as over this many seconds early, so rounding in the clock cannot stretch it by a
// frame: a 0.5 s clip has ended at 0.4999995 s.
constexpr double kTimeTolerance = 1e-6;

constexpr std::array<EnumName<ToneWave>, 5> kWaveNames{{
    {"sine", ToneWave::sine},
    {"square", ToneWave::square},
    {"triangle", ToneWave::triangle},
    {"saw", ToneWave::saw},
    {"noise", ToneWave::noise},
}};

}  // namespace

void FieldCodec<ToneWave>::load(ToneWave& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
    loadNamedEnum(v, j, ctx, where, kWaveNames);
}

bool SoundDef::parse(Game& game, const DataValue& data, SoundDef& out, std::string& error) {
    const nlohmann::json& entry = data;
    EntryParseContext ctx(&game);
    if (!entry.is_object()) {
        error = "expected an object {\"file\", \"length\"} or {\"pitch\", \"length\", ...}, found " +
                jsonTypeName(entry);
        return false;
    }
    // Filled apart from out, so a failed parse leaves out untouched; the name is carried over
    // because the final move replaces the whole definition.
    SoundDef def;
    def.name = out.name;
    if (onlyKeys(entry, {"file", "length", "pitch", "pitchEnd", "wave", "attack", "release"}, ctx, "")) {
        const bool isFile = entry.contains("file"), isTone = entry.contains("pitch");
        // Equal flags mean both keys or neither, so one test catches both mistakes.
        if (isFile == isTone) ctx.error("", "give either \"file\" or \"pitch\"");
        if (!entry.contains("length")) ctx.error("", "a sound needs its \"length\" in seconds");
        readKey(entry, "file", def.file, ctx);
        readKey(entry, "length", def.length, ctx);
        readKey(entry, "pitch", def.pitch, ctx);
        // Set before pitchEnd is read, so a tone that gives only pitch 440 holds 440 Hz throughout
        // instead of failing the check for an end pitch above 0.
        def.pitchEnd = def.pitch;
        readKey(entry, "pitchEnd", def.pitchEnd, ctx);
        readKey(entry, "wave", def.wave, ctx);
        readKey(entry, "attack", def.attack, ctx);
        readKey(entry, "release", def.release, ctx);
        if (ctx.ok() && isFile && def.file.empty()) ctx.error("file", "the file name is empty");
        if (ctx.ok() && isFile && (entry.contains("pitchEnd") || entry.contains("wave") ||
                                   entry.contains("attack") || entry.contains("release")))
            ctx.error("", "only a tone has pitchEnd, wave, attack and release");
        if (ctx.ok() && (def.length < 0.0f || def.attack < 0.0f || def.release < 0.0f))
            ctx.error("", "length, attack and release cannot be negative");
        if (ctx.ok() && isTone && !(def.pitch > 0.0f && def.pitchEnd > 0.0f))
            ctx.error("pitch", "a tone's pitch is above 0 Hz");
    }
    if (!ctx.ok()) {
        error = ctx.firstError();
        return false;
    }
    out = std::move(def);
    return true;
}

// ---- SoundSource --------------------------------------------------------------

void SoundSource::describe(ClassBuilder<SoundSource>& c) {
    c.field("clip", &SoundSource::clip)
        .field("volume", &SoundSource::volume)
        .field("loop", &SoundSource::loop)
        .field("playWhenShown", &SoundSource::playWhenShown);
    c.method("play", &SoundSource::play).method("stop", &SoundSource::stop);
}
CAREDAY_REGISTER(SoundSource);

bool SoundSource::canPlay() const {
    return attached_ && enabled() && !removed() && !object().removed() && object().shown() && !clip.empty();
}

void SoundSource::onAttached() {
    // Must come first, since canPlay refuses everything until it is set.
    attached_ = true;
    if (playWhenShown && canPlay()) play();
}

void SoundSource::onShownChanged(bool shown) {
    if (!shown) stop();
    else if (playWhenShown && canPlay()) play();
}

// Switching on while the object is hidden starts nothing, because canPlay also needs it shown;
// onShownChanged starts the sound later.
void SoundSource::onEnabledChanged(bool on) {
    if (!on) stop();
    else if (playWhenShown && canPlay()) play();
}

void SoundSource::play() {
    if (!canPlay()) return;
    SoundSystem& sys = game().system<SoundSystem>();
    if (playing_) sys.stopped(*this, voice_, /*record=*/false);  // a restart records only the play
    playing_ = true;
    started_ = game().time().unscaledTime;
    voice_ = sys.started(*this);
}

void SoundSource::stop() {
    // A play that already ran its length gets no stop record. voice_ is kept here so that settle
    // can still match the list entry and clear both.
    if (!playing()) {
        playing_ = false;
        return;
    }
    playing_ = false;
    if (SoundSystem* sys = game().findSystem<SoundSystem>()) sys->stopped(*this, voice_, /*record=*/true);
    voice_ = 0;
}

bool SoundSource::playing() const {
    if (!playing_ || clip.empty()) return false;
    // Uses unscaled time, so game speed does not change how long a clip lasts. A clip of length 0
    // that does not loop is over at once.
    return loop || game().time().unscaledTime - started_ < static_cast<double>(clip.def().length) - kTimeTolerance;
}

// ---- SoundSystem --------------------------------------------------------------

SoundSystem::SoundSystem(Game& game) : game_(&game) {
    game.addStage(frame::kSoundSettle, [this] { settle(); });
}

std::vector<std::string> SoundSystem::played() const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind == SoundRecord::Kind::play) out.push_back(r.clip);
    return out;
}

AudioOutput::Voice SoundSystem::started(SoundSource& source) {
    records_.push_back({SoundRecord::Kind::play, source.object().name(), source.clip.name(), game_->time().time});
    const float volume = std::clamp(source.volume, 0.0f, 1.0f);
    const AudioOutput::Voice voice = output_ ? output_->play(source.clip.def(), volume, source.loop) : 0;
    // Keeps the volume as set, not clamped, because settle compares it with the field: a source at
    // 1.5 is heard at 1.0 and causes no setVolume call until the field changes.
    playing_.push_back({source.refAs<SoundSource>(), voice, source.volume});
    return voice;
}

void SoundSystem::stopped(SoundSource& source, AudioOutput::Voice voice, bool record) {
    if (record)
        records_.push_back({SoundRecord::Kind::stop, source.object().name(), source.clip.name(), game_->time().time});
    if (output_ && voice != 0) output_->stop(voice);
    const auto me = source.refAs<SoundSource>();
    std::erase_if(playing_, [&](const Playing& p) { return p.source == me && p.voice == voice; });
}

void SoundSystem::settle() {
    std::erase_if(playing_, [&](Playing& p) {
        SoundSource* s = p.source.tryGet();
        // A differing voice means the source has moved on to another play, so only the old entry
        // goes.
        if (!s || !s->playing() || s->voice_ != p.voice) {
            if (output_ && p.voice != 0) output_->stop(p.voice);
            // Resets the source only if it still holds this voice; otherwise a newer play would be
            // cut off. No stop is recorded for a play that ends here.
            if (s && s->voice_ == p.voice) {
                s->playing_ = false;
                s->voice_ = 0;
            }
            return true;
        }
        if (p.volume != s->volume) {
            p.volume = s->volume;
            if (output_ && p.voice != 0) output_->setVolume(p.voice, std::clamp(s->volume, 0.0f, 1.0f));
        }
        return false;
    });
}

}  // namespace careday
