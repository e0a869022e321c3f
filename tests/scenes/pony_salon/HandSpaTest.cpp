#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/input/ViewCamera.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level2C.h"
#include "scenes/pony_salon/Level2Drag.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

// Where the strips sit on the hand's drop zone, slot 1 to 6.
const std::array<Vec3, 6> kStripSlotPlaces{{
    {-1.318f, 0.53f, 0.0f},
    {-1.0f, 0.0f, 0.0f},
    {-0.95f, -0.66f, 0.0f},
    {1.43f, 0.55f, 0.0f},
    {1.0f, 0.186f, 0.0f},
    {0.925f, -0.458f, 0.0f},
}};

constexpr float kNear = 1e-3f;
constexpr int kStrips = 6;
constexpr int kSecondFrames = 60;  // of 1/60 s

// The drop zone is scaled, so a slot's parent-relative place differs from
// its world place.
const Vec3 kZoneAt{2.0f, 0.5f, 0.0f};
constexpr float kZoneScale = 1.5f;
const Vec3 kPlateAt{-4.0f, -2.0f, 0.0f};
const Vec3 kRightPos{700.0f, -20.0f, 0.0f};
const Vec3 kPanelHome{985.0f, -20.0f, 0.0f};
constexpr float kCanvasScale = 0.01f;

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

Ref<SceneObject> withPicture(Game& g, const std::string& name, Ref<SceneObject> parent, const char* picture) {
    Ref<SceneObject> o = g.create(name, parent);
    o->add<PictureView>().picture = g.system<PictureLibrary>().get(picture);
    return o;
}

// A button of the decoration panels: its picture is what it puts on.
Ref<SceneObject> addButton(Game& g, const std::string& name, Ref<SceneObject> parent, const Vec3& at,
                           const char* picture, Ref<SceneObject> manager, const char* method) {
    Ref<SceneObject> b = g.create(name, parent);
    b->setLocalPosition(at);
    UiPicture& look = b->add<UiPicture>();
    look.picture = g.system<PictureLibrary>().get(picture);
    look.size = Vec2(80.0f, 80.0f);
    b->add<UiButton>().onClick.calls.push_back(BoundCall{manager, "Level2C", method, {}});
    return b;
}

// The hand spa's manager with code-built stand-ins: a tray of six strips, the
// hand's drop zone, the wax layer, three panels with their buttons, the
// pictures the buttons change and the effect. The scene is named "Level2C",
// where a press on a strip may peel it.
class HandSpaBench : public ::testing::Test {
protected:
    void SetUp() override {
        w.codeScenes().add("Level2C", [this](Game& g) { build(g); });
        w.open("Level2C");
        w.step();
    }

