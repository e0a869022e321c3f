#include <gtest/gtest.h>

#include <string>

#include "platform/data/CatalogEntries.h"
#include "platform/input/ViewCamera.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "scenes/playground/MakingDrag.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// One item under a moved, scaled parent, a "Black Strip" above it, and the
// drag sounds, in a scene that is not the playground.
class DragBench : public ::testing::Test {
protected:
    void SetUp() override {
        w.codeScenes().add("DragBench", [this](Game& g) {
            Ref<SceneObject> camera = g.create("Main Camera");
            camera->setPosition(Vec3(0.0f, 0.0f, -10.0f));
            camera->add<ViewCamera>().zoom = 5.0f;
            Ref<SceneObject> bank = g.create("SoundsManagerr");
            SoundsManagerr& sounds = bank->add<SoundsManagerr>();
            sounds.PickSound = addSound(g, bank, "Pick");
            sounds.DropSound = addSound(g, bank, "Drop");
            Ref<SceneObject> parent = g.create("Shelf");
            parent->setPosition(Vec3(2.0f, 1.0f, 0.0f));
            parent->setLocalScale(Vec3(2.0f));
            item = g.create("Digger", parent);
            item->setLocalPosition(Vec3(-1.0f, -1.0f, 0.5f));  // world (0, -1, 1)
            item->add<HitBox>().size = Vec2(0.4f, 0.4f);
            hint = &item->add<ScaleHelper2>();
            hint->FinalScale = Vec3(1.2f);
            hint->loopType = LoopKind::pingPong;
            drag = &item->add<MakingDrag>();
            Ref<SceneObject> strip = g.create("Black Strip");
            strip->setPosition(Vec3(0.0f, 4.0f, 0.0f));
            strip->add<HitBox>().size = Vec2(10.0f, 1.0f);
        });
        w.open("DragBench");
        w.step();
    }
    static Ref<SoundSource> addSound(Game& g, Ref<SceneObject> bank, const char* clip) {
        auto& source = g.create(clip, bank)->add<SoundSource>();
        source.clip = g.system<EntryLibrary<SoundDef>>().get(clip);
        return source.refAs<SoundSource>();
    }
    TestWorld w;
    PointerDriver pointer{w};
    Ref<SceneObject> item;
    ScaleHelper2* hint = nullptr;
    MakingDrag* drag = nullptr;
};

// Let go 3.5 world units from home, the item is back after 0.5 s, in a
// straight line at 7 units a second whatever its parent's scale.
TEST_F(DragBench, AnItemLetGoGlidesHomeInWorldSpace) {
    const Vec3 home(0.0f, -1.0f, 1.0f);
    expectNear(drag->startPos, home);
    pointer.press(Vec2(0.0f, -1.0f));
    EXPECT_FALSE(hint->enabled());
    pointer.dragAlong({{1.0f, -1.0f}, {2.0f, -1.0f}, {3.5f, -1.0f}});
    expectNear(item->position(), Vec3(3.5f, -1.0f, 1.0f));
    pointer.release();
    EXPECT_TRUE(drag->isDone);
    expectNear(item->position(), Vec3(3.5f - 7.0f / 60.0f, -1.0f, 1.0f));
    w.step(28);
    EXPECT_TRUE(drag->isDone);
    EXPECT_GT(item->position().x, 0.0f);
    w.step();  // the 30th frame of the glide
    expectNear(item->position(), home);
    EXPECT_FALSE(drag->isDone);
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{"Pick", "Drop"}));
    expectNoFault(w);
}

// A press while the item glides makes the place it has reached its new home.
TEST_F(DragBench, APressWhileGlidingMakesANewHome) {
    pointer.press(Vec2(0.0f, -1.0f));
    pointer.dragAlong({{3.5f, -1.0f}});
    pointer.release();
    w.step(14);
    const Vec3 reached = item->position();
    pointer.press(Vec2(reached));
    EXPECT_FALSE(drag->isDone);
    expectNear(drag->startPos, reached);
    pointer.release();
    w.step(30);
    expectNear(item->position(), reached);
}

