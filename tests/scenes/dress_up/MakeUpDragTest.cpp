#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/dress_up/DressUpManager.h"
#include "scenes/dress_up/MakeUpDrag.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "tests/scenes/dress_up/DressUpScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesOnAPiece = 3;  // a frame of 1/60 s may run no physics step
constexpr float kCarried = 2.0f;           // world units
constexpr float kGlideWorldSpeed = 7.0f;   // a make-up tool gliding home

// The pony make-up scene with a colour chosen: the category's tool stands armed
// beside the pony.
class MakeUpPainting : public ::testing::Test {
protected:
    void open(const char* scene = "MakeUp") {
        useGameScenes(w, {"selection", "PrincessDressUp"});
        w.open(scene);
        w.step(2);
        ASSERT_TRUE(MakeUpManager::instance);
    }
    MakeUpManager& manager() { return MakeUpManager::instance.get(); }
    void chooseColour(int category, int colour) {
        pointer.tapObject("MakeUpButton");
        w.seconds(0.6);
        tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/" + std::to_string(category)));
        w.seconds(1.2);
        tapWidget(pointer, childByPath(w.get("Canvas"),
                                       "Panel" + std::to_string(category) + "/View/List/" + std::to_string(colour)));
        w.seconds(0.6);
    }
    // Presses the tool and holds it until a zoom of the pony has ended.
    Ref<SceneObject> pickUpTool(int category) {
        Ref<SceneObject> tool = manager().Tools.at(static_cast<std::size_t>(category));
        pointer.press(Vec2(tool->position()));
        pointer.hold(2 * kSecond + 10);
        return tool;
    }
    // Moves the held tool so that its tip rests on the piece.
    void rub(const Ref<SceneObject>& tool, const Ref<SceneObject>& piece) {
        const Vec3 tipOffset = tool->childAt(0)->position() - tool->position();
        pointer.moveTo(Vec2(piece->position() - tipOffset));
        pointer.hold(kFramesOnAPiece);
    }

    TestWorld w;
    PointerDriver pointer{w};
};

TEST_F(MakeUpPainting, RubbingCompletesOnePieceShortAndKeepsTheColour) {
    open();
    chooseColour(0, 2);
    MakeUpManager& m = manager();
    SceneObject& pieces = m.CurrentMaskParent.get();
    const int count = pieces.childTotal();
    ASSERT_EQ(count, 6);
    Ref<SceneObject> layer = m.UpperLayers.at(0);
    Ref<SceneObject> tool = pickUpTool(0);
    ASSERT_EQ(m.MaskCouner, 0);
    EffectEmitter& flourish = m.FullScreenEffect.get();
    const int flourishes = flourish.plays();

    m.maskLimit = -1;
    rub(tool, pieces.childAt(0));
    EXPECT_EQ(m.MaskCouner, 1);
    EXPECT_EQ(m.maskLimit, count);  // written at every touch
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 1.0f / 6.0f);
    EXPECT_TRUE(m.StatusSlider->object().shown());
    EXPECT_TRUE(pieces.childAt(0)->find<RevealMask>()->enabled());
    EXPECT_FALSE(pieces.childAt(0)->find<HitBox>()->enabled());
    // Leaving the piece and coming back counts it once.
    rub(tool, pieces.childAt(1));
    rub(tool, pieces.childAt(0));
    EXPECT_EQ(m.MaskCouner, 2);
    for (int i = 2; i < count - 2; ++i) rub(tool, pieces.childAt(i));
    EXPECT_EQ(m.MaskCouner, count - 2);
    EXPECT_EQ(flourish.plays(), flourishes);
    EXPECT_FALSE(layer->childAt(0)->find<PictureView>()->visible());

    // The piece before the last completes the colour.
    rub(tool, pieces.childAt(count - 2));
    EXPECT_EQ(m.MaskCouner, 0);
    EXPECT_EQ(flourish.plays(), flourishes + 1);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shown());
    EXPECT_FALSE(tool->childAt(0)->find<HitBox>()->enabled());
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(pieces.childAt(i)->find<HitBox>()->enabled()) << i;
        EXPECT_FALSE(pieces.childAt(i)->find<RevealMask>()->enabled()) << i;
    }
    Ref<PictureView> kept = layer->childAt(0)->find<PictureView>();
    EXPECT_TRUE(kept->visible());
    EXPECT_EQ(kept->picture.name(), m.BlushOnSprites.at(2).name());

    // The tip paints no more until a colour is chosen again.
    rub(tool, pieces.childAt(count - 1));
    rub(tool, pieces.childAt(0));
    EXPECT_EQ(m.MaskCouner, 0);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpPainting, AFootColourIsKeptOnEveryFoot) {
    open("MakeUp3");
    chooseColour(12, 1);
    MakeUpManager& m = manager();
    SceneObject& pieces = m.CurrentMaskParent.get();
    Ref<SceneObject> tool = pickUpTool(12);
    for (int i = 0; i < pieces.childTotal() - 1; ++i) rub(tool, pieces.childAt(i));
    Ref<SceneObject> done = m.UpperLayers.at(12)->childAt(0);
    EXPECT_TRUE(done->find<PictureView>()->visible());
    for (int foot = 0; foot < 3; ++foot) {
        Ref<PictureView> view = done->childAt(foot)->find<PictureView>();
        EXPECT_TRUE(view->visible()) << foot;
        EXPECT_EQ(view->picture.name(), m.FeetColorSprites2.at(1).name()) << foot;
    }
}

