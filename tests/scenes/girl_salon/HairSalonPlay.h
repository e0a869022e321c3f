#pragma once
// What the hair salon's tests share: the scene opened from its file, and the
// child's moves: a tool pressed in the list, its proxy (or the proxy's tip)
// carried onto a point, the picker's four items put on the plate, and a
// washing pass rubbed over its pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/girl_salon/level1.h"
#include "shell/ScaleHelper2.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline constexpr double kFrame = 1.0 / 60.0;
// Long enough on one spot for a physics step to see the carrier there.
inline constexpr int kTouchFrames = 3;
// After a pass: the blink that arms the next tool (at most 0.2 s) is over.
inline constexpr double kBlinkOver = 0.4;
// After the fourth placement: 0.3 + 0.2 + 0.5 s until the plate leaves, then the shampoo's blink.
inline constexpr double kPlateGone = 1.4;

inline level1& salon() { return level1::instance.get(); }

// "level1" from its scene file, past the picker's blink (the plate is in).
inline void openSalon(TestWorld& w) {
    useDataScenes(w);
    w.open("level1");
    ASSERT_EQ(w.sceneName(), "level1") << ::testing::PrintToString(w.log().lines());
    w.seconds(0.5);
}

// Armed: its hit box and its pulsing hint on.
inline bool armed(const Ref<SceneObject>& icon) {
    return icon->find<HitBox>()->enabled() && icon->find<ScaleHelper2>()->active();
}

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }

// From the pointer to the proxy's tip, as the proxy is carried now.
inline Vec2 tipOffset() { return Vec2(salon().dragged->childAt(0)->position() - salon().dragged->position()); }

inline void pressTool(PointerDriver& pointer, const Ref<SceneObject>& icon) { pointer.press(at(icon)); }

// Brings the carrier (offset from the pointer) onto the point and rests there.
inline void carryTo(PointerDriver& pointer, Vec2 point, Vec2 carrierOffset = Vec2(0.0f)) {
    pointer.moveTo(point - carrierOffset);
    pointer.hold(kTouchFrames);
}

// One item out of the hair with the picker's tip and onto the plate.
inline void pickOntoPlate(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& item) {
    pressTool(pointer, salon().pickerTool);
    const Vec2 tip = tipOffset();
    carryTo(pointer, at(item), tip);
    carryTo(pointer, at(salon().plate), tip);
    pointer.release();
    w.seconds(0.6);  // the slot's sea horse has popped and settled
}

inline void pickAllItems(TestWorld& w, PointerDriver& pointer) {
    for (const Ref<SceneObject>& item : salon().hairTool) pickOntoPlate(w, pointer, item);
    w.seconds(kPlateGone);
}

// The pieces' world positions, child by child.
inline std::vector<Vec2> piecesOf(const Ref<SceneObject>& parent) {
    std::vector<Vec2> out;
    for (int i = 0; i < parent->childTotal(); ++i) out.push_back(at(parent->childAt(i)));
    return out;
}

// The tool rubbed over every piece, one after the other, then let go.
inline void rubPass(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& icon, const Ref<SceneObject>& pieces,
                    bool byTip = false) {
    pressTool(pointer, icon);
    const Vec2 offset = byTip ? tipOffset() : Vec2(0.0f);
    for (const Vec2& piece : piecesOf(pieces)) carryTo(pointer, piece, offset);
    pointer.release();
    w.seconds(kBlinkOver);
}

// The washing chain from the shampoo to the second towel pass.
inline void washAll(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    rubPass(w, pointer, m.shampooTool, m.shampoodrops);
    rubPass(w, pointer, m.spongeTool, m.soapParent);
    rubPass(w, pointer, m.showerTool, m.soapParent);
    rubPass(w, pointer, m.towelTool, m.waterParent);
    rubPass(w, pointer, m.brushTool, m.soapParent, true);
    rubPass(w, pointer, m.showerTool, m.soapParent);
    rubPass(w, pointer, m.towelTool, m.waterParent);
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

}  // namespace careday::test
