#pragma once
// What the hair style scene's tests share: the scene opened from its file, the
// list buttons and items pressed, and the comb or brush rubbed over the pieces.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/girl_salon/level2HairManager.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test::hairstyle {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr const char* kScene = "HairStyle";
// Long enough on one spot for a physics step to see the tool there.
inline constexpr int kTouchFrames = 3;
// A list slides in 0.5 s; a tool flies in 0.5 s.
inline constexpr double kMoveOver = 0.6;

inline level2HairManager& stylist() { return level2HairManager::instance.get(); }

inline void openStyleScene(TestWorld& w) {
    useDataScenes(w);
    w.open(kScene);
    ASSERT_EQ(w.sceneName(), kScene) << ::testing::PrintToString(w.log().lines());
    w.step(1, kFrame);
}

inline Vec2 uiCentre(const Ref<SceneObject>& o) { return o->find<UiWidget>()->worldCentre(); }

inline void tapUi(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& o) {
    pointer.tap(uiCentre(o));
    w.step(1, kFrame);
}

// The list content's items: holders (style lists) or items (colour list).
inline Ref<SceneObject> contentOf(const Ref<SceneObject>& grid) { return grid->childAt(0)->childAt(0); }
inline Ref<SceneObject> styleItem(const Ref<SceneObject>& grid, int i) { return contentOf(grid)->childAt(i)->childAt(0); }
inline Ref<SceneObject> colourItem(int c) { return contentOf(stylist().colorGrid)->childAt(c); }

// The style's item in its list (the front list holds 0..4, the back list 5..9),
// the list slid in first.
inline void chooseStyle(TestWorld& w, PointerDriver& pointer, int style) {
    level2HairManager& m = stylist();
    const bool front = style < 5;
    tapUi(w, pointer, front ? m.frontBtn : m.backBtn);
    w.seconds(kMoveOver);
    tapUi(w, pointer, styleItem(front ? m.fronthairGrid : m.backthairGrid, front ? style : style - 5));
    w.seconds(kMoveOver);
}

inline void chooseColour(TestWorld& w, PointerDriver& pointer, int colour) {
    tapUi(w, pointer, stylist().colorBtn);
    w.seconds(kMoveOver);
    tapUi(w, pointer, colourItem(colour));
    w.seconds(kMoveOver);
}

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }

// The tool pressed where it stands and rubbed over the first `count` pieces
// (all of them by default), then let go.
inline void rub(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool, int count = -1) {
    const Ref<SceneObject> pieces = stylist().MaskParent;
    if (count < 0) count = pieces->childTotal();
    pointer.press(at(tool));
    for (int i = 0; i < count; ++i) {
        pointer.moveTo(at(pieces->childAt(i)));
        pointer.hold(kTouchFrames);
    }
    pointer.release();
    w.step(2, kFrame);
}

inline PictureView& viewOf(const Ref<SceneObject>& o) { return o->find<PictureView>().get(); }
inline Ref<SceneObject> wornLayer() { return stylist().FrontHair->childAt(0); }
inline Ref<SceneObject> wornSecond() { return wornLayer()->childAt(0); }
inline Ref<SceneObject> newSecond() { return stylist().FrontHair->childAt(1); }

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

}  // namespace careday::test::hairstyle
