/*
 * Decides whether a button may click now, and has the pointer system present once a button is
 * attached.
 */
#include "platform/ui/UiButton.h"
#include "platform/data/FieldCodec.h"
#include "platform/ui/UiGroup.h"

#include "platform/core/Game.h"
#include "platform/ui/UiPointer.h"

namespace careday {

CAREDAY_REGISTER(UiButton);

void UiButton::describe(ClassBuilder<UiButton>& c) {
    c.field("clickable", &UiButton::clickable)
        .field("onClick", &UiButton::onClick)
        .field("pressArea", &UiButton::pressArea);
}

bool UiButton::canClick() const {
    if (!enabled() || removed() || !clickable) return false;
    const SceneObject& o = object();
    // The groups come last because finding their effect climbs the object's ancestors; the tests
    // before it are plain flags.
    return !o.removed() && !o.isTemplate() && o.shown() && uiGroupEffect(o).interactable;
}

void UiButton::onAttached() { game().system<UiPointer>(); }

}  // namespace careday
