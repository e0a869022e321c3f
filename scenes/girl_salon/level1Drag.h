#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

class level1;

// The mermaid hair salon's one drag script. The tools are icons (tag
// "Finish") in a tool list: pressing one turns the shared proxy `dragged`
// (tag "dummy") into that tool, with the icon's picture and the tool's size
// and tilt, and the proxy follows the finger while the icon, hidden by its
// list, follows it too and glides home at the release. The proxy, its tip and
// the scissor blades carry copies of the script too; their overlaps with the
// girl's pieces are routed by the tables below to the manager's handlers.
// The massage hand ("msgHand") is dragged as it is.
class level1Drag : public ObjectScript {
public:
    bool isStop = false;  // the object neither follows the finger nor glides home
    bool isDone = false;  // gliding home
    Vec3 startPos{0.0f};  // home, parent-relative
    Ref<SceneObject> dragged;  // the proxy, the same on every copy

    static void describe(ClassBuilder<level1Drag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;

    // One row of an overlap table: the own object's tag or name, the other
    // object's tag or name, and what happens.
    enum class By { tag, name };
    struct OverlapRow {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        void (*action)(level1Drag& self, const Ref<SceneObject>& own, const Ref<SceneObject>& other);
    };
    static const std::array<OverlapRow, 14> kOverlapBegin;

    // One row of the contact table: run once per physics step of contact.
    struct StayRow {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        void (level1::*handler)();
    };
    static const std::array<StayRow, 4> kOverlapStay;

    // What pressing a tool does to the proxy, by the name of the tool's picture.
    struct PictureAdjustment {
        const char* picture;
        void (*apply)(level1& manager, SceneObject& proxy);
    };
    static const std::array<PictureAdjustment, 5> kPictureAdjustments;

private:
    void showProxyAsTool(level1& m, SceneObject& proxy);
    void stopToolEffects(level1& m, SceneObject& proxy);
    void hideProxy(SceneObject& proxy);
};

}  // namespace careday
