#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "scenes/pony_salon/Level2Manager.h"
#include "tests/shell/PonyScenes.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesPerPoint = 4;

Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }

// The hoof care as a child plays it, from the salon's hoof button to the way back.
class HoofWalkthrough : public ::testing::Test {
protected:
    Level1Manager& salon() { return Level1Manager::instance.get(); }
    Level2Manager& hoof() { return Level2Manager::instance.get(); }

    // Rubs the icon's tool over every piece, lets go and waits for the proxy's return.
    void rubOver(const Ref<SceneObject>& icon, const Ref<SceneObject>& pieces) {
        SCOPED_TRACE(icon->name());
        ASSERT_EQ(icon->tag(), "tool");
        ASSERT_TRUE(boxOn(icon));
        test::rubOver(w, pointer, icon, pieces);
        EXPECT_EQ(icon->tag(), "done");
    }
    void dragTo(const Ref<SceneObject>& tool, const std::vector<Vec2>& path, int framesPerPoint = kFramesPerPoint) {
        pointer.press(at(tool));
        pointer.dragAlong(path, framesPerPoint);
        pointer.release();
        w.step(2);
    }
    // Picks every item of parent with the picker, one by one into the bin.
    void binAll(const Ref<SceneObject>& picker, const Ref<SceneObject>& parent) {
        SCOPED_TRACE(parent->name());
        std::vector<Ref<SceneObject>> items;
        for (int i = 0; i < parent->childTotal(); ++i) items.push_back(parent->childAt(i));
        for (const Ref<SceneObject>& item : items) {
            if (!item.tryGet()) continue;  // taken with an earlier one
            ASSERT_EQ(picker->tag(), "sp");
            dragTo(picker, {at(item), at(hoof().DustBin)});
        }
        w.seconds(0.6);  // the next tool slides in
    }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
};

TEST_F(HoofWalkthrough, FromTheSalonsHoofButtonThroughWashMaskAndHoofCareBackToTheSalon) {
    useGameScenes(w, {"BrushLevel"});
    openSalonFromGame(w);
    ASSERT_EQ(w.sceneName(), "Level1");
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("HoofButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level2") << ::testing::PrintToString(w.log().lines());
    w.seconds(1.0);
    Level1Manager& wash = salon();
    Level2Manager& m = hoof();
    ASSERT_EQ(m.workingCounter, 0);

    // The leg: shampoo, sponge, shower and towel, the mask, then the rinse and the towel again.
    rubOver(wash.ShampoTool, wash.ShamoDropParent);
    rubOver(wash.SpongeTool, wash.spongeDropParent);
    rubOver(wash.showerTool, wash.waterDropParent);
    rubOver(wash.TowelTool, wash.waterDropParent);
    rubOver(wash.MaskTool, wash.Masklayer->childAt(0));
    EXPECT_TRUE(wash.isSecond);
    // The rinse goes over the mask too.
    {
        const Ref<SceneObject> shower = wash.showerTool;
        pointer.press(at(shower));
        std::vector<Vec2> path;
        for (const Ref<SceneObject>& pieces : {wash.Masklayer->childAt(0), wash.waterDropParent})
            for (int i = 0; i < pieces->childTotal(); ++i) path.push_back(at(pieces->childAt(i)));
        pointer.dragAlong(path, kFramesPerPoint);
        pointer.release();
        w.seconds(1.0);
        EXPECT_FALSE(wash.Masklayer->shownSelf());
    }
    rubOver(wash.TowelTool, wash.waterDropParent);
    EXPECT_EQ(wash.DryerTool->tag(), "tool");

    // The door comes and goes; the pony has left something behind.
    EXPECT_GT(m.door->position().x, -4.0f);
    w.seconds(6.0);
    ASSERT_TRUE(m.PooParent->shownSelf());
    EXPECT_TRUE(m.Poohand->shownSelf());
    binAll(m.PooTool, m.PooParent);
    EXPECT_FALSE(m.Poohand->shownSelf());
    ASSERT_EQ(m.workingCounter, 1);

    // The old nails, the old shoe, the dust and the stones go into the bin.
    binAll(m.NailPlucker, m.nailparent);
    ASSERT_EQ(m.workingCounter, 2);
    ASSERT_TRUE(m.ironHand->shownSelf());
    dragTo(m.ironPart, {at(m.DustBin)});
    w.seconds(0.6);
    ASSERT_EQ(m.workingCounter, 3);
    binAll(m.DustPicker, m.DustParent);
    ASSERT_EQ(m.workingCounter, 4);
    binAll(m.StonePicker, m.StoneParent);
    ASSERT_EQ(m.workingCounter, 5);
    EXPECT_FALSE(m.DustBin->shownSelf());

    // The germs are rubbed away, germ by germ.
    pointer.press(at(m.RubbingTool));
    for (int i = 0; i < m.RubbingDustParent->childTotal(); ++i) {
        const Ref<SceneObject> germ = m.RubbingDustParent->childAt(i);
        if (germ->shownSelf()) pointer.dragAlong({at(germ)}, 150);  // 2.5 s: more than 115 physics steps
    }
    pointer.release();
    w.seconds(0.6);
    ASSERT_EQ(m.DustCounter, 6);
    ASSERT_TRUE(m.ScratchCollider->shownSelf());

    // Filing, the new shoe, its nails and the hammer.
    dragTo(m.ScratchTool, {at(m.ScratchCollider)});
    w.seconds(6.6);
    dragTo(m.NewIron, {at(m.ScratchCollider)});
    w.seconds(0.6);
    for (const Ref<SceneObject>& nail : m.PlateNailss) dragTo(nail, {at(m.ScratchCollider)});
    w.seconds(0.6);
    EXPECT_FALSE(m.NailPlate->shownSelf());
    for (const Ref<SceneObject>& nail : m.PlateNailss) {
        ASSERT_TRUE(boxOn(nail));
        dragTo(m.Hammer, {at(nail)});
        w.seconds(3.6);
        EXPECT_EQ(nail->find<PictureView>()->picture.name(), "HoofNailHead");
    }
    w.seconds(0.6);
    EXPECT_NEAR(m.NailGrid->localPosition().x, m.NailGridPos->localPosition().x, 1e-3f);

    // A design for the new shoe, done, and back to the salon.
    pointer.tapObject("Design1");
    EXPECT_EQ(m.NewNails->find<PictureView>()->picture.name(), "HoofDesignStars");
    w.seconds(0.5);
    pointer.tapObject("NailDone");
    EXPECT_FALSE(m.NailDone->shownSelf());
    w.seconds(1.0);
    expectNoFault();
    pointer.tapObject("SalonButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1");
    expectNoFault();
}

}  // namespace
