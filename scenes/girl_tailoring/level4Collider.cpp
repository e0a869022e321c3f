/*
 * Matches a touching pair by name and tag and hands it to the tailoring manager, keeping no state
 * itself: progress, counters and the decision that a step is finished stay in level4.
 */
#include "scenes/girl_tailoring/level4Collider.h"

#include "platform/core/Game.h"
#include "scenes/girl_tailoring/level4.h"

namespace careday {

// Every row is tested on every call, in this order; a matching row first
// hides the hand indicator, then calls its handler.
const std::array<level4Collider::StayRow, 4> level4Collider::kOverlapStay{{
    {"shower", "Respawn", [](level4& m, const Ref<SceneObject>&, const Ref<SceneObject>&) { m.showerCome(); }},
    {"iron", "Respawn", [](level4& m, const Ref<SceneObject>&, const Ref<SceneObject>&) { m.ironCome(); }},
    {"chowk", "mask",
     [](level4& m, const Ref<SceneObject>& own, const Ref<SceneObject>& other) { m.chowkCollision(own, other); }},
    {"scissor", "mask",
     [](level4& m, const Ref<SceneObject>& own, const Ref<SceneObject>& other) { m.scissorCollision(own, other); }},
}};

// The registered string is how the clip's end event names the method, so it has to stay in step
// with the scene data.
void level4Collider::describe(ClassBuilder<level4Collider>& c) { c.method("animationEnd", &level4Collider::animationEnd); }
CAREDAY_REGISTER(level4Collider);

void level4Collider::onOverlapStay(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const StayRow& row : kOverlapStay) {
        // Both strings must match: the chalk touching a "Respawn" object finds no row and changes
        // nothing.
        if (own->name() != row.own || other->tag() != row.otherTag) continue;
        level4& m = level4::instance.get();
        m.handIndi->setShown(false);
        row.handler(m, own, other);
    }
}

void level4Collider::animationEnd() { level4::instance->stichingDone(); }

}  // namespace careday