    void build(Game& g) {
        Ref<SceneObject> camera = g.create("Main Camera");
        camera->setPosition(Vec3(0.0f, 0.0f, -10.0f));
        camera->add<ViewCamera>().zoom = 5.0f;

        Ref<SceneObject> managerObject = g.create("Level2C");
        Level2C& m = managerObject->add<Level2C>();

        Ref<SceneObject> plate = g.create("StripPlate");
        plate->setPosition(kPlateAt);
        for (int i = 0; i < kStrips; ++i) {
            Ref<SceneObject> strip = g.create("Strip" + std::to_string(i + 1), plate);
            strip->setTag("dummy");
            strip->setLocalPosition(Vec3(-1.2f + 1.2f * static_cast<float>(i % 3), i < 3 ? 0.5f : -0.5f, 0.0f));
            strip->add<HitBox>().size = Vec2(1.0f, 0.4f);
            strip->add<Level2Drag>();
            m.PlateNailss.push_back(strip);
        }
        m.NailPlate = plate;

        Ref<SceneObject> zone = g.create("handCollider");
        zone->setPosition(kZoneAt);
        zone->setLocalScale(Vec3(kZoneScale));
        zone->add<HitBox>().size = Vec2(3.6f, 2.0f);

        m.maskLayer = g.create("maskLayer");
        Ref<SceneObject> canvas = g.create("Canvas");
        canvas->setLocalScale(Vec3(kCanvasScale));
        m.RightPos = g.create("RightPos", canvas);
        m.RightPos->setLocalPosition(kRightPos);
        m.decoButons = g.create("DecoButtons", canvas);
        m.decoButons->setShown(false);
        for (int i = 0; i < 3; ++i) {
            Ref<SceneObject> panel = g.create("Panel" + std::to_string(i), canvas);
            panel->setLocalPosition(kPanelHome);
            m.decogrids.push_back(panel);
        }
        // Category buttons, shown in the fixture from the start.
        for (int i = 0; i < 3; ++i)
            addButton(g, std::to_string(i), canvas, Vec3(-600.0f, 250.0f - 250.0f * static_cast<float>(i), 0.0f),
                      "SpaTattooTab", managerObject, "showGrid");
        addButton(g, "HeartTattoo", canvas, Vec3(-300.0f, 300.0f, 0.0f), "SpaTattooHeart", managerObject, "ChangeTatto");
        addButton(g, "StarTattoo", canvas, Vec3(-300.0f, 150.0f, 0.0f), "SpaTattooStar", managerObject, "ChangeTatto");
        addButton(g, "GoldBracelet", canvas, Vec3(-300.0f, 0.0f, 0.0f), "SpaBraceletGold", managerObject,
                  "ChangeBracelet");
        addButton(g, "PearlBracelet", canvas, Vec3(-300.0f, -150.0f, 0.0f), "SpaBraceletPearls", managerObject,
                  "ChangeBracelet");
        addButton(g, "RedNails", canvas, Vec3(-300.0f, -300.0f, 0.0f), "SpaNailRed", managerObject, "ChangeNail");
        addButton(g, "BlueNails", canvas, Vec3(-150.0f, -300.0f, 0.0f), "SpaNailBlue", managerObject, "ChangeNail");

        Ref<SceneObject> effect = g.create("HitEffect");
        effect->add<EffectEmitter>().effect = g.system<EntryLibrary<EffectDef>>().get("SalonHit");
        m.hitEffect = effect->find<EffectEmitter>();

        // Each decoration shows on both hands: the second through its first child.
        auto pairOf = [&g](const std::string& name, const Vec3& at) {
            Ref<SceneObject> o = withPicture(g, name, {}, "SpaNail");
            o->setPosition(at);
            o->setShown(false);
            withPicture(g, name + "Right", o, "SpaNail")->setLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
            return o->find<PictureView>();
        };
        m.TattoImage = pairOf("Tattoo", Vec3(1.0f, 0.5f, 0.0f));
        m.BracletImage = pairOf("Bracelet", Vec3(1.0f, -0.5f, 0.0f));
        for (int i = 0; i < 4; ++i) {
            Ref<SceneObject> nail = withPicture(g, "Nail" + std::to_string(i), {}, "SpaNail");
            nail->setPosition(Vec3(1.0f + 0.3f * static_cast<float>(i), 1.5f, 0.0f));
            nail->setShown(false);  // the nails show their colour once one is chosen
            m.NailImage.push_back(nail->find<PictureView>());
        }
    }

    Level2C& spa() { return Level2C::instance.get(); }
    Ref<SceneObject> strip(int i) { return spa().PlateNailss.at(static_cast<std::size_t>(i)); }
    SceneObject& zone() { return w.get("handCollider"); }
    Vec3 slotInWorld(int slot) { return zone().localToWorld(kStripSlotPlaces.at(static_cast<std::size_t>(slot))); }

    // Picks the strip up where it lies and drags it onto the middle of the zone.
    void dragOntoHand(int i) {
        const Vec2 from(strip(i)->position());
        pointer.press(from);
        pointer.dragAlong({from + Vec2(1.0f, 0.5f), Vec2(kZoneAt)}, 2);
        pointer.release();
    }
    void placeAll() {
        for (int i = 0; i < kStrips; ++i) dragOntoHand(i);
        w.seconds(0.6);
    }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
};

// ---- placing ------------------------------------------------------------------------

struct ArrivalOrder {
    const char* name;
    std::array<int, kStrips> strips;
};
void PrintTo(const ArrivalOrder& c, std::ostream* os) { *os << c.name; }

