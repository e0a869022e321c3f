/*
 * Runs a make-up level where a chosen colour is rubbed onto the girl piece by piece. A kit press
 * opens a category panel, and a category press opens its colours and stores its number in
 * currentGrid. A colour press uses that number to arm a rub area, bring a tool and set FrontLayer.
 * MaskCollider then counts the touched pieces of the armed area and applies FrontLayer's picture,
 * so it depends on a colour press before it. Lenses and the stone go on at one press; the stone
 * brings the done button, which leads to the level-up panel.
 */
#include "scenes/girl_tailoring/level5.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/MusicSwitch.h"

namespace careday {

namespace {

constexpr const char* kHomeScene = "MainPage";
constexpr const char* kOwnScene = "level5";
constexpr const char* kSpeakFlag = "isSpeak";

// The make-up kit's lens category: its colours move no tool.
constexpr int kLensCategory = 2;

constexpr float kKitPanelTime = 0.5f;
constexpr float kCategoryParkTime = 0.3f;
constexpr float kCategoryOpenTime = 0.2f;
constexpr float kSketchToolRestTime = 0.2f;
constexpr float kToolMoveTime = 0.5f;
constexpr float kLevelUpWait = 0.7f;
constexpr float kGrowStep = 0.1f;  // a pressed button grows by this on each axis

// Where a chosen colour's tool stands for the child to take it.
const Vec3 kWorkingSpot{-3.85f, -1.04f, 0.0f};
const Rgba kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The number comes from the button's name, so renaming a button in the scene changes which panel,
// area or picture it selects.
int pressedIndex(Game& game) { return IndexNamedButton::parse(game.system<UiSelection>().pressed->name()); }

Ref<SceneObject> pressedButton(Game& game) { return game.system<UiSelection>().pressed; }

// Button names and colour numbers come from the scene data; one with no entry
// ends the handler here, with the steps before it done.
template <class T>
const T& entryAt(const std::vector<T>& list, int index, const char* what) {
    // The sign test must stay first: cast to size_t, -1 would become a huge number. A list of 6
    // accepts 0 to 5.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault(std::string(what) + " has no entry " + std::to_string(index) + " (" +
                          std::to_string(list.size()) + " entries)");
    return list[static_cast<std::size_t>(index)];
}

// The flag is raised on the first frame and lowered when a lip colour is chosen. Nothing in these
// handlers raises it again.
void rowLipstick(level5& m) { m.girl->setFlag(kSpeakFlag, false); }
void rowLens(level5& m) { m.game().log().line("lens"); }

}  // namespace

// Empty until onFirstFrame fills it, so code that runs earlier must not rely on it.
Ref<level5> level5::instance;

// By currentGrid; a number with no row does nothing in the table's step.
const std::array<level5::ColourRow, 6> level5::kColourRows{{
    {0, &level5::sketchTool, true, &level5::shadesFront, &level5::shadesSprite, false, nullptr},
    {1, &level5::LipsStickTool, false, &level5::LipsStickFront, &level5::LipsSprite, false, rowLipstick},
    {kLensCategory, nullptr, true, nullptr, nullptr, false, rowLens},
    {3, &level5::BlushOnTool, true, &level5::BlushOnFront, &level5::BlushOnSprite, false, nullptr},
    {4, &level5::shadesTool, true, &level5::Eyebrowfront, &level5::EyebrowSprite, true, nullptr},
    {5, &level5::lashTool, true, &level5::LinerFront, &level5::LineFrontSprite, true, nullptr},
}};

