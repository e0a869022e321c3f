/*
 * Turns the pointer and overlap events of one dragged tool into motion and into calls on the scene
 * managers. A press stops any glide and records the home position, a hold follows the pointer, a
 * release sets isDone, and onFrame then glides the tool back until it is home. Press and release
 * also run a table of per-tool actions. Overlaps are matched by name or tag in two more tables,
 * whose rows hide the touched object or call a manager. TubManager answers through isStop, which
 * it sets to keep a tool in place.
 */
#include "scenes/care_day/SpaDrag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/care_day/BrushLevel.h"
#include "scenes/care_day/ComotLevel.h"
#include "scenes/care_day/TubManager.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kShower = "shower";
constexpr const char* kFoamLiquid = "foamLiquid";
constexpr const char* kGridShower = "gridShower";
constexpr const char* kGridTowel = "gridTowel";
constexpr const char* kBigger = "Bigger";
constexpr int kInHandChild = 0;  // the hand shower's spray, the towel in the hand
const Vec3 kHeldScale{1.2f, 1.2f, 1.2f};
// Release gives this scale to a tool tagged "Bigger", whatever scale it had before the press.
const Vec3 kRestScale{0.64f, 0.64f, 0.64f};

using Row = SpaDrag::OverlapRow;
using By = SpaDrag::By;

// The bath's manager, or absent in the other scenes of the script.
TubManager* bath() { return TubManager::instance.tryGet(); }
TubManager& tub() { return TubManager::instance.get(); }
BrushLevel& brushing() { return BrushLevel::instance.get(); }
ComotLevel& toilet() { return ComotLevel::instance.get(); }

// Without a bank, or without its drop sound, the drag goes on silently.
void playDropSound(SpaDrag&) {
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

void showIndicationHand(SpaDrag&) {
    // The manager is looked up on each call, and where there is none the hint is skipped.
    if (TubManager* m = bath()) m->IndicationHand->setShown(true);
}
void hideIndicationHand(SpaDrag&) {
    if (TubManager* m = bath()) m->IndicationHand->setShown(false);
}

bool matches(By by, const char* key, const SceneObject& o) {
    // The whole string has to match, and key must not be null; both callers test for that first.
    return (by == By::tag ? o.tag() : o.name()) == key;
}

template <std::size_t N>
void runPointerRows(const std::array<SpaDrag::PointerRow, N>& rows, SpaDrag& drag) {
    // A null key passes before matches() is reached, so that row runs for every tool. Rows run in
    // table order, and one tool can match several: "shower" gets its hint hand and then the drop
    // sound.
    for (const SpaDrag::PointerRow& row : rows)
        if (!row.key || matches(row.by, row.key, drag.object())) row.action(drag);
}

template <std::size_t N>
void runOverlapRows(const std::array<Row, N>& rows, SpaDrag& drag, const Ref<SceneObject>& other) {
    for (const Row& row : rows) {
        // The tool's own name is compared first, so the other object is looked at only for rows
        // that belong to this tool.
        if (drag.object().name() != row.own) continue;
        const SceneObject& touched = other.get();
        // The second key is tested for null before it is compared. Only the "oilBottle" row has
        // one, so that either wrinkle tag starts the oil.
        if (matches(row.otherBy, row.other, touched) || (row.otherToo && matches(row.otherBy, row.otherToo, touched)))
            row.action(drag, other);
    }
}

Ref<SceneObject> own(SpaDrag& drag) { return drag.objectRef(); }

}  // namespace

// After the fixed first step of the press, in this order.
const std::array<SpaDrag::PointerRow, 6> SpaDrag::kPressRows{{
    {By::name, kShower, &showIndicationHand},
    {By::name, kFoamLiquid, &showIndicationHand},
    {By::name, nullptr, &playDropSound},
    {By::name, kGridShower,
     [](SpaDrag& drag) {
         // Child 0 and the sound run for as long as the tool is held; the release row with the
         // same key ends both.
         drag.object().childAt(kInHandChild)->setShown(true);
         SoundsManagerr::instance->ShowerSound->play();
     }},
    {By::name, kGridTowel,
     [](SpaDrag& drag) {
         drag.object().childAt(kInHandChild)->setShown(true);
         // Only the tool's own picture goes off, not the object, so child 0 can stand in for it
         // while the drag goes on.
         drag.object().find<UiPicture>()->setEnabled(false);
     }},
    {By::tag, kBigger,
     [](SpaDrag& drag) {
         SceneObject& tool = drag.object();
         // The hints' tweens would scale the tool back in this frame; the hold
         // switches them off anyway.
         DragMotion::switchIfPresent<ScaleHelper2>(tool, false);
         DragMotion::switchIfPresent<RotateHelper>(tool, false);
         tool.setLocalScale(kHeldScale);
         // isSecond turns true when the horn liquid is poured, so from that step on, holding a
         // growing tool also brings up the hint hand.
         if (TubManager* m = bath(); m && m->isSecond) m->HOrnHand->setShown(true);
     }},
}};

