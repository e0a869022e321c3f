#pragma once
// What the spa's tests share: a spa scene opened from its file, taps on its
// tools and buttons, a tool dragged over pieces by its touching box, and the
// first part played through to the second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_salon/level3Manager.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test::girlspa {

inline constexpr double kFrame = 1.0 / 60.0;
// Long enough on one spot for a physics step to see the tool there.
inline constexpr int kTouchFrames = 3;

inline level3Manager& spa() { return level3Manager::instance.get(); }

inline void openSpa(TestWorld& w, const std::string& name) {
    useDataScenes(w);
    w.open(name);
    ASSERT_EQ(w.sceneName(), name) << ::testing::PrintToString(w.log().lines());
}

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
inline Vec2 boxCentre(const SceneObject& o) { return o.find<HitBox>()->worldBounds().centre(); }
inline Vec2 uiCentre(const Ref<SceneObject>& o) { return o->find<UiWidget>()->worldCentre(); }

inline bool armed(const Ref<SceneObject>& tool) {
    return tool->find<HitBox>()->enabled() && tool->find<ScaleHelper2>()->active();
}
inline bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }

// A press on the object's hit box and its release a frame later.
inline void tapBox(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& o) {
    pointer.tap(boxCentre(o.get()));
    w.step(1, kFrame);
}
inline void tapUi(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& o) {
    pointer.tap(uiCentre(o));
    w.step(1, kFrame);
}

// The object that touches for a tool: its tip (the child with the router's
// box) when it has one, else the tool itself.
inline Ref<SceneObject> touchingPart(const Ref<SceneObject>& tool) {
    for (int i = 0; i < tool->childTotal(); ++i)
        if (tool->childAt(i)->name() == "Tip") return tool->childAt(i);
    return tool;
}

// The tool pressed on its box and carried so that its touching box rests on
// each target in turn, then let go.
inline void rubOver(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool,
                    const std::vector<Ref<SceneObject>>& targets, int framesEach = kTouchFrames) {
    pointer.press(boxCentre(tool.get()));
    // While held the tool's origin is at the pointer.
    const Vec2 offset = boxCentre(touchingPart(tool).get()) - at(tool);
    for (const Ref<SceneObject>& target : targets) {
        pointer.moveTo(boxCentre(target.get()) - offset);
        pointer.hold(framesEach);
    }
    pointer.release();
    w.step(2, kFrame);
}

inline std::vector<Ref<SceneObject>> childrenOf(const Ref<SceneObject>& group, int first = 0, int count = -1) {
    std::vector<Ref<SceneObject>> out;
    const int end = count < 0 ? group->childTotal() : first + count;
    for (int i = first; i < end; ++i) out.push_back(group->childAt(i));
    return out;
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

// ---- the first part, played --------------------------------------------------------

inline constexpr double kJugIn = 2.1;         // 1 s wait and 1 s flight
inline constexpr double kPourDone = 6.7;      // a pour, the tool leaving and the next one flying in
inline constexpr double kPetalSettled = 1.6;  // the wait and the settle
inline constexpr double kHandCome = 1.1;

inline void pourAndPetals(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    w.seconds(kJugIn);
    tapBox(w, pointer, m.WaterJug);
    w.seconds(kPourDone);
    tapBox(w, pointer, m.DropTool);
    w.seconds(kPourDone + 1.0);
    for (int i = 0; i < 5; ++i) tapBox(w, pointer, m.FlowerPlate->childAt(i));
    w.seconds(kPetalSettled);
}

// The hand brought in and the steamer (or, in "level3", the hand indication)
// held until the bar is full enough, then let go: the second part follows.
inline Ref<SceneObject> steamerOf(level3Manager& m, TestWorld& w) {
    return w.sceneName() == "level3" ? m.handIndication : m.SteamerButon;
}

inline void steamTheHand(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    tapUi(w, pointer, m.HandButton);
    w.seconds(kHandCome);
    pointer.press(uiCentre(steamerOf(m, w)));
    while (m.StatusSlider->value() < 0.95f) pointer.hold(1);
    pointer.release();
    w.seconds(1.3);  // the last tick, the completion, the swap a second later
}

inline void reachSecondPart(TestWorld& w, PointerDriver& pointer) {
    pourAndPetals(w, pointer);
    steamTheHand(w, pointer);
}

// ---- the face passes, played --------------------------------------------------------

inline std::vector<Ref<SceneObject>> spotsOf(const Ref<SceneObject>& holders) {
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < holders->childTotal(); ++i) out.push_back(holders->childAt(i)->childAt(0));
    return out;
}

