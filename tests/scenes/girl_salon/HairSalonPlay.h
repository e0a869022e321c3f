#pragma once
// What the hair salon's tests share: the scene opened from its file, and the
// child's moves: a tool pressed in the list, its proxy (or the proxy's tip)
// carried onto a point, the picker's four items put on the plate, and a
// washing pass rubbed over its pieces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/girl_salon/level1.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Waits.h"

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

// ---- the treatments and the finishing ------------------------------------------------

inline Vec2 boxCentre(const Ref<SceneObject>& o) { return o->find<HitBox>()->worldBounds().centre(); }
inline bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }

// Holds the pointer where it is until done() (at most `limit` frames); the frames held.
inline int holdUntil(PointerDriver& pointer, const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        pointer.hold(1);
        ++frames;
    }
    return frames;
}

inline constexpr int kLongestContact = 600;  // frames: a contact pass ends well before

// A contact pass: the tool held on the object's box until the tool is disarmed.
inline void contactPass(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& icon,
                        const Ref<SceneObject>& onto) {
    pressTool(pointer, icon);
    carryTo(pointer, boxCentre(onto));
    holdUntil(pointer, [&] { return !boxOn(icon); }, kLongestContact);
    pointer.release();
    w.seconds(kBlinkOver);
}

// From the pointer to the scissor blades, as the proxy carries them now.
inline Vec2 bladesOffset() { return Vec2(salon().dragged->childAt(1)->position() - salon().dragged->position()); }

inline void cutPass(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& pieces) {
    pressTool(pointer, salon().scisor);
    const Vec2 blades = bladesOffset();
    for (const Vec2& piece : piecesOf(pieces)) carryTo(pointer, piece, blades);
    pointer.release();
    w.seconds(kBlinkOver);
}

// The steamer called from the list, then its button held until the pass ends.
inline void steamPass(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    pointer.tap(m.steamerTool->find<UiWidget>()->worldCentre());
    ASSERT_TRUE(w.stepUntil([&] { return still(w, m.steamMachine); }, 1.0, "the steamer machine is in"));
    pointer.press(m.steamerBtn->find<UiWidget>()->worldCentre());
    holdUntil(pointer, [&] { return !m.steamerBtn->shownSelf(); }, 2 * kLongestContact);
    pointer.release();
    w.seconds(0.2 + kBlinkOver);
}

// The massage hand, in from the left, held on her head until it leaves.
inline void massagePass(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    pointer.press(boxCentre(m.handmsg));
    carryTo(pointer, boxCentre(m.headCollider));
    holdUntil(pointer, [&] { return !boxOn(m.handmsg); }, kLongestContact);
    pointer.release();
    w.seconds(kBlinkOver);
}

// From the second towel's end to the first cut and growth, which turn her round.
inline void treatAll(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    steamPass(w, pointer);
    cutPass(w, pointer, m.hairParent);
    rubPass(w, pointer, m.growTool, m.hairParent);
    w.seconds(2.0);  // the turn: 1 s, then 0.7 s on the way
}

// From the second picking to the comb, after which the new hair can be cut.
inline void finishAll(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    pickAllItems(w, pointer);
    contactPass(w, pointer, m.growTool, m.damagehair1);
    rubPass(w, pointer, m.oilTool, m.oilDropsParent);
    w.seconds(0.5);  // the massage hand slides in
    massagePass(w, pointer);
    rubPass(w, pointer, m.brushTool, m.maskpasteparent);
    rubPass(w, pointer, m.showerTool, m.maskpasteparent);
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    contactPass(w, pointer, m.combTool, m.headCollider);
}

// One cut of the new hair and its growth by the spray's tip: the done button shows.
inline void cutAndGrowAgain(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    cutPass(w, pointer, m.newhairParent);
    rubPass(w, pointer, m.growTool, m.newhairParent, true);
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

}  // namespace careday::test
