#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/media/CatalogEntry.h"
#include "platform/media/Picture.h"

namespace careday {

struct DataValue;

class Part;

// What a clip track moves on its target object.
enum class ClipProperty { position, rotation, scale, shown, picture, tint };

// One key of a track; only the member of the track's property is used.
struct ClipKey {
    float time = 0.0f;
    Vec3 vector{0.0f};  // position and rotation (Euler degrees) parent-relative, local scale
    bool shown = true;
    Picture picture;    // of the target's PictureView
    Rgba tint;          // of the target's PictureView
};

struct ClipTrack {
    std::string path;  // child names from the clip's object down, "a/b"; empty: the object itself
    ClipProperty property = ClipProperty::position;
    std::vector<ClipKey> keys;  // by time; vectors and tints blend, shown and picture step
};

// At a time of every pass, a method by name (with an optional argument) on the
// scripts of the clip's object, also switched-off ones.
struct ClipEvent {
    float time = 0.0f;
    std::string method;
    CallArg arg;
};

// The parsed "clips" entry of the catalog.
struct ClipDef {
    static constexpr const char* kKind = "clips";
    static constexpr const char* kWhat = "clip";
    std::string name;
    float duration = 0.0f;  // of one pass, game seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // by time

    static bool parse(Game& game, const DataValue& entry, ClipDef& out, std::string& error);
};
using Clip = Named<ClipDef>;

// Sets the clip's pose at a time on the object (tracks whose target is missing are skipped).
void applyClipPose(const ClipDef& clip, SceneObject& object, double time);
// Calls the event's method on every script of the object that has it, then
// tells each script through onClipEvent; each call guarded on its own.
void fireClipEvent(SceneObject& object, const ClipEvent& event);

// One run of a clip: its time, its passes, the events of the current pass.
// Time follows game time since the last step, times a speed, and stands
// still while frozen.
class ClipRun {
public:
    struct Step {
        int passesEnded = 0;
        bool finished = false;  // a clip without loop reached its end
        bool interrupted = false;  // an event restarted, stopped or removed it
    };

    void start(const Clip& clip, double now);
    void stop() {
        running_ = false;
        ++generation_;
    }
    bool running() const { return running_; }
    const Clip& clip() const { return clip_; }
    double time() const { return time_; }

    // Advances, fires the events passed (owner's object), applies the pose.
    Step step(const Part& owner, double now, float speed);
    // A frozen step: the time stands still.
    void hold(double now) { anchor_ = now; }

private:
    Clip clip_;
    double time_ = 0.0;
    double anchor_ = 0.0;
    std::size_t nextEvent_ = 0;
    bool running_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace careday
