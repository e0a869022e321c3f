#pragma once
// What the feeding scene's tests share: the scene from its file, and a child's
// drags of a food onto a target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/physics/HitBox.h"
#include "scenes/care_day/EatingDrag.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Scenes the feeding scene's buttons lead to that are not built yet.
inline void useFeedingScenes(TestWorld& w) { useGameScenes(w, {"PlayGround", "WashroomSpa"}); }

// The frames a drag spends on each point of its path: enough for a physics
// step (0.02 s) to see every point.
constexpr int kFramesPerDragPoint = 3;

// The way from a to b in n even steps, b included.
inline std::vector<Vec2> pathFrom(Vec2 a, Vec2 b, int n = 8) {
    std::vector<Vec2> path;
    for (int i = 1; i <= n; ++i) path.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
    return path;
}

inline Vec2 centreOf(const Ref<SceneObject>& o) {
    if (Ref<HitBox> box = o->find<HitBox>()) return box->worldBounds().centre();
    return Vec2(o->position());
}

// Presses the object where its hit box is, drags it to the point and lets go.
inline void dragOnto(PointerDriver& pointer, const Ref<SceneObject>& item, Vec2 to) {
    const Vec2 from = centreOf(item);
    pointer.press(from);
    pointer.dragAlong(pathFrom(from, to), kFramesPerDragPoint);
    pointer.release();
}

inline void dragOnto(PointerDriver& pointer, const Ref<SceneObject>& item, const Ref<SceneObject>& target) {
    dragOnto(pointer, item, centreOf(target));
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

// "EatingLevel" from its scene file, opened by name and past its first frame.
class FeedingScene : public ::testing::Test {
protected:
    void SetUp() override {
        useFeedingScenes(w);
        w.open("EatingLevel");
        ASSERT_EQ(w.sceneName(), "EatingLevel") << ::testing::PrintToString(w.log().lines());
        w.step();
        ASSERT_TRUE(EatingManager::instance);
        ASSERT_TRUE(EatingManagerOld::instance);
    }
    void TearDown() override { EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines()); }

    EatingManager& feeding() { return EatingManager::instance.get(); }
    EatingManagerOld& milk() { return EatingManagerOld::instance.get(); }
    Ref<SceneObject> food(const std::string& name) {
        for (const Ref<SceneObject>& f : feeding().ToolButtons)
            if (f->name() == name) return f;
        ADD_FAILURE() << "no food " << name;
        return {};
    }
    Ref<SceneObject> mouth() { return milk().MouthCollider; }
    bool hitBoxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }
    EatingDrag& drag(const Ref<SceneObject>& o) { return o->find<EatingDrag>().get(); }
    Ref<SceneObject> bottle() { return w.object("MilkBottle"); }
    Ref<SceneObject> spoon() { return milk().Sugar->childAt(0); }

    TestWorld w;
    PointerDriver pointer{w};
};

}  // namespace careday::test
