#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

// The rectangle placement of a UI object. Its anchor is its parent's origin,
// so the anchored position is the object's parent-relative x and y. The size
// is the size of the object's UI widgets (the first one's when read, every
// one's when set), so a widget and its rectangle never disagree. The pivot
// (0..1 on each axis, from the lower left) names the point of the rectangle
// the position refers to; widgets are drawn centred, so only code that lays
// rectangles out reads it.
class UiRect : public Part {
public:
    static constexpr Vec2 kCentrePivot{0.5f, 0.5f};

    Vec2 pivot = kCentrePivot;

    static void describe(ClassBuilder<UiRect>& c);

    Vec2 anchoredPosition() const;
    // Keeps the object's z.
    void setAnchoredPosition(Vec2 position);

    // Zero when the object has no widget.
    Vec2 size() const;
    void setSize(Vec2 size);
};

}  // namespace careday
