/*
 * Freezes or frees a hint object's tweens, freeing them before the hint's own motion is asked for.
 */
#include "shell/hints/HintSwitch.h"

#include "platform/tween/Tweener.h"

namespace careday {

void HintSwitch::on(ObjectScript& hint, const std::function<void(Ref<SceneObject>)>& startOwnMotion) {
    resumeTweens(hint.objectRef());
    startOwnMotion(hint.objectRef());
}

void HintSwitch::off(ObjectScript& hint) { pauseTweens(hint.objectRef()); }

}  // namespace careday
