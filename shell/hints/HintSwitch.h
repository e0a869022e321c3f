#pragma once
#include <functional>

#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace careday {

// The switch hooks the touch-this-next hints share. Off, a hint freezes every
// tween of its object, those other scripts started included, so a picked-up
// tool stops dead; on, it lets them all go on and then starts its own motion.
// When its own frozen tween is still there, the new equal one is dropped and
// the old one carries on from where it froze.
class HintSwitch {
public:
    static void on(ObjectScript& hint, const std::function<void(Ref<SceneObject>)>& startOwnMotion);
    static void off(ObjectScript& hint);
};

}  // namespace careday
