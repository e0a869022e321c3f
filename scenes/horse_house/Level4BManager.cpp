/*
 * Runs chalking and sawing over one shared set of cells, the children of designMaskParent.
 * PaintCollider turns on each touched cell's RevealMask and counts it; at the full count it brings
 * in Saw, retires the chalk and arms the boxes again. sawCollider then turns the masks off, drops
 * offcuts on the way and, a few cells early, ends the stage and calls in Level4Manager's parts
 * list.
 */
#include "scenes/horse_house/Level4BManager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/horse_house/Level4Drag.h"
#include "scenes/horse_house/Level4Manager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kSlideTime = 0.5f;
const Vec3 kToolIn{3.26f, -1.0f, 0.0f};  // the saw comes in where the chalk came in
const Vec3 kToolAway{3.26f, -7.92f, 0.0f};
constexpr float kRearmWait = 1.0f;

// One offcut falls for every four cells cut.
constexpr int kCellsPerPiece = 4;
constexpr std::size_t kPieces = 6;
const Vec3 kPieceFallen{-2.1f, -7.81f, 0.0f};
constexpr int kCellsLeftUncut = 3;
const Vec3 kPanelAway{-10.0f, -0.83f, 0.0f};

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
Level4Manager& house() { return Level4Manager::instance.get(); }

TweenArgs linear(const Vec3& to) {
    return TweenArgs().target(to).time(kSlideTime).ease(EaseKind::linear).loop(LoopKind::none).local();
}

void boxOn(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }

// With isStop set, the drag neither follows the finger nor starts a glide home at a later release,
// so neither pulls against the slide away.
void retire(const Ref<SceneObject>& tool) {
    boxOn(tool, false);
    tool->find<Level4Drag>()->isStop = true;
    tweenMove(tool, linear(kToolAway));
}

void playRub() {
    SoundSource& rub = bank().rubSound.get();
    // A rub still sounding is left to finish; restarting it at each touched cell would cut it
    // short.
    if (!rub.playing()) rub.play();
}

}  // namespace

Ref<Level4BManager> Level4BManager::instance;

void Level4BManager::describe(ClassBuilder<Level4BManager>& c) {
    c.field("counter", &Level4BManager::counter)
        .field("designMaskParent", &Level4BManager::designMaskParent)
        .field("fullscreenEffect", &Level4BManager::fullscreenEffect)
        .field("DesignIndi", &Level4BManager::DesignIndi)
        .field("Saw", &Level4BManager::Saw)
        .field("WoodDesign", &Level4BManager::WoodDesign)
        .field("SawCounter", &Level4BManager::SawCounter)
        .field("parts", &Level4BManager::parts)
        .field("WoodPopUp", &Level4BManager::WoodPopUp);
    addSequence(c, "EnableCol", &Level4BManager::EnableCol);
}
CAREDAY_REGISTER(Level4BManager);

void Level4BManager::onCreate() { instance = refAs<Level4BManager>(); }

void Level4BManager::onFirstFrame() { WoodPopUp->setShown(true); }

void Level4BManager::PaintCollider(Ref<SceneObject> /*obj*/, Ref<SceneObject> collision) {
    DesignIndi->setShown(false);
    boxOn(collision, false);
    collision->find<RevealMask>()->setEnabled(true);
    ++counter;
    playRub();
    if (counter < designMaskParent->childTotal()) return;

    // The whole design is chalked: the saw takes over.
    fullscreenEffect->play();
    bank().CompletionSound->play();
    counter = 0;
    tweenMove(Saw, linear(kToolIn));
    WoodDesign->setShown(true);
    retire(house().chokTool);
    for (int i = 0; i < designMaskParent->childTotal(); ++i) boxOn(designMaskParent->childAt(i), true);
    startSequence(this, &Level4BManager::EnableCol);
    counter = 0;
}

// The second arming a second after the chalk: a cell the saw has cut by then
// (its chalk line gone) stays cut, so it counts once.
Sequence Level4BManager::EnableCol() {
    // A cell the leaving chalk brushes again has its box off but its mask on; this pass arms it
    // once more, or the saw could not cut it.
    co_await wait(kRearmWait);
    for (int i = 0; i < designMaskParent->childTotal(); ++i) {
        Ref<SceneObject> cell = designMaskParent->childAt(i);
        if (cell->find<RevealMask>()->enabled()) boxOn(cell, true);
    }
}

void Level4BManager::sawCollider(Ref<SceneObject> /*obj*/, Ref<SceneObject> collision) {
    boxOn(collision, false);
    collision->find<RevealMask>()->setEnabled(false);
    ++SawCounter;
    // The pieces are tested before the completion, so the one due on the last cell still falls.
    if (SawCounter % kCellsPerPiece == 0) {
        // The 4th cell drops piece 0 and the 24th piece 5. A 28th would give 6, past kPieces, and
        // nothing falls.
        const auto piece = static_cast<std::size_t>(SawCounter / kCellsPerPiece - 1);
        if (piece < kPieces) tweenMove(parts.at(piece), linear(kPieceFallen).ease(EaseKind::easeOutBounce));
    }
    playRub();
    // With 27 cells, say, the 24th cut ends the sawing, so the child need not hunt for the last
    // three.
    if (SawCounter < designMaskParent->childTotal() - kCellsLeftUncut) return;

    bank().CompletionSound->play();
    fullscreenEffect->play();
    SawCounter = 0;
    counter = 0;
    retire(Saw);
    // Clears the chalk lines of the cells left uncut as well.
    for (int i = 0; i < designMaskParent->childTotal(); ++i)
        designMaskParent->childAt(i)->find<RevealMask>()->setEnabled(false);
    tweenMove(WoodPopUp, linear(kPanelAway));
    Level4Manager& h = house();
    tweenMove(h.partsGrid, linear(h.LeftPos->localPosition()).ease(EaseKind::easeOutBounce));
}

}  // namespace careday