// Soap, shower, towel, mask (and its wait), cotton and spots, each tool over
// all of its pieces; ends when the next road's tool is armed.
inline void playFacePasses(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    rubOver(w, pointer, m.SoapTool, childrenOf(m.SoapBubbleParent));
    rubOver(w, pointer, m.ShowerTool, childrenOf(m.waterDropParent));
    rubOver(w, pointer, m.Towel, childrenOf(m.waterDropParent));
    w.seconds(1.6);
    rubOver(w, pointer, m.MaskTool, childrenOf(m.maskParent));
    w.seconds(3.1);
    rubOver(w, pointer, m.cottonTool, childrenOf(m.maskParent));
    rubOver(w, pointer, m.SpotTool, spotsOf(m.SpotsParent));
    w.seconds(1.1);
}

// ---- the roads after the face passes, played ----------------------------------------

inline constexpr double kPhysicsStep = 0.02;

// The tool carried onto points (its touching box's middle on each), held
// `framesEach` frames on each, then let go.
inline void rubOverPoints(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool,
                          const std::vector<Vec2>& points, int framesEach = kTouchFrames) {
    pointer.press(boxCentre(tool.get()));
    const Vec2 offset = boxCentre(touchingPart(tool).get()) - at(tool);
    for (const Vec2& point : points) {
        pointer.moveTo(point - offset);
        pointer.hold(framesEach);
    }
    pointer.release();
    w.step(2, kFrame);
}

// Where a nail's four cut pieces lie.
inline Vec2 tipOf(const Ref<SceneObject>& nail) {
    Vec2 sum(0.0f);
    for (int i = 0; i < nail->childTotal(); ++i) sum += boxCentre(nail->childAt(i).get());
    return sum / static_cast<float>(nail->childTotal());
}

inline std::vector<Vec2> nailTips(const Ref<SceneObject>& nails, int count = -1) {
    std::vector<Vec2> out;
    const int n = count < 0 ? nails->childTotal() : count;
    for (int i = 0; i < n; ++i) out.push_back(tipOf(nails->childAt(i)));
    return out;
}

// The ten-nail spa: cleaned, cut and filed; ends with the oil tool armed.
inline void playNailRoad(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    w.seconds(0.6);  // the hands' clip opens the cleaning
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail));
    rubOverPoints(w, pointer, m.NailCutter, nailTips(m.NailsParent));
    rubOverPoints(w, pointer, m.Nailfiler, nailTips(m.NailsParent));
}

// Frames for a contact of `steps` physics steps, with one to spare.
inline int framesFor(int steps) { return static_cast<int>(steps * kPhysicsStep / kFrame) + 2; }

// The five-nail spa: waxed, twelve strips placed, rubbed in and peeled; ends
// with the oil tool armed.
inline void playWaxRoad(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    rubOver(w, pointer, m.waxTool, childrenOf(m.waxmaskParent));
    for (int i = 0; i < 12; ++i) {
        rubOver(w, pointer, m.stripTool, {m.stParent->childAt(i)});
        w.seconds(1.05);  // the tool is back on its stand
    }
    rubOver(w, pointer, m.stripCollider, childrenOf(m.stParent, 0, 12), framesFor(100));
    for (int i = 0; i < 12; ++i) tapBox(w, pointer, m.stParent->childAt(i));
    w.seconds(0.2);
}

// Oil, then both massage passes; "leve3B" follows 1.5 s after the last.
inline void playOilAndMassage(TestWorld& w, PointerDriver& pointer) {
    level3Manager& m = spa();
    rubOver(w, pointer, m.oilTool, childrenOf(m.OilDropParent));
    w.seconds(0.3);
    rubOver(w, pointer, m.MassageHand, {m.DummyCollider}, framesFor(200));
    w.seconds(0.3);
    rubOver(w, pointer, m.MassageHand, {m.DummyCollider1}, framesFor(200));
}

}  // namespace careday::test::girlspa
