#include "platform/input/PressTrigger.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"

namespace careday {

CAREDAY_REGISTER(PressTrigger);

void PressTrigger::describe(ClassBuilder<PressTrigger>& c) {
    c.field("onPress", &PressTrigger::onPress).field("onRelease", &PressTrigger::onRelease);
}

void PressTrigger::fire(SceneObject& o, bool press) {
    for (auto& t : o.findAll<PressTrigger>()) {
        // A listener may switch or remove a trigger that is still to run.
        PressTrigger* trigger = t.tryGet();
        if (!trigger || !trigger->enabled()) continue;
        (press ? trigger->onPress : trigger->onRelease).invoke(o.game());
    }
}

}  // namespace careday
