/*
 * Tells whether a UI rectangle can be seen and whether a world point lies in it, reading the
 * owning object anew on each call.
 */
#include "platform/ui/UiWidget.h"

#include <cmath>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/ui/UiPointer.h"

namespace careday {

void UiWidget::describe(ClassBuilder<UiWidget>& c) { c.field("size", &UiWidget::size); }

bool UiWidget::visible() const {
    if (!enabled() || removed()) return false;
    const SceneObject& o = object();
    return !o.removed() && !o.isTemplate() && o.shown();
}

bool UiWidget::contains(Vec2 world) const {
    const SceneObject& o = object();
    const Vec3 scale = o.worldScale();
    const Vec2 half = rectSize() * 0.5f;
    // A squashed or empty rectangle covers nothing.
    if (scale.x == 0.0f || scale.y == 0.0f || half.x <= 0.0f || half.y <= 0.0f) return false;
    // The point borrows the object's own z, so only its x and y offsets matter for an unrotated
    // object. With a size of (2, 1) the halves are 1 and 0.5, and a local point at (1, 0.5) still
    // counts as inside.
    const Vec3 local = o.worldToLocal(Vec3(world, o.position().z));
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

Vec2 UiWidget::worldCentre() const { return Vec2(object().position()); }

void UiWidget::onAttached() { game().system<UiPointer>(); }

}  // namespace careday