class StripsArrive : public HandSpaBench, public ::testing::WithParamInterface<ArrivalOrder> {};

// Slots fill in the order strips arrive, whichever strip it is; the sixth,
// whichever it is, ends the placing.
TEST_P(StripsArrive, EachSnapsIntoTheNextSlotAndTheSixthOpensThePeeling) {
    const ArrivalOrder& order = GetParam();
    for (int k = 0; k < kStrips; ++k) {
        SCOPED_TRACE("arrival " + std::to_string(k + 1));
        const Ref<SceneObject> s = strip(order.strips.at(static_cast<std::size_t>(k)));
        dragOntoHand(order.strips.at(static_cast<std::size_t>(k)));
        EXPECT_TRUE(s->parent() == zone().ref());
        EXPECT_TRUE(s->find<Level2Drag>()->isStop);
        w.seconds(0.5);
        expectNear(s->localPosition(), kStripSlotPlaces.at(static_cast<std::size_t>(k)));
        expectNear(s->position(), slotInWorld(k));
        if (k + 1 < kStrips) {
            EXPECT_EQ(spa().counter, k + 1);
            EXPECT_FALSE(spa().applied);
            // It lies still: no presses reach it until all six are on.
            EXPECT_FALSE(s->find<HitBox>()->enabled());
            EXPECT_TRUE(zone().find<HitBox>()->enabled());
            EXPECT_TRUE(spa().NailPlate->shownSelf());
        }
    }
    EXPECT_TRUE(spa().applied);
    EXPECT_EQ(spa().counter, 0);
    EXPECT_FALSE(zone().find<HitBox>()->enabled());
    EXPECT_FALSE(spa().NailPlate->shownSelf());
    for (int i = 0; i < kStrips; ++i) {
        EXPECT_TRUE(strip(i)->shown());  // they left the tray before it went
        EXPECT_TRUE(strip(i)->find<HitBox>()->enabled());
    }
    expectNoFault();
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, StripsArrive,
                         ::testing::Values(ArrivalOrder{"tray order", {0, 1, 2, 3, 4, 5}},
                                           ArrivalOrder{"backwards", {5, 4, 3, 2, 1, 0}},
                                           ArrivalOrder{"mixed", {3, 0, 5, 1, 4, 2}}));

// The strip becomes the zone's child where it is; only the snap moves it.
TEST_F(HandSpaBench, APlacedStripKeepsItsWorldPlaceUntilTheSnapMovesIt) {
    const Ref<SceneObject> s = strip(2);
    const Vec3 before = s->position();
    const Vec3 scaleBefore = s->worldScale();
    spa().handCollider(s, zone().ref());
    expectNear(s->position(), before);
    expectNear(s->worldScale(), scaleBefore);
    w.step();  // the snap begins at the next frame
    w.seconds(0.5);
    expectNear(s->position(), slotInWorld(0));
    expectNoFault();
}

// Let go away from the hand, a strip glides back to the tray and may be tried again.
TEST_F(HandSpaBench, AStripLetGoBesideTheHandGoesBackToTheTray) {
    const Ref<SceneObject> s = strip(0);
    const Vec3 home = s->localPosition();
    pointer.press(Vec2(s->position()));
    pointer.dragAlong({Vec2(-1.0f, 3.5f)}, 2);
    pointer.release();
    w.step(2);
    expectNear(s->localPosition(), home);
    EXPECT_TRUE(s->parent() == spa().NailPlate);
    EXPECT_EQ(spa().counter, 0);
    dragOntoHand(0);
    EXPECT_EQ(spa().counter, 1);
    expectNoFault();
}

// ---- peeling ------------------------------------------------------------------------

