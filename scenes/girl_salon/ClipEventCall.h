#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"

namespace careday {

// A clip's event calls a method of a script on the clip's own object; this
// passes it on to the calls bound in the scene data, so that a clip can start
// a step of another object's script (the ten-nail spa opens its nail steps
// when the hands have come in).
class ClipEventCall : public ObjectScript {
public:
    EditorEvent calls;

    static void describe(ClassBuilder<ClipEventCall>& c);

    // Named by the clip's event.
    void Call();
};

}  // namespace careday
