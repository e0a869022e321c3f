#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/CatalogEntry.h"

namespace careday {

struct DataValue;

// The parsed "effects" entry of the catalog: a burst or stream of particles.
struct EffectDef {
    static constexpr const char* kKind = "effects";
    static constexpr const char* kWhat = "effect";
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr int kDefaultCount = 20;
    static constexpr float kDefaultSpread = 1.0f;
    static constexpr float kDefaultLife = 0.5f;
    static constexpr float kDefaultSize = 0.1f;

    std::string name;
    float duration = kDefaultDuration;  // game seconds of one play
    bool loop = false;                  // plays until stopped
    int count = kDefaultCount;          // particles alive at once
    Rgba colour;
    float spread = kDefaultSpread;      // world units a particle travels in its life
    float life = kDefaultLife;          // seconds a particle lives
    float size = kDefaultSize;          // world units across

    static bool parse(Game& game, const DataValue& entry, EffectDef& out, std::string& error);
};
using Effect = Named<EffectDef>;

// One particle as the window draws it.
struct Particle {
    Vec2 offset{0.0f};  // world units from the emitter's world position (not turned or scaled with it)
    float age = 0.0f;   // 0 at birth, 1 at the end of its life
};

// Plays a catalog effect at its object. play restarts a playing effect;
// playing lasts the effect's duration, or until stop for a looping one.
// Hiding the object or switching the emitter off stops it; with playWhenShown
// it starts whenever the object becomes shown (and the emitter is on). A play
// while hidden or switched off does nothing.
class EffectEmitter : public Part {
public:
    Effect effect;
    bool playWhenShown = false;

    static void describe(ClassBuilder<EffectEmitter>& c);

    void play();
    void stop();
    bool playing() const;
    // Plays started so far.
    int plays() const { return plays_; }
    // Game seconds since the last play.
    float elapsed() const;
    // The particles of this moment (none when not playing), the same for the same moment.
    std::vector<Particle> particles() const;

protected:
    void onAttached() override;
    void onShownChanged(bool shown) override;
    void onEnabledChanged(bool on) override;
    void onRemoved() override { playing_ = false; }

private:
    bool canPlay() const;
    bool playing_ = false;
    bool attached_ = false;
    double started_ = 0.0;
    int plays_ = 0;
};

// Keeps the playing emitters for the window, in the order they started;
// in the Animate stage, before clips.
class EffectSystem : public GameSystem {
public:
    explicit EffectSystem(Game& game);
    void started(EffectEmitter& e);
    // Emitters playing now.
    std::vector<Ref<EffectEmitter>> playing() const;

private:
    void settle();
    std::vector<Ref<EffectEmitter>> playing_;
};

}  // namespace careday
