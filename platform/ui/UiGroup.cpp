/*
 * Works out what the groups over an object add up to by climbing from it through its parents,
 * starting from full alpha and both flags on.
 */
#include "platform/ui/UiGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/data/FieldCodec.h"

namespace careday {

CAREDAY_REGISTER(UiGroup);

void UiGroup::describe(ClassBuilder<UiGroup>& c) {
    c.field("alpha", &UiGroup::alpha)
        .field("interactable", &UiGroup::interactable)
        .field("catchesPresses", &UiGroup::catchesPresses)
        .field("ignoresEnclosingGroups", &UiGroup::ignoresEnclosingGroups);
}

UiGroupEffect uiGroupEffect(const SceneObject& object) {
    UiGroupEffect effect;
    for (const SceneObject* o = &object; o; o = o->parent().tryGet()) {
        bool stopHere = false;
        for (const auto& group : o->findAll<UiGroup>()) {
            const UiGroup& g = group.get();
            if (!g.enabled()) continue;
            // Alphas of 0.5 on the object and 0.5 on its parent give 0.25.
            effect.alpha *= g.alpha;
            effect.interactable = effect.interactable && g.interactable;
            effect.catchesPresses = effect.catchesPresses && g.catchesPresses;
            // Only noted here, so the other groups on this same object still count before the
            // climb ends.
            stopHere = stopHere || g.ignoresEnclosingGroups;
        }
        if (stopHere) break;
    }
    return effect;
}

}  // namespace careday
