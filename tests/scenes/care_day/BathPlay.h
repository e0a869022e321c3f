#pragma once
// What the bath's tests share: the scene from its file, a child's rubbing of
// a tool over pieces, and the steps of the bath played up to a given one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/care_day/SpaDrag.h"
#include "scenes/care_day/TubManager.h"
#include "tests/scenes/care_day/FeedingPlay.h"

namespace careday::test {

inline void useBathScenes(TestWorld& w) { useGameScenes(w); }

inline float cameraZoom(TestWorld& w) { return w.game().system<Viewport>().camera()->zoom; }
inline Vec3 cameraAt(TestWorld& w) { return w.game().system<Viewport>().camera()->object().localPosition(); }

inline bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }
inline bool pictureOn(const Ref<SceneObject>& o) { return o->find<PictureView>()->visible(); }
inline float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

inline std::vector<Ref<SceneObject>> childrenOf(const Ref<SceneObject>& parent) {
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < parent->childTotal(); ++i) out.push_back(parent->childAt(i));
    return out;
}

// Where the finger holds the tool so that its hit box is on the point: the
// held tool's origin follows the finger, and a tool's box may sit off it.
inline Vec2 holdFor(const Ref<SceneObject>& tool, Vec2 point) {
    return point - (centreOf(tool) - Vec2(tool->position()));
}

// Presses the tool, takes it over each piece in turn (a few frames on each,
// so that a physics step sees it there) and lets go.
inline void rubOver(PointerDriver& pointer, const Ref<SceneObject>& tool, const std::vector<Ref<SceneObject>>& pieces,
                    int framesOnEach = kFramesPerDragPoint) {
    Vec2 at = centreOf(tool);
    pointer.press(at);
    for (const Ref<SceneObject>& piece : pieces) {
        const Vec2 to = holdFor(tool, centreOf(piece));
        pointer.dragAlong(pathFrom(at, to, 4), 1);
        pointer.hold(framesOnEach);
        at = to;
    }
    pointer.release();
}

// Presses the tool, takes it onto the piece, keeps it there for the frames
// and lets go.
inline void holdOn(PointerDriver& pointer, const Ref<SceneObject>& tool, const Ref<SceneObject>& piece, int frames) {
    const Vec2 from = centreOf(tool);
    pointer.press(from);
    pointer.dragAlong(pathFrom(from, holdFor(tool, centreOf(piece)), 4), 1);
    pointer.hold(frames);
    pointer.release();
}

// "WashroomSpa" from its scene file, opened by name and past its first slides.
class BathScene : public ::testing::Test {
protected:
    void SetUp() override {
        useBathScenes(w);
        w.open("WashroomSpa");
        ASSERT_EQ(w.sceneName(), "WashroomSpa") << ::testing::PrintToString(w.log().lines());
        w.step();
        ASSERT_TRUE(TubManager::instance);
        w.seconds(0.6);
    }
    void TearDown() override { EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines()); }

    TubManager& bath() { return TubManager::instance.get(); }
    SpaDrag& drag(const Ref<SceneObject>& o) { return o->find<SpaDrag>().get(); }
    Ref<SceneObject> tubFront() { return w.object("tubfront"); }

    // The steps of the bath as a child plays them, each ending when its
    // closing sequence has run.
    void fillTheTub() {
        dragOnto(pointer, bath().shower, tubFront());
        w.seconds(4.6);
    }
    void pourTheFoam() {
        dragOnto(pointer, bath().foamLiquid, tubFront());
        w.seconds(8.7);
    }
    void washTheBody() {
        rubOver(pointer, bath().SoapTool, childrenOf(bath().SoapBubbleParent));
        w.seconds(0.5);
        rubOver(pointer, bath().ShowerTool, childrenOf(bath().WaterDropParent));
        w.seconds(0.5);
        rubOver(pointer, bath().TowelTool, childrenOf(bath().WaterDropParent));
        w.seconds(0.7);
    }
    void washTheHorn() {
        dragOnto(pointer, bath().HornLiquid, w.object("horn"));
        w.seconds(5.7);
        rubOver(pointer, bath().SoapTool, childrenOf(bath().HornSoapParent));
        w.seconds(0.5);
        rubOver(pointer, bath().ShowerTool, childrenOf(bath().HornWaterDropParent));
        w.seconds(0.5);
        rubOver(pointer, bath().TowelTool, childrenOf(bath().HornWaterDropParent));
        w.seconds(2.7);
    }
    void washTheWrinkles() {
        rubOver(pointer, bath().ShowerTool, {bath().wrinkleN1, bath().wrinkleN2}, 100);
        w.seconds(0.7);
    }
    void oilTheFace() {
        dragOnto(pointer, bath().OilBottle, bath().wrinkleN1);
        w.seconds(5.7);
    }
    void cleanTheEar() {
        pointer.tap(Vec2(bath().earButton->position()));
        w.seconds(0.7);
        rubOver(pointer, bath().EarTool, germs(), 90);
        w.seconds(5.7);
    }
    std::vector<Ref<SceneObject>> germs() {
        std::vector<Ref<SceneObject>> out;
        for (const Ref<SceneObject>& c : childrenOf(bath().EarZoom))
            if (c->tag() == "germs") out.push_back(c);
        return out;
    }

    TestWorld w;
    PointerDriver pointer{w};
};

}  // namespace careday::test
