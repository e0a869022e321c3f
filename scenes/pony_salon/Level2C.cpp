#include "scenes/pony_salon/Level2C.h"

#include <cstddef>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level2Drag.h"

namespace careday {

namespace {

// A strip snaps into its slot with a little bounce.
constexpr float kSnapTime = 0.5f;

// The peel: the strip swells, waits a moment, then flies off to the right.
const Vec3 kPeelSwell{0.2f, 0.2f, 0.4f};
constexpr float kPeelWait = 1.0f;
const Vec3 kPeelFlight{50.0f, 0.0f, 0.0f};
constexpr float kPeelFlightTime = 1.0f;

// Panels not chosen wait this far right of the resting place.
const Vec3 kPanelAside{200.0f, 0.0f, 0.0f};
constexpr float kPanelMoveTime = 0.5f;

TweenArgs linearMove(const Vec3& target) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(kPanelMoveTime);
}

}  // namespace

Ref<Level2C> Level2C::instance;

// Left hand top to bottom, then right hand top to bottom.
const std::array<Vec3, 6> Level2C::kSlots{{
    {-1.318f, 0.53f, 0.0f},
    {-1.0f, 0.0f, 0.0f},
    {-0.95f, -0.66f, 0.0f},
    {1.43f, 0.55f, 0.0f},
    {1.0f, 0.186f, 0.0f},
    {0.925f, -0.458f, 0.0f},
}};

void Level2C::describe(ClassBuilder<Level2C>& c) {
    c.field("counter", &Level2C::counter)
        .field("NailPlate", &Level2C::NailPlate)
        .field("applied", &Level2C::applied)
        .field("maskLayer", &Level2C::maskLayer)
        .field("PlateNailss", &Level2C::PlateNailss)
        .field("decogrids", &Level2C::decogrids)
        .field("RightPos", &Level2C::RightPos)
        .field("decoButons", &Level2C::decoButons)
        .field("hitEffect", &Level2C::hitEffect)
        .field("TattoImage", &Level2C::TattoImage)
        .field("BracletImage", &Level2C::BracletImage)
        .field("NailImage", &Level2C::NailImage);
    c.method("RemoveStrip", &Level2C::RemoveStrip)
        .method("showGrid", &Level2C::showGrid)
        .method("ChangeTatto", &Level2C::ChangeTatto)
        .method("ChangeBracelet", &Level2C::ChangeBracelet)
        .method("ChangeNail", &Level2C::ChangeNail);
    addSequence(c, "Remove", &Level2C::Remove);
}
CAREDAY_REGISTER(Level2C);

void Level2C::onCreate() { instance = refAs<Level2C>(); }

// ---- the strips -------------------------------------------------------------

void Level2C::handCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // The strip lies still on the hand until all six are on.
    obj->find<HitBox>()->setEnabled(false);
    obj->find<Level2Drag>()->isStop = true;
    obj->setParent(collision);

    // Slots fill in the order strips arrive, whichever strip it is.
    const std::size_t slot = static_cast<std::size_t>(counter);
    const bool last = slot + 1 == kSlots.size();
    if (last) collision->find<HitBox>()->setEnabled(false);
    tweenMove(obj, TweenArgs()
                       .target(kSlots.at(slot))
                       .local()
                       .ease(EaseKind::easeOutBounce)
                       .loop(LoopKind::none)
                       .time(kSnapTime));
    if (!last) {
        ++counter;
        return;
    }

    // All on: the tray goes and the strips wait to be peeled.
    NailPlate->setShown(false);
    counter = 0;
    for (const Ref<SceneObject>& strip : PlateNailss) strip->find<HitBox>()->setEnabled(true);
    applied = true;
}

Sequence Level2C::Remove(Ref<SceneObject> obj) {
    obj->find<HitBox>()->setEnabled(false);  // peeled once
    obj->setLocalScale(obj->localScale() + kPeelSwell);
    co_await wait(kPeelWait);

    tweenMove(obj, TweenArgs().target(obj->position() + kPeelFlight).ease(EaseKind::linear).time(kPeelFlightTime));
    ++counter;
    if (counter < static_cast<int>(kSlots.size())) co_return;
    // The last strip takes the rest of the wax away; decorating can begin.
    maskLayer->setShown(false);
    decoButons->setShown(true);
}

void Level2C::RemoveStrip(Ref<SceneObject> obj) { startSequence(this, &Level2C::Remove, obj); }

// ---- decoration -------------------------------------------------------------

void Level2C::burstAt(const SceneObject& where) {
    hitEffect->object().setPosition(where.position());
    hitEffect->play();
}

void Level2C::showGrid() {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const Vec3 rest = RightPos->localPosition();
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linearMove(rest + kPanelAside));
    // Started later in the same frame, this move replaces the one above.
    const int chosen = IndexNamedButton::parse(pressed->name());
    tweenMove(decogrids.at(static_cast<std::size_t>(chosen)), linearMove(rest));
    burstAt(pressed.get());
}

void Level2C::wearOnBothHands(const Ref<PictureView>& image) {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const Picture picture = pressed->find<UiPicture>()->picture;
    image->picture = picture;
    image->object().setShown(true);
    image->object().childAt(0)->find<PictureView>()->picture = picture;
    burstAt(pressed.get());
    burstAt(image->object());
}

void Level2C::ChangeTatto() { wearOnBothHands(TattoImage); }

void Level2C::ChangeBracelet() { wearOnBothHands(BracletImage); }

void Level2C::ChangeNail() {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const Picture picture = pressed->find<UiPicture>()->picture;
    for (const Ref<PictureView>& nail : NailImage) {
        nail->picture = picture;
        nail->object().setShown(true);
    }
    burstAt(pressed.get());
}

}  // namespace careday
