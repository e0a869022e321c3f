#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"
#include "scenes/dress_up/PonyDressUpManager.h"

namespace careday {

// The accessory scenes' drag script, on the item icons (tag "tool") and on the
// shared proxy (tag "dummy"). Pressing an icon turns the proxy into its item
// and zooms the pony to the pose of the open category; the proxy's overlap
// with the body part named like the item's list dresses that part. Also in
// "MakeUp3", where the make-up manager's pony zooms and takes the drops.
class Drag3 : public ObjectScript {
public:
    bool isStop = false;  // the object neither follows the pointer nor glides home
    bool isDone = false;  // while set, the object glides to startPos
    int order = 0;        // read by no behaviour
    Ref<SceneObject> dragged;  // the shared proxy; absent on objects dragged as they are
    Vec3 startPos{0.0f};       // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // read by no behaviour
    float y = 0.0f;               // read by no behaviour

    static void describe(ClassBuilder<Drag3>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // A zoom row: the categories it serves, where the pony goes and how big.
    struct ZoomRow {
        std::array<int, 8> categories;  // -1 pads a short row
        PonyDressUpManager::Pose pose;
    };
    static const std::array<ZoomRow, 5> kPrincessZoom;
    static const ZoomRow kPrincessZoomOther;  // any category not in the rows
    static const std::array<ZoomRow, 3> kChosenZoom;
    static const ZoomRow kChosenZoomOther;

private:
    void playDropSound();
    void zoom();
    bool inMakeUp3() const;
};

}  // namespace careday
