#pragma once
// What the make-up level's tests share: the scene opened from its file, the
// kit, category and colour buttons pressed, and a tool's tip rubbed over the
// pieces of the armed area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/girl_tailoring/level5.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test::girlmakeup {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr const char* kScene = "level5";
// Long enough on one spot for a physics step to see the tip there.
inline constexpr int kTouchFrames = 3;
// Panels slide in 0.5 s at most; a tool bounces in in 0.5 s.
inline constexpr double kMoveOver = 0.6;
inline const Vec3 kWorkingSpot{-3.85f, -1.04f, 0.0f};

inline level5& makeup() { return level5::Instance().get(); }

inline void openMakeUp(TestWorld& w) {
    useDataScenes(w);
    w.open(kScene);
    ASSERT_EQ(w.sceneName(), kScene) << ::testing::PrintToString(w.log().lines());
    w.step(1, kFrame);
}

inline bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

inline Vec2 uiCentre(const Ref<SceneObject>& o) { return o->find<UiWidget>()->worldCentre(); }

inline void tapUi(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& o) {
    pointer.tap(uiCentre(o));
    w.step(1, kFrame);
}

// The kit buttons share one parent with the hinted one.
inline Ref<SceneObject> kitButton(int kit) { return makeup().makeupkit->parent()->childAt(kit); }
// Kit 0 is the make-up kit, kit 1 the sketch kit; their panels hold the
// category buttons first.
inline Ref<SceneObject> categoryButton(int kit, int category) {
    return makeup().grids.at(static_cast<std::size_t>(kit))->childAt(0)->childAt(category);
}
inline Ref<SceneObject> stoneButton(int stone) { return makeup().grids.at(1)->childAt(1)->childAt(stone); }
inline Ref<SceneObject> categoryPanel(int kit, int category) {
    const auto& panels = kit == 0 ? makeup().decGrid1 : makeup().decgrid;
    return panels.at(static_cast<std::size_t>(category));
}
inline Ref<SceneObject> colourButton(int kit, int category, int colour) {
    return categoryPanel(kit, category)->childAt(colour);
}

inline void openKit(TestWorld& w, PointerDriver& pointer, int kit) {
    tapUi(w, pointer, kitButton(kit));
    w.seconds(kMoveOver);
}

inline void openCategory(TestWorld& w, PointerDriver& pointer, int kit, int category) {
    tapUi(w, pointer, categoryButton(kit, category));
    w.seconds(kMoveOver);
}

// The kit and the category opened, then the colour pressed; the tool has come.
inline void chooseColour(TestWorld& w, PointerDriver& pointer, int kit, int category, int colour) {
    openKit(w, pointer, kit);
    openCategory(w, pointer, kit, category);
    tapUi(w, pointer, colourButton(kit, category, colour));
    w.seconds(kMoveOver);
}

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
inline Ref<SceneObject> tipOf(const Ref<SceneObject>& tool) { return tool->childAt(0); }

// The tool's tip pressed where it stands and rubbed over the first `count`
// pieces of the area (all of them by default), then let go.
inline void rub(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool, const Ref<SceneObject>& area,
                int count = -1) {
    if (count < 0) count = area->childTotal();
    pointer.press(at(tipOf(tool)));
    for (int i = 0; i < count; ++i) {
        pointer.moveTo(at(area->childAt(i)));
        pointer.hold(kTouchFrames);
    }
    pointer.release();
    w.step(2, kFrame);
}

inline bool armed(const Ref<SceneObject>& area) {
    for (int i = 0; i < area->childTotal(); ++i) {
        const Ref<SceneObject> piece = area->childAt(i);
        if (!piece->find<HitBox>()->enabled() || piece->find<RevealMask>()->enabled()) return false;
    }
    return area->shownSelf();
}

inline int masksOn(const Ref<SceneObject>& area) {
    int on = 0;
    for (int i = 0; i < area->childTotal(); ++i)
        if (area->childAt(i)->find<RevealMask>()->enabled()) ++on;
    return on;
}

inline PictureView& appliedOf(const Ref<PictureView>& front) {
    return front->object().childAt(0)->find<PictureView>().get();
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

}  // namespace careday::test::girlmakeup
