/*
 * Keeps no position or size of its own: both are read from and written to the object and its
 * widgets.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/SceneObject.h"
#include "platform/data/FieldCodec.h"
#include "platform/ui/UiWidget.h"

namespace careday {

CAREDAY_REGISTER(UiRect);

void UiRect::describe(ClassBuilder<UiRect>& c) { c.field("pivot", &UiRect::pivot); }

Vec2 UiRect::anchoredPosition() const { return Vec2(object().localPosition()); }

void UiRect::setAnchoredPosition(Vec2 position) {
    SceneObject& o = object();
    o.setLocalPosition(Vec3(position, o.localPosition().z));
}

Vec2 UiRect::size() const {
    if (auto widget = object().find<UiWidget>()) return widget->rectSize();
    return Vec2(0.0f);
}

// With no widget on the object this changes nothing, and size() goes on returning zero.
void UiRect::setSize(Vec2 size) {
    for (const auto& widget : object().findAll<UiWidget>()) widget->size = size;
}

}  // namespace careday
