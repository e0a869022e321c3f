#pragma once
#include <string>

#include "platform/core/Part.h"
#include "platform/core/Types.h"

namespace careday {

class SceneObject;

// Words for the states of objects, parts and scripts, and what answers each:
//
//   in play      An object made in the game (loaded, created or spawned), not a
//                template and not yet removed by destroy or a scene load.
//                SceneObject::inPlay(); Game::sceneOrder() lists them all.
//   shown        The object's own flag and every ancestor's are on.
//                SceneObject::shown(); the own flag alone is shownSelf().
//                Says nothing of in play: a template or a removed object keeps
//                its flag.
//   switched on  A part's or script's own switch, whatever its object does.
//                Part::enabled() / setEnabled().
//   active       A script switched on, not removed, on an object in play and
//                shown. ObjectScript::active(); onSwitchOn / onSwitchOff run
//                exactly when it changes. A platform part's own test of the
//                same is HitBox::takesPart(), UiWidget::visible(),
//                PictureView::drawn() and the like.
//   absent       A handle that is empty or whose target left play (object
//                removed, part or script removed): !ref, Ref::present(),
//                tryGet() == nullptr. Using it throws ScriptFault. A handle to
//                a template is present.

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
    bool live_ = false;               // onCreate has run
    bool wasActive_ = false;          // last active state told to the script
    bool firstFramePending_ = true;
};

}  // namespace careday