// Ties each string to a member so that it can be reached by name. The strings are separate from
// the C++ names: a member can be renamed freely, but a changed string breaks whatever refers to
// it. The working state, such as currentGrid, FrontLayer and maskCounter, is not listed.
void level5::describe(ClassBuilder<level5>& c) {
    c.field("girl", &level5::girl)
        .field("grids", &level5::grids)
        .field("backPos", &level5::backPos)
        .field("gridPos", &level5::gridPos)
        .field("toolbackPos", &level5::toolbackPos)
        .field("makeupkit", &level5::makeupkit)
        .field("decgrid", &level5::decgrid)
        .field("decGrid1", &level5::decGrid1)
        .field("decPos", &level5::decPos)
        .field("circularEffect", &level5::circularEffect)
        .field("StatusSlider", &level5::StatusSlider)
        .field("shadesTool", &level5::shadesTool)
        .field("LipsStickTool", &level5::LipsStickTool)
        .field("BlushOnTool", &level5::BlushOnTool)
        .field("lashTool", &level5::lashTool)
        .field("sketchTool", &level5::sketchTool)
        .field("shadesFront", &level5::shadesFront)
        .field("LipsStickFront", &level5::LipsStickFront)
        .field("BlushOnFront", &level5::BlushOnFront)
        .field("Eyebrowfront", &level5::Eyebrowfront)
        .field("LinerFront", &level5::LinerFront)
        .field("sketchFront", &level5::sketchFront)
        .field("shadesSprite", &level5::shadesSprite)
        .field("LipsSprite", &level5::LipsSprite)
        .field("BlushOnSprite", &level5::BlushOnSprite)
        .field("EyebrowSprite", &level5::EyebrowSprite)
        .field("LineFrontSprite", &level5::LineFrontSprite)
        .field("sketchSprite", &level5::sketchSprite)
        .field("paintFrontSprite", &level5::paintFrontSprite)
        .field("maskParent", &level5::maskParent)
        .field("FullScreenEffect", &level5::FullScreenEffect)
        .field("ApplyEffect", &level5::ApplyEffect)
        .field("compSound", &level5::compSound)
        .field("eyeLensleftSprite", &level5::eyeLensleftSprite)
        .field("eyeLensRightSprite", &level5::eyeLensRightSprite)
        .field("eyelensLeft", &level5::eyelensLeft)
        .field("eyelensright", &level5::eyelensright)
        .field("decApplySound", &level5::decApplySound)
        .field("maskParent1", &level5::maskParent1)
        .field("stone", &level5::stone)
        .field("doneBtn", &level5::doneBtn)
        .field("lvlUp", &level5::lvlUp)
        .field("stoneSprite", &level5::stoneSprite)
        .field("clickSound", &level5::clickSound)
        .field("dragSound", &level5::dragSound)
        .field("touchSound", &level5::touchSound)
        .field("congratulationSound", &level5::congratulationSound)
        .field("SoundOn", &level5::SoundOn)
        .field("SoundOff", &level5::SoundOff)
        .field("bgSound", &level5::bgSound)
        .method("makeupGridIn", &level5::makeupGridIn)
        .method("decgridIn1", &level5::decgridIn1)
        .method("decgridIn2", &level5::decgridIn2)
        .method("SelectColor", &level5::SelectColor)
        .method("Select2Color", &level5::Select2Color)
        .method("ChangeLense", &level5::ChangeLense)
        .method("ChangeStone", &level5::ChangeStone)
        .method("doneBtnClick", &level5::doneBtnClick)
        .method("replay", &level5::replay)
        .method("home", &level5::home)
        .method("next", &level5::next)
        .method("SoundSwitch", &level5::SoundSwitch);
    // levelUp returns a Sequence, so it is registered through addSequence and not as a plain
    // method.
    addSequence(c, "levelUp", &level5::levelUp);
}
CAREDAY_REGISTER(level5);

// The slider stays hidden until the first piece is rubbed, when MaskCollider shows it.
void level5::onFirstFrame() {
    instance = refAs<level5>();
    StatusSlider->object().setShown(false);
    girl->setFlag(kSpeakFlag, true);
}

// ---- moves -------------------------------------------------------------------------

std::array<Ref<SceneObject>, 5> level5::tools() const {
    // Five tools serve the six categories: shadesTool also does category 4, and the lens category
    // has none. A new tool must be added here, or SelectColor will not send it to rest when
    // another is chosen.
    return {shadesTool, LipsStickTool, BlushOnTool, lashTool, sketchTool};
}

void level5::toolRest(const Ref<SceneObject>& tool) {
    tweenMove(tool, TweenArgs()
                        .target(toolbackPos->position())
                        .ease(EaseKind::easeOutBounce)
                        .loop(LoopKind::none)
                        .time(kToolMoveTime));
}

// The two spaces agree while the tools' parent sits at the world origin,
// unturned and at unit scale (the scene keeps it there).
void level5::toolWork(const Ref<SceneObject>& tool, bool world) {
    tweenMove(tool, TweenArgs()
                        .target(kWorkingSpot)
                        .local(!world)
                        .ease(EaseKind::easeOutBounce)
                        .loop(LoopKind::none)
                        .time(kToolMoveTime));
}

