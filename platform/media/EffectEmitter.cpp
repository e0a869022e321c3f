/*
 * Plays particle effects without storing any particles: their places are computed from the time
 * since the effect started, whenever they are asked for. Showing, enabling and attaching all lead
 * to play() through canPlay(), while hiding and switching off lead to stop(). EffectSystem keeps
 * the list of started emitters and clears out the ended ones in its stage.
 */
#include "platform/media/EffectEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {
constexpr double kTimeTolerance = 1e-6;
constexpr float kFullTurnDegrees = 360.0f;
// Each play scatters its particles anew.
constexpr std::uint32_t kPlaySeedStep = 7919u;

// A fixed spread of numbers 0..1 per particle, so a frame draws the same each time.
float scatter(std::uint32_t a, std::uint32_t b) {
    // Unsigned arithmetic wraps, so the mixing is well defined and gives the same number for the
    // same inputs. The upper 24 bits fit a float exactly; divided by 2 to the 24th they stay below
    // 1.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    constexpr float kScale = 1.0f / 16777216.0f;  // 24 bits
    return static_cast<float>(h >> 8) * kScale;
}
}  // namespace

bool EffectDef::parse(Game& game, const DataValue& data, EffectDef& out, std::string& error) {
    const nlohmann::json& entry = data;
    EntryParseContext ctx(&game);
    if (!entry.is_object()) {
        error = "expected an object {\"duration\", \"loop\", \"count\", \"colour\", ...}, found " + jsonTypeName(entry);
        return false;
    }
    EffectDef def;
    def.name = out.name;
    if (onlyKeys(entry, {"duration", "loop", "count", "colour", "spread", "life", "size"}, ctx, "")) {
        readKey(entry, "duration", def.duration, ctx);
        readKey(entry, "loop", def.loop, ctx);
        readKey(entry, "count", def.count, ctx);
        readKey(entry, "colour", def.colour, ctx);
        readKey(entry, "spread", def.spread, ctx);
        readKey(entry, "life", def.life, ctx);
        readKey(entry, "size", def.size, ctx);
    }
    // Checked once all values are read. As with a wrong key, out is left unchanged on failure.
    if (ctx.ok() && (def.duration < 0.0f || def.count < 0 || def.spread < 0.0f || def.life < 0.0f || def.size < 0.0f))
        ctx.error("", "duration, count, spread, life and size cannot be negative");
    if (!ctx.ok()) {
        error = ctx.firstError();
        return false;
    }
    out = std::move(def);
    return true;
}

void EffectEmitter::describe(ClassBuilder<EffectEmitter>& c) {
    c.field("effect", &EffectEmitter::effect).field("playWhenShown", &EffectEmitter::playWhenShown);
    c.method("play", &EffectEmitter::play).method("stop", &EffectEmitter::stop);
}
CAREDAY_REGISTER(EffectEmitter);

// attached_ is set in onAttached, so a show or enable hook, or a play(), that comes earlier does
// nothing.
bool EffectEmitter::canPlay() const {
    return attached_ && enabled() && !removed() && !object().removed() && object().shown() && !effect.empty();
}

void EffectEmitter::onAttached() {
    attached_ = true;
    if (playWhenShown && canPlay()) play();
}

void EffectEmitter::onShownChanged(bool shown) {
    if (!shown) stop();
    else if (playWhenShown && canPlay()) play();
}

void EffectEmitter::onEnabledChanged(bool on) {
    if (!on) stop();
    else if (playWhenShown && canPlay()) play();
}

// Playing again while already playing restarts the effect: the clock begins anew and the higher
// plays_ changes the scatter.
void EffectEmitter::play() {
    if (!canPlay()) return;
    playing_ = true;
    started_ = game().time().time;
    ++plays_;
    game().system<EffectSystem>().started(*this);
}

void EffectEmitter::stop() { playing_ = false; }

bool EffectEmitter::playing() const {
    if (!playing_ || effect.empty()) return false;
    const EffectDef& d = effect.def();
    // An effect without loop ends by the clock alone; playing_ stays set until stop().
    return d.loop || game().time().time - started_ < static_cast<double>(d.duration) - kTimeTolerance;
}

float EffectEmitter::elapsed() const { return static_cast<float>(game().time().time - started_); }

std::vector<Particle> EffectEmitter::particles() const {
    std::vector<Particle> out;
    if (!playing()) return out;
    const EffectDef& d = effect.def();
    // A life of 0 would be a divisor below, so such an effect has no particles.
    if (d.count <= 0 || !(d.life > 0.0f)) return out;
    const float t = elapsed();
    out.reserve(static_cast<std::size_t>(d.count));
    for (int i = 0; i < d.count; ++i) {
        const auto id = static_cast<std::uint32_t>(i);
        // Births spread over one life, again and again while the effect lasts.
        const float birth = d.life * static_cast<float>(i) / static_cast<float>(d.count);
        if (t < birth) continue;
        // With count 4 and life 2 the births are at 0, 0.5, 1 and 1.5. At t = 3.25 particle 1 has
        // lived 2.75 s: one full cycle is over and its age is 0.375 of a life.
        const float cycles = std::floor((t - birth) / d.life);
        const float age = (t - birth - cycles * d.life) / d.life;
        // Changes with each life and each play, so a reborn particle takes a new direction. Within
        // one life it is constant and the path stays straight.
        const auto generation = static_cast<std::uint32_t>(cycles) + static_cast<std::uint32_t>(plays_) * kPlaySeedStep;
        const float angle = glm::radians(kFullTurnDegrees * scatter(id, generation));
        // The swapped arguments give a second number besides the angle's. Particles move outwards
        // evenly and end their life between half the spread and the full spread from the middle.
        const float reach = d.spread * (0.5f + 0.5f * scatter(generation, id)) * age;
        out.push_back({Vec2(std::cos(angle), std::sin(angle)) * reach, age});
    }
    return out;
}

EffectSystem::EffectSystem(Game& game) { game.addStage(frame::kEffects, [this] { settle(); }); }

void EffectSystem::started(EffectEmitter& e) {
    auto r = e.refAs<EffectEmitter>();
    // An emitter that is played again moves to the end of the list instead of being listed twice.
    std::erase(playing_, r);
    playing_.push_back(std::move(r));
}

void EffectSystem::settle() {
    std::erase_if(playing_, [](const Ref<EffectEmitter>& e) { return !e || !e->playing(); });
}

std::vector<Ref<EffectEmitter>> EffectSystem::playing() const {
    std::vector<Ref<EffectEmitter>> out;
    for (const auto& e : playing_)
        if (e && e->playing()) out.push_back(e);
    return out;
}

}  // namespace careday
