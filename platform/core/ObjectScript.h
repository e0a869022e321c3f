#pragma once
#include <string>

#include "platform/core/Part.h"
#include "platform/core/Types.h"

namespace careday {

class SceneObject;

// The base of every game script. The platform calls the hooks; frame, physics
// and pointer hooks reach only active scripts (switched on, object shown);
// overlap and bump hooks, bound handlers, named calls and clip events reach a
// switched-off script too.
class ObjectScript : public Part {
public:
    // Switched on while its object is shown, and not removed.
    bool active() const;

    virtual void onCreate() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onSwitchOn() {}
    virtual void onSwitchOff() {}
    virtual void onPress() {}
    virtual void onHold() {}
    virtual void onRelease() {}
    virtual void onOverlapBegin(Ref<SceneObject> /*other*/) {}
    virtual void onOverlapStay(Ref<SceneObject> /*other*/) {}
    virtual void onOverlapEnd(Ref<SceneObject> /*other*/) {}
    virtual void onBump(Ref<SceneObject> /*other*/) {}
    virtual void onClipEvent(const std::string& /*event*/) {}

    bool firstFramePending() const { return firstFramePending_; }

private:
    friend class Game;
    friend class SceneObject;
    bool live_ = false;               // onCreate has run
    bool wasActive_ = false;          // last active state told to the script
    bool firstFramePending_ = true;
};

}  // namespace careday