// Onto the strip: home at once and deaf to the pointer until the release,
// whose frame re-arms it with its hint; the next press drags it again.
TEST_F(DragBench, TheBlackStripSendsTheItemHomeUntilTheRelease) {
    const Vec3 home(0.0f, -1.0f, 1.0f);
    pointer.press(Vec2(0.0f, -1.0f));
    pointer.dragAlong({{0.0f, 1.0f}, {0.0f, 3.7f}}, 3);  // the overlap pass sees it a step later
    expectNear(item->position(), home);
    EXPECT_TRUE(drag->isStop);
    EXPECT_TRUE(drag->done2);
    pointer.dragAlong({{2.0f, 0.0f}}, 3);
    expectNear(item->position(), home);
    pointer.release();
    EXPECT_FALSE(drag->isStop);
    EXPECT_FALSE(drag->done2);
    EXPECT_FALSE(drag->isDone);
    EXPECT_TRUE(hint->enabled());
    pointer.press(Vec2(0.0f, -1.0f));
    pointer.dragAlong({{1.5f, -2.0f}});
    expectNear(item->position(), Vec3(1.5f, -2.0f, 1.0f));
    pointer.release();
    expectNoFault(w);
}

// A stopped item stays where it is: it neither follows nor glides.
TEST_F(DragBench, AStoppedItemNeitherFollowsNorGlides) {
    drag->isStop = true;
    pointer.press(Vec2(0.0f, -1.0f));
    pointer.dragAlong({{2.0f, -1.0f}});
    pointer.release();
    EXPECT_FALSE(drag->isDone);
    w.step(30);
    expectNear(item->position(), Vec3(0.0f, -1.0f, 1.0f));
}

// The held item's clip and state machine rest, unless it is the hand that
// keeps animating; the press switches every hint off.
TEST_F(DragBench, HoldingStopsTheItemsAnimationButNotTheHands) {
    for (const char* name : {"Digger", "HandGrander"}) {
        SCOPED_TRACE(name);
        item->setName(name);
        ClipPlayer& clip = item->add<ClipPlayer>();
        clip.clip = w.game().system<EntryLibrary<ClipDef>>().get("PlayRopeTurn");
        clip.play();
        MotionMachine& machine = item->add<MotionMachine>();
        RotateHelper& turn = item->add<RotateHelper>();
        MoveHelperGen& move = item->add<MoveHelperGen>();
        pointer.press(Vec2(item->position()));
        pointer.dragAlong({{1.0f, -1.5f}});
        const bool keeps = std::string(name) == "HandGrander";
        EXPECT_EQ(clip.playing(), keeps);
        EXPECT_EQ(machine.enabled(), keeps);
        EXPECT_FALSE(turn.enabled());
        EXPECT_FALSE(move.enabled());
        pointer.release();
        w.step(60);
        item->removePart(clip);
        item->removePart(machine);
        item->removePart(turn);
        item->removePart(move);
    }
}

// In the playground: the heart locks the list and shows the hand while held,
// and is back in its slot wherever it is let go.
TEST(MakingDragSceneTest, TheHeartIsBackInItsSlotWhereverItIsLetGo) {
    TestWorld w;
    openPlayground(w);
    PointerDriver pointer(w);
    choosePet(w, pointer, 1);
    PlayManager& m = play();
    SceneObject& heart = m.HeartTool.get();
    const Vec3 slot = heart.position();
    m.TryAgainText->setShown(true);
    pointer.press(boxOf(m.HeartTool));
    EXPECT_FALSE(m.sb->scrollVertical);
    EXPECT_TRUE(m.MouthHand->shown());
    EXPECT_FALSE(m.TryAgainText->shownSelf());
    pointer.dragAlong({{5.0f, 0.0f}, {3.0f, -3.0f}}, 3);
    expectNear(heart.position(), Vec3(3.0f, -3.0f, slot.z));
    pointer.release();
    expectNear(heart.localPosition(), Vec3(0.0f));
    EXPECT_TRUE(m.sb->scrollVertical);
    EXPECT_FALSE(m.MouthHand->shownSelf());
    w.step(30);
    expectNear(heart.position(), slot);
    expectNoFault(w);
}

// In the playground the strip lies under the banner: nothing is dragged there.
TEST(MakingDragSceneTest, AnItemDraggedUnderTheBannerJumpsHome) {
    TestWorld w;
    openPlayground(w);
    PointerDriver pointer(w);
    choosePet(w, pointer, 1);
    PlayManager& m = play();
    SceneObject& heart = m.HeartTool.get();
    const Vec3 slot = heart.position();
    pointer.press(boxOf(m.HeartTool));
    pointer.dragAlong({{7.0f, 3.0f}, {6.0f, 4.6f}}, 3);
    expectNear(heart.position(), slot);
    EXPECT_TRUE(heart.find<MakingDrag>()->isStop);
    pointer.release();
    EXPECT_FALSE(heart.find<MakingDrag>()->isStop);
    expectNoFault(w);
}

}  // namespace
