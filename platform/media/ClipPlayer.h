#pragma once
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/media/Clip.h"

namespace careday {

// Plays clips of the catalog on its object. The current clip is `clip` (the
// first of `clips` when not set); `clip` counts as one of `clips`.
// Switched off, a playing clip stands still and goes on when switched on;
// hiding the object stops it, and showing it again starts the current clip
// when playOnStart is set. A play while the object is hidden does nothing.
// A clip played during a frame is at its time 0 in that frame's Animate stage (its
// events at 0 fire there); its time then follows game time.
class ClipPlayer : public Part {
public:
    std::vector<Clip> clips;
    Clip clip;
    bool playOnStart = false;  // plays the current clip once in play and whenever shown again
    float speed = 1.0f;

    static void describe(ClassBuilder<ClipPlayer>& c);

    // The current clip from its start, unless it is already playing.
    void play();
    // Makes the named clip current, then play(). Faults for a name not among the clips.
    void play(const std::string& name);
    void playClip(const std::string& name) { play(name); }
    // Makes the named clip current without playing it.
    void setClip(const std::string& name);
    void stop();

    bool playing() const { return run_.running(); }
    const std::string& clipName() const { return clip.name(); }
    // Seconds into the current pass.
    double clipTime() const { return run_.time(); }
    bool hasClip(const std::string& name) const { return findClip(name) != nullptr; }

    // Called by the clip system in the Animate stage.
    void step(double now);

protected:
    void onAttached() override;
    void onShownChanged(bool shown) override;

private:
    const Clip* findClip(const std::string& name) const;

    ClipRun run_;
};

// Advances every clip player in the Animate stage, after effects.
class ClipSystem : public GameSystem {
public:
    explicit ClipSystem(Game& game);
    void add(ClipPlayer& player) { players_.push_back(player.refAs<ClipPlayer>()); }

private:
    void stepAll();
    Game* game_;
    std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace careday