// Tools tagged "germs" zoom the pony while held; the others leave it be.
struct ZoomCase {
    int category;
    bool zooms;
};
class MakeUpZoom : public MakeUpPainting, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(MakeUpZoom, AGermsToolZoomsThePonyWhileHeldAndShowsTheHand) {
    const ZoomCase c = GetParam();
    {
        open();
        chooseColour(c.category, 2);
        MakeUpManager& m = manager();
        SceneObject& pony = m.CurrentPony.get();
        SceneObject& hand = m.PingPongHand.get();
        Ref<SceneObject> tool = m.Tools.at(static_cast<std::size_t>(c.category));
        const Vec3 home = tool->localPosition();
        pointer.press(Vec2(tool->position()));
        pointer.hold(kSecond);
        EXPECT_EQ(tweening(w.game(), m.CurrentPony), c.zooms);
        pointer.hold(kSecond);
        EXPECT_FALSE(hand.shown());  // 2.1 s after the press
        pointer.hold(10);
        if (c.zooms) {
            EXPECT_TRUE(near(pony.localScale(), Vec3(1.23f)));
            EXPECT_TRUE(near(pony.localPosition(), Vec3(-0.36f, -5.5f, 0.0f)));
            EXPECT_TRUE(hand.shown());
            EXPECT_TRUE(near(hand.position(), m.UpperLayers.at(static_cast<std::size_t>(c.category))->position()));
        } else {
            EXPECT_TRUE(near(pony.localScale(), Vec3(0.334f, 0.334f, 0.82f)));
            EXPECT_FALSE(hand.shown());
        }
        // Carried two world units to the left and let go, it glides home at 7
        // world units a second (700 units of its list), one step in the
        // release's frame.
        const Vec2 homeWorld(tool->position());
        pointer.moveTo(homeWorld + Vec2(-kCarried, 0.0f));
        pointer.release();
        EXPECT_NEAR(glm::distance(Vec2(tool->position()), homeWorld), kCarried - kGlideWorldSpeed / kSecond, 1e-3f);
        w.step(kSecond / 4 - 1);
        EXPECT_NEAR(glm::distance(Vec2(tool->position()), homeWorld), kCarried - kGlideWorldSpeed / 4.0f, 1e-3f);
        EXPECT_TRUE(m.Tools.at(static_cast<std::size_t>(c.category))->find<MakeUpDrag>()->isDone);
        w.seconds(0.1);
        EXPECT_TRUE(near(tool->localPosition(), home));
        EXPECT_FALSE(tool->find<MakeUpDrag>()->isDone);
        w.seconds(2.0);
        EXPECT_TRUE(near(pony.localScale(), Vec3(0.334f, 0.334f, 0.82f)));
        EXPECT_TRUE(near(pony.localPosition(), Vec3(0.0f)));
        EXPECT_FALSE(hand.shown());
    }
}
INSTANTIATE_TEST_SUITE_P(Tools, MakeUpZoom,
                         ::testing::Values(ZoomCase{0, true}, ZoomCase{7, true}, ZoomCase{6, false},
                                           ZoomCase{11, false}));

// "DressUp" from its scene file, and a pointer.
class DressUpItemDrag : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("DressUp");
    }
    TestWorld w;
    PointerDriver pointer{w};
};

