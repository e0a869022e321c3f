/*
 * Links a part to its owner and turns its switch into notifications; for a script, Game also
 * re-evaluates whether it is active.
 */
#include "platform/core/Part.h"

#include "platform/core/Game.h"
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace careday {

Ref<SceneObject> Part::objectRef() const { return object_->ref(); }
Game& Part::game() const { return object_->game(); }

const std::string& Part::kindName() const {
    static const std::string unregistered = "Part";
    return type_ ? type_->name : unregistered;
}

void Part::setEnabled(bool on) {
    if (on == enabled_) return;
    // Stored before the next return, so a part switched off before it is attached keeps the
    // setting, with no hook run.
    enabled_ = on;
    if (removed_ || !object_) return;
    onEnabledChanged(on);
    if (auto* script = dynamic_cast<ObjectScript*>(this)) object_->game().refreshActive(*script);
}

bool ObjectScript::active() const {
    return enabled() && !removed() && object().inPlay() && object().shown();
}

}  // namespace careday
