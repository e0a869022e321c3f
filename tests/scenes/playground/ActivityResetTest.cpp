/*
 * Checks two behaviours of the playground's manager: the clean-up that follows the choice of an
 * activity, and the growing of a chosen panel item. The fixture opens the scene, chooses a pet and
 * keeps a pointer to the manager for both tests. The first test writes a disordered state straight
 * into the scene, taps a tile and reads the state back; the second calls the manager directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/playground/MakingDrag.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

const Vec3 kMudItemRest{2.82f, -5.53f, 0.0f};
const Vec3 kHouseToolRest{-3.0f, -5.78f, 0.0f};

class ResetBench : public ::testing::Test {
protected:
    void SetUp() override {
        openPlayground(w);
        choosePet(w, pointer, 1);
        m = &play();
    }
    // Everything the reset puts right, put wrong.
    void messUp() {
        // Each value written here differs from the one checked after the tap, so a step the reset
        // skips shows up as a failure.
        m->isBubble = true;
        m->MouthHand->setShown(true);
        m->BubbleTool->setShown(true);
        m->pianoSounds.at(3)->play();
        m->HouseWorking->setShown(true);
        for (const Ref<SceneObject>& item : {m->MudBucket, m->WaterBucket, m->Digger, m->tool}) {
            // This spot matches neither rest position, so both kinds of item have to move back.
            item->setPosition(Vec3(0.5f, 0.5f, 0.0f));
            item->find<HitBox>()->setEnabled(false);
            item->find<MakingDrag>()->isStop = true;
        }
        for (const Ref<SceneObject>& bucket : {m->MudBucket, m->WaterBucket}) {
            bucket->setLocalRotation(Vec3(0.0f, 0.0f, 55.0f));
            bucket->childAt(0)->setShown(true);
        }
        m->housButton->clickable = false;
        m->HouseGrid->setShown(true);
        m->sb->scrollVertical = false;
        m->mudLayer->setLocalScale(Vec3(1.0f));
        // Grey and nearly transparent: the reset has to restore colour and alpha alike to reach
        // plain white.
        m->mudLayer->find<PictureView>()->tintColor = Rgba{0.5f, 0.5f, 0.5f, 0.2f};
        // The uncommon colour with full alpha tells fading from repainting: only alpha may drop,
        // from 1 to 0.
        for (const Ref<SceneObject>& house : m->Housees)
            for (int part = 0; part < 3; ++part) house->childAt(part)->find<PictureView>()->tintColor = Rgba{0.9f, 0.8f, 0.7f, 1.0f};
        // Has to come last: the piano sound started above would otherwise stay in the records that
        // the test counts after its tap.
        w.game().system<SoundSystem>().clearRecords();
    }
    // Members are built in declaration order, so the world must stand before the pointer driver
    // that takes it.
    TestWorld w;
    PointerDriver pointer{w};
    PlayManager* m = nullptr;
};

// Choosing an activity restarts the background music, silences the piano,
// stops the bubbles and puts the mud house away.
TEST_F(ResetBench, ChoosingAnActivityPutsTheOthersAway) {
    messUp();
    pointer.tap(w.get("BallTile").find<UiWidget>()->worldCentre());
    EXPECT_FALSE(m->isBubble);
    EXPECT_FALSE(m->MouthHand->shownSelf());
    EXPECT_FALSE(m->BubbleTool->shownSelf());
    EXPECT_FALSE(m->pianoSounds.at(3)->playing());
    EXPECT_TRUE(m->bgSound->playing());
    EXPECT_EQ(timesPlayed(w, "PonyMusic"), 1);
    EXPECT_EQ(timesPlayed(w, "Bloop"), 1);
    EXPECT_FALSE(m->HouseWorking->shownSelf());
    for (const Ref<SceneObject>& item : {m->MudBucket, m->WaterBucket, m->Digger, m->tool}) {
        SCOPED_TRACE(item->name());
        // The two buckets and the digger share one rest position; only the tool has its own.
        expectNear(item->position(), item == m->tool ? kHouseToolRest : kMudItemRest);
        EXPECT_TRUE(item->find<HitBox>()->enabled());
        EXPECT_FALSE(item->find<MakingDrag>()->isStop);
    }
    for (const Ref<SceneObject>& bucket : {m->MudBucket, m->WaterBucket}) {
        expectNear(bucket->localRotation(), Vec3(0.0f));
        EXPECT_FALSE(bucket->childAt(0)->shownSelf());
    }
    EXPECT_TRUE(m->housButton->clickable);
    EXPECT_FALSE(m->HouseGrid->shownSelf());
    EXPECT_TRUE(m->sb->scrollVertical);
    expectNear(m->mudLayer->localScale(), Vec3(0.0f));
    EXPECT_EQ(m->mudLayer->find<PictureView>()->tintColor, (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    // The house parts keep their colour and turn invisible.
    for (const Ref<SceneObject>& house : m->Housees)
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(house->childAt(part)->find<PictureView>()->tintColor, (Rgba{0.9f, 0.8f, 0.7f, 0.0f}));
    expectNoFault(w);
}

// The chosen item of a panel grows by 0.1; choosing another shrinks the
// first back; choosing the grown one again only sounds.
TEST_F(ResetBench, IncreaseSizeGrowsOneItemOfThePanel) {
    SceneObject& buttons = w.get("HouseButtons");
    const Ref<SceneObject> first = buttons.childAt(0), second = buttons.childAt(1), third = buttons.childAt(2);
    w.game().system<SoundSystem>().clearRecords();
    m->IncreaseSize(first, buttons.ref());
    expectNear(first->localScale(), Vec3(1.1f));
    expectNear(m->tempSize, Vec3(1.1f));
    // The repeated choice must leave 1.1 as it is, not add up to 1.2.
    m->IncreaseSize(first, buttons.ref());
    expectNear(first->localScale(), Vec3(1.1f));
    // The first item drops from 1.1 to 1.0 as the second rises from 1.0 to 1.1.
    m->IncreaseSize(second, buttons.ref());
    expectNear(first->localScale(), Vec3(1.0f));
    expectNear(second->localScale(), Vec3(1.1f));
    expectNear(third->localScale(), Vec3(1.0f));
    // One sound for each of the three calls, including the one that changed no size.
    EXPECT_EQ(timesPlayed(w, "Bloop"), 3);
}

}  // namespace