// In "DressUp" an item of the open list turns the proxy into itself while held.
TEST_F(DressUpItemDrag, AHeldItemCarriesTheProxyAndLocksItsList) {
    w.step(2);
    tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/2"));
    w.seconds(1.0);
    DressUpManager& d = DressUpManager::instance.get();
    ASSERT_TRUE(d.CurrentGrid);
    Ref<SceneObject> item = childByPath(w.get("Canvas"), "DressPanel2/Bridle/1");
    SceneObject& proxy = w.get("DragDummy");
    const Vec3 home = item->localPosition();

    pointer.press(Vec2(item->position()));
    EXPECT_EQ(proxy.name(), "Bridle");  // the name of the item's list
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());
    EXPECT_EQ(proxy.find<PictureView>()->picture.name(), item->childAt(0)->find<UiPicture>()->picture.name());
    EXPECT_TRUE(d.CurrentHand->shown());
    EXPECT_FALSE(d.CurrentGrid->scrollVertical);
    pointer.moveTo(Vec2(1.0f, 1.0f));
    pointer.hold(2);
    EXPECT_TRUE(near(proxy.position(), Vec3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(near(item->position(), Vec3(1.0f, 1.0f, item->position().z)));

    pointer.release();
    EXPECT_FALSE(proxy.find<PictureView>()->visible());
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    EXPECT_FALSE(d.CurrentHand->shown());
    EXPECT_TRUE(d.CurrentGrid->scrollVertical);
    // 700 canvas units a second.
    w.seconds(0.5);
    EXPECT_FALSE(near(item->localPosition(), home));
    w.seconds(2.0);
    EXPECT_TRUE(near(item->localPosition(), home));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// An item of each dress-up list carried onto the pony is worn there, on the
// part named like its list; the item itself glides back into the list.
TEST_F(DressUpItemDrag, ADroppedItemIsWornOnThePony) {
    w.step(2);
    MakeUpManager& m = MakeUpManager::instance.get();
    const char* const lists[] = {"Tail", "Dress", "Bridle", "Necklace"};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(lists[n]);
        tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/" + std::to_string(n)));
        w.seconds(1.0);
        const Ref<SceneObject> item = childByPath(w.get("Canvas"),
                                                  "DressPanel" + std::to_string(n) + "/" + lists[n] + "/" + std::to_string(n % 4));
        const Ref<SceneObject> part = m.CurrentPony->findChild(lists[n]);
        ASSERT_TRUE(part);
        EXPECT_FALSE(part->find<PictureView>()->visible());
        // An item below the list's window shows once the list is scrolled to its end.
        UiScrollView& list = DressUpManager::instance->CurrentGrid.get();
        if (!list.contains(Vec2(item->position()))) {
            list.setVerticalPosition(0.0f);
            w.step();
        }
        ASSERT_TRUE(list.contains(Vec2(item->position())));
        const Vec3 home = item->localPosition();
        pointer.press(Vec2(item->position()));
        pointer.dragAlong({Vec2(0.0f, 3.0f), Vec2(part->find<HitBox>()->worldBounds().centre())}, 3);
        EXPECT_TRUE(part->find<PictureView>()->visible());
        EXPECT_EQ(part->find<PictureView>()->picture, item->childAt(0)->find<UiPicture>()->picture);
        pointer.release();
        w.seconds(2.0);  // 7 world units a second
        EXPECT_TRUE(part->find<PictureView>()->visible());  // it stays on
        EXPECT_TRUE(near(item->localPosition(), home));
    }
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// An item scrolled out of its list's window is cut off: a press where it
// sits, inside the screen, picks nothing up. Scrolled into the window, it is
// picked up there.
TEST_F(DressUpItemDrag, AnItemOutsideItsListsWindowTakesNoPress) {
    w.step(2);
    tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/3"));
    w.seconds(1.0);
    DressUpManager& d = DressUpManager::instance.get();
    UiScrollView& list = d.CurrentGrid.get();
    SceneObject& proxy = w.get("DragDummy");
    auto onScreen = [&](Vec2 at) {
        const Vec2 p = pointer.pixelsOf(at);
        return p.x > 0.0f && p.y > 0.0f && p.x < 1280.0f && p.y < 720.0f;
    };
    // An item that the list's scrolling has put outside its window, on the screen.
    Ref<SceneObject> cut;
    float cutAt = 0.0f;
    for (const float position : {0.0f, 1.0f}) {
        list.setVerticalPosition(position);
        w.step();
        for (int i = 0; i < 4 && !cut; ++i) {
            const Ref<SceneObject> item = childByPath(w.get("Canvas"), "DressPanel3/Necklace/" + std::to_string(i));
            const Vec2 at = item->find<HitBox>()->worldBounds().centre();
            if (!list.contains(at) && onScreen(at)) cut = item;
        }
        if (cut) {
            cutAt = position;
            break;
        }
    }
    ASSERT_TRUE(cut) << "no item of the list lies outside its window on the screen";

    pointer.press(cut->find<HitBox>()->worldBounds().centre());
    EXPECT_NE(pointer.input().hitBoxPress(), cut);
    EXPECT_FALSE(proxy.find<PictureView>()->visible());
    EXPECT_FALSE(d.CurrentHand->shown());
    pointer.release();

    list.setVerticalPosition(1.0f - cutAt);  // the other end of the list shows it
    w.step();
    const Vec2 shown = cut->find<HitBox>()->worldBounds().centre();
    ASSERT_TRUE(list.contains(shown));
    pointer.press(shown);
    EXPECT_EQ(pointer.input().hitBoxPress(), cut);
    EXPECT_EQ(proxy.name(), "Necklace");
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    pointer.release();
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The drop sound's block swallows any failure, not only a script's: the press
// and the release go on.
TEST_F(DressUpItemDrag, AFailingDropSoundLeavesThePressGoingOn) {
    w.step(2);
    tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/2"));
    w.seconds(1.0);
    breakDropSound(w.game());
    DressUpManager& d = DressUpManager::instance.get();
    Ref<SceneObject> item = childByPath(w.get("Canvas"), "DressPanel2/Bridle/1");
    SceneObject& proxy = w.get("DragDummy");
    pointer.press(Vec2(item->position()));
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());
    EXPECT_TRUE(d.CurrentHand->shown());
    pointer.release();
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    EXPECT_FALSE(d.CurrentHand->shown());
    EXPECT_TRUE(d.CurrentGrid->scrollVertical);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