// Before the sixth strip is on, no press peels: the strips on the hand take no
// presses, and the last one on the tray is simply dragged.
TEST_F(HandSpaBench, APressBeforeAllSixAreOnStartsNoPeel) {
    for (int i = 0; i < kStrips - 1; ++i) dragOntoHand(i);
    w.seconds(0.6);
    std::vector<Vec3> scales;
    for (int i = 0; i < kStrips; ++i) scales.push_back(strip(i)->localScale());

    for (int i = 0; i < kStrips - 1; ++i) pointer.tap(Vec2(strip(i)->position()));
    const Ref<SceneObject> last = strip(kStrips - 1);
    pointer.press(Vec2(last->position()));
    pointer.moveTo(Vec2(-2.0f, 3.0f));
    expectNear(last->position(), Vec3(-2.0f, 3.0f, 0.0f));  // dragged, not peeled
    pointer.release();
    w.seconds(2.0);

    EXPECT_FALSE(spa().applied);
    EXPECT_EQ(spa().counter, kStrips - 1);
    for (int i = 0; i < kStrips; ++i) {
        SCOPED_TRACE(i);
        expectNear(strip(i)->localScale(), scales.at(static_cast<std::size_t>(i)));
    }
    for (int i = 0; i < kStrips - 1; ++i) expectNear(strip(i)->position(), slotInWorld(i));
    EXPECT_TRUE(spa().maskLayer->shownSelf());
    EXPECT_FALSE(spa().decoButons->shownSelf());
    expectNoFault();
}