// Parking is the same local, linear move as opening, with backPos as its mark.
void level5::parkPanel(const Ref<SceneObject>& panel, float time) { openPanel(panel, backPos, time); }

// The mark's parent-relative position is used as the panel's own, so the panel lands on the mark
// only if their parents share the same space.
void level5::openPanel(const Ref<SceneObject>& panel, const Ref<SceneObject>& at, float time) {
    tweenMove(panel,
              TweenArgs().target(at->localPosition()).local().ease(EaseKind::linear).loop(LoopKind::none).time(time));
}

// ---- rub areas -----------------------------------------------------------------------

void level5::armArea(const Ref<SceneObject>& area) {
    area->setShown(true);
    MaskParent1 = area;
    for (int i = 0; i < area->childTotal(); ++i) {
        Ref<SceneObject> piece = area->childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
}

void level5::hideAreas(const std::vector<Ref<SceneObject>>& areas) {
    for (const Ref<SceneObject>& area : areas) area->setShown(false);
}

void level5::armTip(const Ref<SceneObject>& tool) {
    // The first child carries the HitBox that does the rubbing. MaskCollider switches off the
    // HitBox of the rubbing object when an area is finished, so each colour choice has to switch
    // it on again.
    tool->childAt(0)->find<HitBox>()->setEnabled(true);
    tool->find<ScaleHelper2>()->setEnabled(true);
}

// ---- panels --------------------------------------------------------------------------

namespace {

// True when the button already stands one step above a sibling: it is the
// enlarged one of its row, whatever row was pressed last.
bool enlargedInRow(const Ref<SceneObject>& obj, const Ref<SceneObject>& parent) {
    // With siblings at 1.0, a button at 1.1 counts as enlarged. The comparison is approximate
    // because 1.0 + 0.1 is not exact in float. Including the button itself in the loop does no
    // harm, as it can never be one step above its own size.
    for (int i = 0; i < parent->childTotal(); ++i)
        if (MathUtil::nearlyEqual(obj->localScale(), parent->childAt(i)->localScale() + Vec3(kGrowStep))) return true;
    return false;
}

}  // namespace

void level5::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    // The button pressed last does not grow twice. tempSize is shared by every
    // row, so a row's enlarged button is also known by its siblings; else the
    // kit button, left between sizes by its stopped hint, grew at each press.
    if (MathUtil::nearlyEqual(obj->localScale(), tempSize) || enlargedInRow(obj, parent)) return;
    // The size is copied before the loop, which also writes to obj. The pressed button's own size
    // becomes the row's base, and that shrinks the button enlarged before. In a row at 1.0 with
    // one button at 1.1, pressing another sets all to 1.0 and then the new one to 1.1.
    const Vec3 scale = obj->localScale();
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(scale);
    obj->setLocalScale(scale + Vec3(kGrowStep));
    tempSize = obj->localScale();
}

void level5::makeupGridIn() {
    // The hint is stopped before the button is measured, so that it does not go on changing the
    // scale IncreaseSize is about to set.
    makeupkit->find<ScaleHelper2>()->setEnabled(false);
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    clickSound->play();
    // For now currentGrid holds the kit's number. The next category press overwrites it, and the
    // colour handlers read it as a category.
    currentGrid = pressedIndex(game());
    for (const Ref<SceneObject>& panel : grids) parkPanel(panel, kKitPanelTime);
    for (const Ref<SceneObject>& panel : decgrid) parkPanel(panel, kCategoryParkTime);
    for (const Ref<SceneObject>& panel : decGrid1) parkPanel(panel, kCategoryParkTime);
    // Started later in the same frame, this replaces the panel's park.
    openPanel(entryAt(grids, currentGrid, "grids"), gridPos, kKitPanelTime);
}

// Opens a make-up category. The areas of both kits are hidden, so nothing can be rubbed until a
// colour arms one, and the sketch tool goes back to rest. The chosen panel arrives in 0.2 s, ahead
// of the 0.3 s the others take to park.
void level5::decgridIn1() {
    currentGrid = pressedIndex(game());
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    touchSound->play();
    for (const Ref<SceneObject>& panel : decgrid) parkPanel(panel, kCategoryParkTime);
    hideAreas(maskParent);
    hideAreas(maskParent1);
    openPanel(entryAt(decgrid, currentGrid, "decgrid"), decPos, kCategoryOpenTime);
    // The rest spot's world coordinates, taken as parent-relative ones.
    tweenMove(sketchTool, TweenArgs()
                              .target(toolbackPos->position())
                              .local()
                              .ease(EaseKind::linear)
                              .loop(LoopKind::none)
                              .time(kSketchToolRestTime));
}

