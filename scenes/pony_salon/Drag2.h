#pragma once
#include <array>
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"
#include "platform/time/Sequence.h"

namespace careday {

// The salon's tool icons and their drag proxy. Pressing an armed icon (tag
// "tool") turns the shared proxy (tag "dummy") into that tool: it takes the
// icon's name and picture and follows the pointer, and its overlaps with the
// pony's pieces call the salon manager's step handlers. At release the proxy
// flies back onto the icon and disappears; the icon glides back into its list.
// The proxy carries a Drag2 of its own, so the overlap table runs for it under
// the name of the tool it carries.
class Drag2 : public ObjectScript {
public:
    bool isStop = false;  // set on used tools: the object neither follows nor glides home
    bool isDone = false;  // while set, the object glides to startPos
    int order = 0;        // read by no behaviour
    Ref<SceneObject> dragged;  // the proxy, the same on every icon; absent on objects dragged as they are
    Vec3 startPos{0.0f};       // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // read by no behaviour
    float y = 0.0f;               // read by no behaviour

    static void describe(ClassBuilder<Drag2>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;
    void onOverlapEnd(Ref<SceneObject> other) override;

    // The proxy's return after a release of obj, the released icon.
    Sequence dummyReposition(Ref<SceneObject> obj);

    // One row of the overlap table: the carrier's own name (and a further test
    // on it), the other object's tag or name, and what happens.
    enum class By { tag, name };
    struct OverlapRow {
        const char* own;
        bool (*further)(const SceneObject& own);  // null: no further test
        By by;
        const char* other;
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 23> kOverlapBegin;

private:
    void pressAsTool(SceneObject& proxy);
    void pressByProxyName(SceneObject& proxy);
    void releaseCleanUp(SceneObject& proxy);
    void setProxyPicture(SceneObject& proxy, const Picture& picture);
};

}  // namespace careday