// A tap swells the strip at once; a second later it starts to fly off to the
// right, 50 units in a second. Each strip peels once.
TEST_F(HandSpaBench, ATapSwellsTheStripAndASecondLaterItFliesOff) {
    placeAll();
    const Ref<SceneObject> s = strip(3);
    const Vec3 scale = s->localScale();
    const Vec3 at = s->position();
    pointer.tap(Vec2(at));
    EXPECT_FALSE(s->find<HitBox>()->enabled());
    expectNear(s->localScale(), scale + Vec3(0.2f, 0.2f, 0.4f));

    pointer.tap(Vec2(at));  // the box is off: nothing more happens
    expectNear(s->localScale(), scale + Vec3(0.2f, 0.2f, 0.4f));
    // Four frames have run since the press; the wait ends at the 60th.
    w.step(kSecondFrames - 5);
    EXPECT_EQ(spa().counter, 0);
    expectNear(s->position(), at);

    w.step(2);  // the wait ends: the flight is set off and counted
    EXPECT_EQ(spa().counter, 1);
    w.seconds(1.05);
    expectNear(s->position(), at + Vec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(spa().counter, 1);
    expectNoFault();
}

// The sixth peel takes the wax layer away and brings the decoration buttons,
// when that strip starts to fly.
TEST_F(HandSpaBench, TheSixthPeelHidesTheWaxLayerAndBringsTheDecorationButtons) {
    placeAll();
    for (int i = 0; i < kStrips - 1; ++i) {
        pointer.tap(Vec2(strip(i)->position()));
        w.seconds(0.2);
    }
    w.seconds(1.0);
    EXPECT_EQ(spa().counter, kStrips - 1);
    EXPECT_TRUE(spa().maskLayer->shownSelf());

    pointer.tap(Vec2(strip(kStrips - 1)->position()));
    w.step(kSecondFrames - 3);
    EXPECT_EQ(spa().counter, kStrips - 1);
    EXPECT_TRUE(spa().maskLayer->shownSelf());
    EXPECT_FALSE(spa().decoButons->shownSelf());
    w.step(2);  // a second after the tap
    EXPECT_EQ(spa().counter, kStrips);
    EXPECT_FALSE(spa().maskLayer->shownSelf());
    EXPECT_TRUE(spa().decoButons->shownSelf());
    w.seconds(1.5);
    for (int i = 0; i < kStrips; ++i) EXPECT_GT(strip(i)->position().x, 40.0f);
    expectNoFault();
}

// A binding with one object argument can start the peel too.
TEST_F(HandSpaBench, RemoveStripPeelsTheGivenStrip) {
    placeAll();
    const Ref<SceneObject> s = strip(0);
    const Vec3 at = s->position();
    BoundCall{w.object("Level2C"), "Level2C", "RemoveStrip", CallArg(s)}.invoke(w.game());
    EXPECT_FALSE(s->find<HitBox>()->enabled());
    w.seconds(2.1);
    expectNear(s->position(), at + Vec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(spa().counter, 1);
    expectNoFault();
}

// ---- decoration ---------------------------------------------------------------------

// Every panel goes aside and the chosen one comes to rest; choosing again
// swaps them.
TEST_F(HandSpaBench, ChoosingAPanelBringsItInAndSendsTheOthersAside) {
    const Vec3 aside = kRightPos + Vec3(200.0f, 0.0f, 0.0f);
    EffectEmitter& effect = spa().hitEffect.get();
    const int plays = effect.plays();
    pointer.tapObject("1");
    w.seconds(0.55);
    expectNear(spa().decogrids.at(1)->localPosition(), kRightPos);
    expectNear(spa().decogrids.at(0)->localPosition(), aside);
    expectNear(spa().decogrids.at(2)->localPosition(), aside);
    expectNear(effect.object().position(), w.get("1").position());
    EXPECT_EQ(effect.plays(), plays + 1);

    pointer.tapObject("2");
    w.seconds(0.55);
    expectNear(spa().decogrids.at(2)->localPosition(), kRightPos);
    expectNear(spa().decogrids.at(1)->localPosition(), aside);
    expectNear(spa().decogrids.at(0)->localPosition(), aside);
    pointer.tapObject("2");  // the same again: it stays
    w.seconds(0.55);
    expectNear(spa().decogrids.at(2)->localPosition(), kRightPos);
    expectNoFault();
}

struct WearCase {
    const char* what;
    const char* first;
    const char* second;
    Ref<PictureView> Level2C::*image;
};
void PrintTo(const WearCase& c, std::ostream* os) { *os << c.what; }

class WornOnBothHands : public HandSpaBench, public ::testing::WithParamInterface<WearCase> {};

// The pressed button's picture goes onto both hands; the effect bursts at
// the button and then at the hand. Pressed again, it is replaced.
TEST_P(WornOnBothHands, ThePressedPictureShowsOnBothHandsEveryTime) {
    const WearCase& c = GetParam();
    PictureView& image = (spa().*c.image).get();
    PictureView& other = image.object().childAt(0)->find<PictureView>().get();
    EffectEmitter& effect = spa().hitEffect.get();
    ASSERT_FALSE(image.object().shownSelf());
    for (const char* button : {c.first, c.second, c.first}) {
        SCOPED_TRACE(button);
        const int plays = effect.plays();
        pointer.tapObject(button);
        const Picture& chosen = w.get(button).find<UiPicture>()->picture;
        EXPECT_EQ(image.picture, chosen);
        EXPECT_EQ(other.picture, chosen);
        EXPECT_TRUE(image.object().shown());
        EXPECT_TRUE(other.object().shown());
        EXPECT_EQ(effect.plays(), plays + 2);
        EXPECT_TRUE(effect.playing());
        expectNear(effect.object().position(), image.object().position());
    }
    expectNoFault();
}

INSTANTIATE_TEST_SUITE_P(TattooAndBracelet, WornOnBothHands,
                         ::testing::Values(WearCase{"tattoo", "HeartTattoo", "StarTattoo", &Level2C::TattoImage},
                                           WearCase{"bracelet", "GoldBracelet", "PearlBracelet",
                                                    &Level2C::BracletImage}));

TEST_F(HandSpaBench, ANailColourGoesOnEveryNailEveryTime) {
    EffectEmitter& effect = spa().hitEffect.get();
    for (const char* button : {"RedNails", "BlueNails", "RedNails"}) {
        SCOPED_TRACE(button);
        const int plays = effect.plays();
        pointer.tapObject(button);
        const Picture& chosen = w.get(button).find<UiPicture>()->picture;
        for (const Ref<PictureView>& nail : spa().NailImage) {
            EXPECT_EQ(nail->picture, chosen);
            EXPECT_TRUE(nail->object().shown());
        }
        EXPECT_EQ(effect.plays(), plays + 1);
        expectNear(effect.object().position(), w.get(button).position());
    }
    // The tattoo and the bracelet stay as they were.
    EXPECT_FALSE(spa().TattoImage->object().shownSelf());
    EXPECT_FALSE(spa().BracletImage->object().shownSelf());
    expectNoFault();
}

}  // namespace
