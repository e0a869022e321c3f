#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

class level4;

// The tailoring level's hand tools: the shower, the iron, the chalk and the
// scissors ("shower", "iron", "chowk", "scissor") are dragged as they are,
// without a proxy. Pressed, a tool grows to its working size, its hint stops
// and the hand indicator shows the way (for the chalk and the scissors along
// the segment to do next, whose pieces then take the tool); released, it
// shrinks back, its hint starts again and it glides home in world space.
// While the manager has stopped it (isStop) holding leaves it where the
// manager's tweens take it and the release does nothing.
class level4DragTool : public ObjectScript {
public:
    bool isStop = false;   // set and cleared by the manager only
    bool isDone = false;   // gliding home
    Vec3 startPos{0.0f};   // home, a world position: where the tool was pressed last

    static void describe(ClassBuilder<level4DragTool>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;

    // What a press or a release does, by the tool's name (compared exactly).
    struct ToolRow {
        const char* name;
        void (*action)(level4& m, SceneObject& tool);
    };
    static const std::array<ToolRow, 4> kPressRows;
    static const std::array<ToolRow, 4> kReleaseRows;

    // The segment a chalk or scissors press arms, by the manager's counter.
    struct SegmentRow {
        const char* clip;  // the hand indicator traces the segment
        Ref<SceneObject> level4::*parent;
        bool chalkTurns;    // the chalk is turned to kTurned
        bool scissorTurns;  // the scissors are
    };
    static const std::array<SegmentRow, 8> kSegments;

private:
    enum class Tool { chalk, scissors };
    static void armSegment(level4& m, SceneObject& tool, Tool which);
    static void piecesOff(level4& m);
};

}  // namespace careday
