#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"

namespace careday {

// A button: clicks (runs onClick) when a press that landed on it is let go
// over it again. It takes presses through the UI picture of its own object
// or of a child, or, when pressArea is set, only through the picture on that
// object (a card's picture pressing its child button); a press area whose
// picture has pointerTarget off takes no press.
class UiButton : public Part {
public:
    bool clickable = true;
    EditorEvent onClick;
    Ref<SceneObject> pressArea;

    static void describe(ClassBuilder<UiButton>& c);

    // Can click now: switched on, clickable, on a shown object in play.
    bool canClick() const;

protected:
    void onAttached() override;
};

}  // namespace careday
