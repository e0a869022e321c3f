#pragma once
// What the playground's tests share: the way into the scene, the pet choice
// and the ways to find things on the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidget.h"
#include "scenes/playground/PlayManager.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Waits.h"

namespace careday::test {

inline constexpr int kSecond = 60;  // frames of 1/60 s
inline constexpr float kNear = 1e-3f;

inline void expectNear(const Vec3& actual, const Vec3& expected, float near = kNear) {
    EXPECT_NEAR(actual.x, expected.x, near);
    EXPECT_NEAR(actual.y, expected.y, near);
    EXPECT_NEAR(actual.z, expected.z, near);
}

inline void expectNoFault(TestWorld& w) {
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

inline PlayManager& play() { return PlayManager::instance.get(); }

// Opens the playground's scene file as a first entry (the pet choice shows).
inline void openPlayground(TestWorld& w) {
    useGameScenes(w);
    w.open("PlayGround");
    w.step();
}

// Taps the pet's own button (pet 1 or 2), lets the scene load again and the
// chosen pet walk in.
inline void choosePet(TestWorld& w, PointerDriver& pointer, int pet) {
    PlayManager& before = play();
    const Ref<SceneObject> button = pet == 1 ? before.kitty1Button : before.kitty2Button;
    const Ref<SceneObject> old = before.object().ref();
    pointer.tap(Vec2(button->position()));
    ASSERT_TRUE(w.stepUntil(
        [&] {
            const PlayManager* m = PlayManager::instance.tryGet();
            return !old && m && m->Grid->shownSelf() && still(w, m->kitty1) && still(w, m->kitty2);
        },
        3.0, "the scene has opened again and the chosen pet walked in"));
}

// Where a press lands on the object's hit box.
inline Vec2 boxOf(const Ref<SceneObject>& o) { return Vec2(o->find<HitBox>()->worldBounds().centre()); }

// The clip names played since the last clear.
inline int timesPlayed(TestWorld& w, const std::string& clip) {
    int n = 0;
    for (const std::string& c : soundsPlayed(w.game()))
        if (c == clip) ++n;
    return n;
}

// Objects in play with that name (spawned copies included).
inline int countInPlay(TestWorld& w, const std::string& name) {
    int n = 0;
    for (SceneObject* o : w.game().sceneOrder())
        if (o->name() == name) ++n;
    return n;
}

// Where a press lands on a UI widget (a list tile, a control, a house button).
inline Vec2 widgetAt(const Ref<SceneObject>& o) { return o->find<UiWidget>()->worldCentre(); }
inline Vec2 widgetAt(TestWorld& w, const std::string& name) { return widgetAt(w.get(name).ref()); }

// Taps a tile of the activity list by its name.
inline void tapTile(TestWorld& w, PointerDriver& pointer, const std::string& name) {
    pointer.tap(widgetAt(w, name));
}

// Drags the list up until its last rows (the mud house, the riding buttons) are in view.
inline void scrollListToEnd(TestWorld& w, PointerDriver& pointer) {
    const Vec2 from = widgetAt(w, "SpringTile");
    pointer.press(from);
    for (int i = 1; i <= 12; ++i) pointer.moveTo(from + Vec2(0.0f, 0.4f * static_cast<float>(i)));
    pointer.release();
}

// Presses an item, drags it in small steps onto a spot and keeps it there for
// `stay` frames (the overlap it reaches is seen in the next frame's physics);
// the pointer stays held (release it to let go).
inline void dragAndHold(PointerDriver& pointer, Vec2 from, Vec2 to, int stay = 2) {
    pointer.press(from);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) pointer.moveTo(from + (to - from) * (static_cast<float>(i) / kSteps));
    if (stay > 0) pointer.hold(stay);
}

}  // namespace careday::test
