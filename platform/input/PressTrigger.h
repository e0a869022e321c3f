#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"

namespace careday {

// Press and release listeners bound in the scene data. They run on both press
// channels: on a world object with a hit box and on a UI widget.
class PressTrigger : public Part {
public:
    EditorEvent onPress;
    EditorEvent onRelease;

    static void describe(ClassBuilder<PressTrigger>& c);

    // Runs the press (or release) lists of every switched-on trigger of o.
    static void fire(SceneObject& o, bool press);
};

}  // namespace careday