// The counterpart of decgridIn1 for the sketch kit: it opens from decGrid1 and sends the four
// make-up tools to rest, leaving sketchTool where it stands.
void level5::decgridIn2() {
    currentGrid = pressedIndex(game());
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    touchSound->play();
    for (const Ref<SceneObject>& panel : decGrid1) parkPanel(panel, kCategoryParkTime);
    // The sketch kit's areas keep their state.
    hideAreas(maskParent);
    // The entry is looked up after the parking moves have started, so a number with no panel ends
    // with all of them parked and the tools not yet sent to rest.
    openPanel(entryAt(decGrid1, currentGrid, "decGrid1"), decPos, kCategoryOpenTime);
    toolRest(shadesTool);
    toolRest(LipsStickTool);
    toolRest(BlushOnTool);
    toolRest(lashTool);
}

// ---- colours -------------------------------------------------------------------------

void level5::SelectColor() {
    CurrentColor = pressedIndex(game());
    const Ref<SceneObject> button = pressedButton(game());
    circularEffect->object().setPosition(button->position());
    circularEffect->play();
    // The counter and the slider are cleared together. The counter decides when the colour is
    // applied and the slider only shows progress, so clearing one alone would make them disagree.
    maskCounter = 0;
    dragSound->play();
    hideAreas(maskParent);
    IncreaseSize(button, button->parent());
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    game().log().line(std::to_string(currentGrid));
    // The area is armed for any category, including the lens one, which has no tool. Arming after
    // hideAreas matters, since the chosen area is in the same list and would be hidden again.
    armArea(entryAt(maskParent, currentGrid, "maskParent"));

    // With category 3 and colour 4, BlushOnTool goes to the working spot in world space, the other
    // four tools go to rest, BlushOnFront takes BlushOnSprite entry 4 and becomes FrontLayer.
    // BlushOnFront's visibility is left alone, because that row's showFront is false.
    for (const ColourRow& row : kColourRows) {
        if (row.category != currentGrid) continue;
        // The lens row has null member pointers, so this test must come before they are used.
        // FrontLayer then stays the layer chosen earlier.
        if (row.tool) {
            const Ref<SceneObject> tool = this->*row.tool;
            toolWork(tool, row.worldMove);
            for (const Ref<SceneObject>& other : tools())
                if (other != tool) toolRest(other);
            const Ref<PictureView> front = this->*row.front;
            if (row.showFront) front->setVisible(true);
            armTip(tool);
            // The picture is set before FrontLayer changes. A colour with no picture throws here,
            // with the tool already moving and its tip armed but FrontLayer still the previous
            // layer.
            front->picture = entryAt(this->*row.pictures, CurrentColor, "colour pictures");
            FrontLayer = front;
        }
        if (row.also) row.also(*this);
        break;
    }
    // Before any layer is chosen (a lens colour first) this ends the handler.
    FrontLayer->tintColor = kOpaqueWhite;
}

// Does for the sketch kit what SelectColor does for make-up, using maskParent1. One tool and one
// layer serve both its categories, so there is no table and no other tool to send away.
void level5::Select2Color() {
    CurrentColor = pressedIndex(game());
    const Ref<SceneObject> button = pressedButton(game());
    circularEffect->object().setPosition(button->position());
    circularEffect->play();
    maskCounter = 0;
    dragSound->play();
    hideAreas(maskParent1);
    IncreaseSize(button, button->parent());
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    armArea(entryAt(maskParent1, currentGrid, "maskParent1"));

    // Sketch colours (0) come in world space and show the layer; paint
    // colours (1) come parent-relative and leave its switch as it is.
    if (currentGrid == 0 || currentGrid == 1) {
        const bool sketch = currentGrid == 0;
        toolWork(sketchTool, sketch);
        armTip(sketchTool);
        // The category picks the list and the colour picks the entry: category 1 with colour 3
        // gives paintFrontSprite entry 3.
        sketchFront->picture = entryAt(sketch ? sketchSprite : paintFrontSprite, CurrentColor, "colour pictures");
        FrontLayer = sketchFront;
        if (sketch) sketchFront->setVisible(true);
    }
    FrontLayer->tintColor = kOpaqueWhite;
}

