#pragma once
#include <limits>

#include "platform/core/Reflection.h"
#include "platform/ui/UiWidget.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// A view of size `size` onto a larger content object, dragged by the pointer
// along the directions allowed. Positions run 0..1: vertical 1 shows the top
// of the content and 0 its bottom; horizontal 0 shows its left and 1 its
// right. A linked scrollbar holds the position, so code and value tweens that
// set the scrollbar move the content, and drags move the scrollbar. Presses
// inside the view land on it when nothing of its content takes them, and its
// content takes no press outside it.
class UiScrollView : public UiWidget {
public:
    bool scrollVertical = true;
    bool scrollHorizontal = true;
    Ref<SceneObject> content;  // placed in this object's space
    Vec2 contentSize{0.0f};    // in this object's space; no scrolling along a side that fits
    Ref<UiScrollbar> verticalScrollbar;
    Ref<UiScrollbar> horizontalScrollbar;

    static void describe(ClassBuilder<UiScrollView>& c);
    bool drawn() const override { return false; }
    bool acceptsPointer() const override { return visible(); }

    float verticalPosition() const;
    float horizontalPosition() const;
    // Clamped to 0..1; the content follows at once.
    void setVerticalPosition(float v);
    void setHorizontalPosition(float v);

    // One step of a drag from one world point to the next, along the allowed
    // directions.
    void drag(Vec2 fromWorld, Vec2 toWorld);
    // Puts the content where the positions say, if they changed since.
    void place();

protected:
    void onAttached() override;

private:
    Vec2 range() const;

    float vertical_ = 1.0f;
    float horizontal_ = 0.0f;
    Vec2 placed_{std::numeric_limits<float>::quiet_NaN()};
};

// Content outside its scroll view is cut off: true when a visible scroll view
// on the object or above it does not hold the world point. Such a point takes
// no press, on either channel.
bool cutOffByScrollView(const SceneObject& object, Vec2 world);

}  // namespace careday
