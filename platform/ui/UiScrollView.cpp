/*
 * Maps a 0..1 position on each axis to the place of a larger content object, and pointer drags
 * back to positions. Both setters and the pointer system's stage end in place(), which moves the
 * content only when the position differs from the one last placed. That stage is how a scrollbar
 * changed from elsewhere reaches the content.
 */
#include "platform/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiPointer.h"

namespace careday {

CAREDAY_REGISTER(UiScrollView);

void UiScrollView::describe(ClassBuilder<UiScrollView>& c) {
    c.inherit<UiWidget>();
    c.field("scrollVertical", &UiScrollView::scrollVertical)
        .field("scrollHorizontal", &UiScrollView::scrollHorizontal)
        .field("content", &UiScrollView::content)
        .field("contentSize", &UiScrollView::contentSize)
        .field("verticalScrollbar", &UiScrollView::verticalScrollbar)
        .field("horizontalScrollbar", &UiScrollView::horizontalScrollbar);
}

bool cutOffByScrollView(const SceneObject& object, Vec2 world) {
    for (const SceneObject* o = &object; o; o = o->parent().tryGet())
        for (const auto& view : o->findAll<UiScrollView>())
            if (view->visible() && !view->contains(world)) return true;
    return false;
}

void UiScrollView::onAttached() {
    UiWidget::onAttached();
    // Joins the list whose views are placed in each pass of the pointer system's stage.
    game().system<UiPointer>().add(*this);
}

// While a linked scrollbar exists its value counts and vertical_ is left alone; without one,
// vertical_ takes over.
float UiScrollView::verticalPosition() const {
    if (const UiScrollbar* bar = verticalScrollbar.tryGet()) return bar->value();
    return vertical_;
}

float UiScrollView::horizontalPosition() const {
    if (const UiScrollbar* bar = horizontalScrollbar.tryGet()) return bar->value();
    return horizontal_;
}

void UiScrollView::setVerticalPosition(float v) {
    if (UiScrollbar* bar = verticalScrollbar.tryGet())
        bar->setValue(v);
    else
        vertical_ = std::isnan(v) ? 0.0f : MathUtil::clamp01(v);
    place();
}

void UiScrollView::setHorizontalPosition(float v) {
    if (UiScrollbar* bar = horizontalScrollbar.tryGet())
        bar->setValue(v);
    else
        horizontal_ = std::isnan(v) ? 0.0f : MathUtil::clamp01(v);
    place();
}

// How far the content can travel: 300 high in a view of 100 gives 200, and a side that fits gives
// 0.
Vec2 UiScrollView::range() const {
    const Vec2 view = rectSize();
    return Vec2(std::max(0.0f, contentSize.x - view.x), std::max(0.0f, contentSize.y - view.y));
}

void UiScrollView::drag(Vec2 fromWorld, Vec2 toWorld) {
    if (!visible()) return;
    const SceneObject& self = object();
    const float z = self.position().z;
    // Measured in the view's own space, the space of contentSize, so a scaled or turned view still
    // follows the pointer.
    const Vec3 d = self.worldToLocal(Vec3(toWorld, z)) - self.worldToLocal(Vec3(fromWorld, z));
    const Vec2 r = range();
    // The content moves with the pointer, so the position runs against it.
    if (scrollHorizontal && r.x > 0.0f && d.x != 0.0f) setHorizontalPosition(horizontalPosition() - d.x / r.x);
    // With a range of 200, dragging up by 50 lowers the position by 0.25. The range test also
    // keeps the division from zero.
    if (scrollVertical && r.y > 0.0f && d.y != 0.0f) setVerticalPosition(verticalPosition() - d.y / r.y);
}

void UiScrollView::place() {
    SceneObject* c = content.tryGet();
    if (!c) return;
    const Vec2 now(horizontalPosition(), verticalPosition());
    // placed_ starts as NaN, which equals nothing, so the first call always gets past this test.
    if (now == placed_) return;
    placed_ = now;
    const Vec2 r = range();
    if (r.x <= 0.0f && r.y <= 0.0f) return;
    // Position 1 puts the content's top (or 0 its left) edge on the view's.
    auto along = [](float side, float position) { return side * (0.5f - position); };
    SceneObject& self = object();
    if (c->parent().tryGet() == &self) {
        Vec3 local = c->localPosition();
        if (r.x > 0.0f) local.x = along(r.x, now.x);
        // With a range of 200, position 1 gives y = -100 and position 0 gives 100. An axis without
        // range keeps its coordinate.
        if (r.y > 0.0f) local.y = along(r.y, now.y);
        c->setLocalPosition(local);
        return;
    }
    // Content that is not a direct child is converted through world space, so the same local
    // formula holds for it.
    Vec3 local = self.worldToLocal(c->position());
    if (r.x > 0.0f) local.x = along(r.x, now.x);
    if (r.y > 0.0f) local.y = along(r.y, now.y);
    c->setPosition(self.localToWorld(local));
}

}  // namespace careday