// ---- rubbing -------------------------------------------------------------------------

void level5::MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Only the area armed last counts: another area still shown (the other
    // kit's, or one re-armed by its own completion) would raise the count
    // with its pieces and apply the colour early.
    if (!MaskParent1 || collision->parent() != MaskParent1) return;
    // Turning on the mask is what marks this piece as rubbed; armArea and the end of a finished
    // rub turn it off.
    collision->find<RevealMask>()->setEnabled(true);
    ++maskCounter;
    // This is at least 1, because the piece just touched is a child of the area, so the division
    // below cannot be by zero.
    const int n = MaskParent1->childTotal();
    StatusSlider->setValue(StatusSlider->value() + 1.0f / static_cast<float>(n));
    // With 10 pieces each touch adds 0.1, and the ninth completes the area at about 0.9. An area
    // with a single piece completes at its first touch.
    StatusSlider->object().setShown(true);
    // Applied at the next-to-last piece.
    if (maskCounter < n - 1) return;

    maskCounter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    // The tool stops rubbing here until another colour press arms its tip. Without this, further
    // contact would start counting again on the pieces made ready below.
    obj->find<HitBox>()->setEnabled(false);
    FullScreenEffect->play();
    compSound->play();
    ApplyEffect->object().setPosition(FrontLayer->object().position());
    ApplyEffect->play();
    // The layer's first child keeps the finished picture. This comes before the masks are switched
    // off below, and it lets a later colour replace the layer's own picture while the applied one
    // stays on the child.
    FrontLayer->object().childAt(0)->find<PictureView>()->picture = FrontLayer->picture;
    // Returns the pieces to the state armArea gives them. The area stays shown and remains
    // MaskParent1.
    for (int i = 0; i < MaskParent1->childTotal(); ++i) {
        Ref<SceneObject> piece = MaskParent1->childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
}

// ---- lenses, stone and the level end -------------------------------------------------

void level5::ChangeLense() {
    // Lenses and the stone use current and not CurrentColor, so putting them on does not disturb
    // the colour being rubbed.
    current = pressedIndex(game());
    Ref<PictureView> left = eyelensLeft->find<PictureView>();
    Ref<PictureView> right = eyelensright->find<PictureView>();
    // One number dresses both eyes, so the two lists must run in the same order. The lenses are
    // made visible after both lookups; if the right one fails, neither is newly shown.
    left->picture = entryAt(eyeLensleftSprite, current, "eyeLensleftSprite");
    right->picture = entryAt(eyeLensRightSprite, current, "eyeLensRightSprite");
    left->setVisible(true);
    right->setVisible(true);
    circularEffect->object().setPosition(eyelensLeft->position());
    circularEffect->object().setPosition(eyelensright->position());
    FullScreenEffect->play();
    decApplySound->play();
    compSound->play();
}

void level5::ChangeStone() {
    current = pressedIndex(game());
    Ref<PictureView> view = stone->find<PictureView>();
    view->picture = entryAt(stoneSprite, current, "stoneSprite");
    view->setVisible(true);
    circularEffect->object().setPosition(stone->position());
    decApplySound->play();
    compSound->play();
    circularEffect->play();
    // A stone is what brings the done button. Make-up and lenses are not checked, so the level can
    // be ended without them.
    doneBtn->setShown(true);
}

void level5::doneBtnClick() {
    // Hidden at once, so a second press cannot start another levelUp during its 0.7 s wait.
    doneBtn->setShown(false);
    circularEffect->play();
    startSequence(this, &level5::levelUp);
}

Sequence level5::levelUp() {
    co_await wait(kLevelUpWait);
    lvlUp->setShown(true);
    FullScreenEffect->play();
    // ApplyEffect is not placed here and plays where the last finished rub put it.
    ApplyEffect->play();
    compSound->play();
    congratulationSound->play();
}

// Loads the level's own scene again, which starts the make-up from the beginning.
void level5::replay() { game().scenes().load(kOwnScene); }

void level5::home() { game().scenes().load(kHomeScene); }

// Kept as it is: the make-up level is the last of the girl flow.
void level5::next() {}

void level5::SoundSwitch() { switchMusic(game(), isSound, SoundOn, SoundOff, bgSound.get()); }

}  // namespace careday
