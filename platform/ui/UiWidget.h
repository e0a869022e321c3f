#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

// The base of the UI parts that take room: a rectangle in its object's own
// space, centred on the object. UI lives in world units, like hit boxes, so
// one screenToWorld serves both. The part's switch shows or hides it.
class UiWidget : public Part {
public:
    Vec2 size{1.0f, 1.0f};

    static void describe(ClassBuilder<UiWidget>& c);

    // The rectangle's sides in the object's space.
    virtual Vec2 rectSize() const { return size; }
    // Drawn by the renderer (a scroll view only frames its content).
    virtual bool drawn() const { return true; }
    // Can be the widget a press lands on.
    virtual bool acceptsPointer() const { return false; }

    // Switched on, on a shown object in play.
    bool visible() const;
    // The world point lies in the rectangle (through rotation and scale).
    bool contains(Vec2 world) const;
    Vec2 worldCentre() const;

protected:
    void onAttached() override;
};

}  // namespace careday
