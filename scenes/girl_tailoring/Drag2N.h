#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

class level4;

// The tailoring level's drag script for what is picked from a list or
// carried by hand after the cutting: the items of the dress-up lists (tag
// "Finish"), the shared proxy (tag "dummy") that carries a chosen item's
// picture onto the mannequin or the mermaid, and the spool of thread. A list
// item follows the finger and glides home; while it is held the proxy shows
// its picture and follows the finger too, every list is locked and the
// mannequin and the mermaid grow a little. The overlap table routes the
// proxy's and the thread's touches to the manager.
class Drag2N : public ObjectScript {
public:
    bool isStop = false;  // set by the manager on the thread: it stays where it is
    bool isDone = false;  // gliding home
    Ref<SceneObject> dragged;  // on a list item the proxy; on the proxy, what hides when an item lands
    Vec3 startPos{0.0f};  // home, parent-relative

    static void describe(ClassBuilder<Drag2N>& c);

    void onFirstFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // One row: the own object's tag or name, the other object's name, the
    // manager's handler; a row that lands an item first hides the picture of
    // the own `dragged`.
    enum class By { tag, name };
    struct OverlapRow {
        By ownBy;
        const char* own;
        const char* otherName;
        bool landsItem;
        void (level4::*handler)();
    };
    static const std::array<OverlapRow, 10> kOverlapBegin;

private:
    static void lockLists(level4& m, bool locked);
    void putProxyAway(level4& m);
};

}  // namespace careday
