#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"

namespace careday::test {

// The fixture scenes' one script: the object follows the pointer while it is
// held on it, says in the log when it first touches the object named target,
// and where it was let go. Space makes the game quit.
class DragTool : public ObjectScript {
public:
    std::string target;

    static void describe(ClassBuilder<DragTool>& c) { c.field("target", &DragTool::target); }

    void onHold() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
};

}  // namespace careday::test