// After the fixed first step of the release, in this order.
const std::array<SpaDrag::PointerRow, 6> SpaDrag::kReleaseRows{{
    {By::name, kShower, &hideIndicationHand},
    {By::name, kFoamLiquid, &hideIndicationHand},
    {By::name, nullptr, &playDropSound},
    {By::name, kGridShower,
     [](SpaDrag& drag) {
         drag.object().childAt(kInHandChild)->setShown(false);
         SoundsManagerr::instance->ShowerSound->stop();
     }},
    {By::name, kGridTowel,
     [](SpaDrag& drag) {
         drag.object().childAt(kInHandChild)->setShown(false);
         drag.object().find<UiPicture>()->setEnabled(true);
     }},
    {By::tag, kBigger,
     [](SpaDrag& drag) {
         // Only the scale is put back. The hints switched off by the press stay off until
         // TubManager arms the tool for a later step.
         drag.object().setLocalScale(kRestScale);
         if (TubManager* m = bath(); m && m->isSecond) m->HOrnHand->setShown(false);
     }},
}};

// Entered once per contact, for steps that count or start something. One object can serve two
// tools in turn: a "mask2" drop is counted for the shower first and for the towel later. The
// shower has four rows here for bubbles and drops; its wrinkle rows are in kOverlapStay, because
// wrinkles fade step by step.
const std::array<SpaDrag::OverlapRow, 15> SpaDrag::kOverlapBegin{{
    {kShower, By::name, "tubfront", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().TouchShower(own(d), o); }},
    {kFoamLiquid, By::name, "tubfront", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().TouchFoamLiquid(own(d), o); }},
    {"Gridsoap", By::tag, "mask", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().SoapDropCollider(own(d), o); }},
    {"Gridsoap", By::tag, "mask3", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().HornSoapDropCollider(own(d), o); }},
    // The water washes a soap bubble away where it passes; only the drops count.
    {kGridShower, By::tag, "mask", nullptr, [](SpaDrag&, Ref<SceneObject> o) { o->setShown(false); }},
    {kGridShower, By::tag, "mask2", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().WaterDropCollider(own(d), o); }},
    {kGridTowel, By::tag, "mask2", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().TowelCollider(own(d), o); }},
    {kGridTowel, By::tag, "mask4", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().HornTowelCollider(own(d), o); }},
    {"HornLiquid", By::name, "horn", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().TouchHornLiquid(own(d), o); }},
    {kGridShower, By::tag, "mask3", nullptr, [](SpaDrag&, Ref<SceneObject> o) { o->setShown(false); }},
    {kGridShower, By::tag, "mask4", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().HornWaterDropCollider(own(d), o); }},
    {"oilBottle", By::tag, "wrinkle", "wrinkle2",
     [](SpaDrag& d, Ref<SceneObject> o) { tub().TouchOilBottle(own(d), o); }},
    {"toothPast", By::name, "brush", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { brushing().TouchPaste(own(d), o); }},
    {"Glass", By::name, "MouthCollider", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { brushing().TouchGlass(own(d), o); }},
    {"Tissuew", By::name, "handj", nullptr, [](SpaDrag&, Ref<SceneObject>) { toilet().TissueTouch(); }},
}};

// Once per physics step for every pair in contact.
const std::array<SpaDrag::OverlapRow, 5> SpaDrag::kOverlapStay{{
    {kGridShower, By::tag, "wrinkle", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().WrinkleCollider(own(d), o); }},
    {kGridShower, By::tag, "wrinkle2", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { tub().WrinkleCollider2(own(d), o); }},
    {"earCollider", By::tag, "germs", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { tub().GermsCollider(own(d), o); }},
    {"brush", By::name, "MouthCollider", nullptr,
     [](SpaDrag& d, Ref<SceneObject> o) { brushing().BrushCollider(own(d), o); }},
    {"Towel", By::tag, "sp", nullptr, [](SpaDrag& d, Ref<SceneObject> o) { brushing().TowelCollider(own(d), o); }},
}};

void SpaDrag::describe(ClassBuilder<SpaDrag>& c) {
    c.field("isStop", &SpaDrag::isStop)
        .field("isDone", &SpaDrag::isDone)
        .field("order", &SpaDrag::order)
        .field("dragged", &SpaDrag::dragged)
        .field("startPos", &SpaDrag::startPos)
        .field("temp", &SpaDrag::temp)
        .field("TempParent", &SpaDrag::TempParent)
        .field("itemOrder", &SpaDrag::itemOrder)
        .field("tempSprite", &SpaDrag::tempSprite)
        .field("x", &SpaDrag::x)
        .field("y", &SpaDrag::y);
}
CAREDAY_REGISTER(SpaDrag);

// Gives the tool a home before its first press; each press then records a new one.
void SpaDrag::onFirstFrame() { startPos = object().localPosition(); }

// A tool caught while it glides home takes that spot as its new home.
void SpaDrag::onPress() {
    // Ends a glide still under way, so that onFrame does not pull against the finger.
    isDone = false;
    startPos = object().localPosition();
    runPointerRows(kPressRows, *this);
}

void SpaDrag::onHold() {
    isDone = false;
    // A manager can freeze the tool in the middle of a hold; from then on the pointer no longer
    // moves it.
    if (isStop) return;
    DragMotion::followPointer(object());
}

void SpaDrag::onRelease() {
    // A frozen tool gets no glide, but its release rows still run, so its spray, sound, picture or
    // size is put back all the same.
    if (!isStop) isDone = true;
    runPointerRows(kReleaseRows, *this);
}

void SpaDrag::onFrame() {
    // The glide runs only while isDone is set, one step per frame scaled by the frame time. When
    // glideHome reports true the flag is cleared and the tool rests.
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void SpaDrag::onOverlapBegin(Ref<SceneObject> other) { runOverlapRows(kOverlapBegin, *this, other); }

void SpaDrag::onOverlapStay(Ref<SceneObject> other) { runOverlapRows(kOverlapStay, *this, other); }

}  // namespace careday
