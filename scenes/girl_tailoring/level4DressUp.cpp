// The tailoring level's end: the sewn dress goes and the mannequin comes
// (screen 4: laces, buttons and a bear), then the mermaid (screen 5: a dress,
// a crown, a necklace, earrings, a wand and bracelets), and the level-up
// panel. A category button brings its item list and arms its drop spot; an
// item carried there by the proxy is put on with a burst and two sounds.
#include <array>
#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_tailoring/level4.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/MusicSwitch.h"

namespace careday {

namespace {

constexpr const char* kTailoringScene = "level4";
constexpr const char* kHomeScene = "MainPage";
constexpr const char* kDressLine = "decSprites";
constexpr const char* kStartClip = "startlvl";

constexpr float kScreen4Wait = 1.0f;
constexpr float kClothAwayTime = 1.0f;
constexpr float kClothAwayWait = 1.0f;
constexpr float kGridInTime = 0.5f;
constexpr float kListMoveTime = 0.5f;
constexpr float kScreen5Wait = 0.7f;
const Vec3 kMermaidIn{-1.5f, 0.6f, 0.0f};
constexpr float kMermaidInTime = 2.0f;
// The wings go over the new dress.
constexpr int kWingsOverDress = 11;

// The target is in world space, so callers pass position() values such as backPos->position() and
// not parent-relative ones.
TweenArgs worldMove(const Vec3& target, float time, EaseKind ease) {
    return TweenArgs().target(target).ease(ease).loop(LoopKind::none).time(time);
}

template <class T>
const T& entryAt(const std::vector<T>& list, int index, const char* what) {
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number. With 4 entries, 3 is the last index accepted; 4 and -1 both throw, and the
    // message gives the index and the list size.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault(std::string(what) + " has no entry " + std::to_string(index) + " (" +
                          std::to_string(list.size()) + " entries)");
    return list[static_cast<std::size_t>(index)];
}

Ref<SceneObject> pressedWidget(Game& game) {
    Ref<SceneObject> pressed = game.system<UiSelection>().pressed;
    if (!pressed) throw ScriptFault("no button pressed");
    return pressed;
}

void showHint(const Ref<SceneObject>& button) {
    button->setShown(true);
    button->find<ScaleHelper2>()->setEnabled(true);
}

// Each applied item's object and its pictures, by handler.
using Item = level4::ItemTarget;
// These hold pointers to members, not objects, so they can be compile-time constants. wearItem
// resolves them against the running level when an item is put on.
constexpr Item kLaces{&level4::laces, &level4::lacesSprite};
constexpr Item kButton{&level4::button, &level4::buttonSprite};
constexpr Item kBear{&level4::bear, &level4::bearSprite};
constexpr Item kDress{&level4::decdress, &level4::dressSprite};
constexpr Item kCrown{&level4::crown, &level4::crownSprite};
constexpr Item kNeckless{&level4::nakles, &level4::neklasSprite};
constexpr Item kEarRings{&level4::earRing, &level4::earRingSprite};
constexpr Item kStick{&level4::stick, &level4::stickSprite};
constexpr std::array<Item, 2> kBraclets{{{&level4::braclet, &level4::bracletSprite},
                                          {&level4::bracletExtra, &level4::bracletExtrSprite}}};
constexpr bool kOnMannequin = true;  // screen 4's items are UI pictures
constexpr bool kOnMermaid = false;
}  // namespace

// ---- screen 4 ---------------------------------------------------------------------------

Sequence level4::Screen4Come() {
    // The backgrounds change and the cloth starts to leave at 1.0 s. The button grid sets off at
    // 2.0 s, when the cloth's one-second move ends, and is in place at 2.5 s.
    co_await wait(kScreen4Wait);
    bg1->setShown(false);
    bg2->setShown(true);
    tweenMove(cuttedCloth, worldMove(backPos->position(), kClothAwayTime, EaseKind::linear));
    co_await wait(kClothAwayWait);
    tweenMove(screen4BtnGrid, worldMove(screengridPos->position(), kGridInTime, EaseKind::easeInBounce));
}

void level4::sendListsBack(const std::vector<Ref<SceneObject>>& lists) {
    for (const Ref<SceneObject>& list : lists)
        tweenMove(list, worldMove(backPos->position(), kListMoveTime, EaseKind::easeOutCubic));
}

// Shared by both screens: lists and spots are parallel, so the number in the pressed button's name
// picks one entry from each. A button numbered 2 brings list 2 and arms spot 2. The number stays
// in current, the same field wearItem later reads as a picture index.
void level4::bringCategory(const std::vector<Ref<SceneObject>>& lists, const std::vector<Ref<SceneObject>>& spots,
                           bool logSpot) {
    current = IndexNamedButton::parse(pressedWidget(game())->name());
    comeSound->play();
    sendListsBack(lists);
    // Replaces the move back that the same list was just given.
    tweenMove(entryAt(lists, current, "item lists"),
              worldMove(gridPos->position(), kListMoveTime, EaseKind::easeOutCubic));
    // Every spot is switched off before one is switched on, so a single spot of this screen takes
    // the drop. If the index has no spot, the throw comes after this loop and leaves them all off,
    // with the list already on its way in.
    for (const Ref<SceneObject>& spot : spots) spot->find<HitBox>()->setEnabled(false);
    const Ref<SceneObject>& chosen = entryAt(spots, current, "drop spots");
    if (logSpot) game().log().line(chosen->name());
    chosen->find<HitBox>()->setEnabled(true);
}

void level4::screen4ItemIn() { bringCategory(screen4ItemGrid, dummyCollider, false); }

void level4::wearItem(const ItemTarget& item, bool uiPicture) {
    // The lookup comes before any change. An index with no picture throws here, the item keeps its
    // old look, and the caller never reaches applied().
    const Picture& picture = entryAt(this->*item.pictures, current, "item pictures");
    SceneObject& target = (this->*item.target).get();
    // The two kinds of picture are switched on differently: a UI picture is a component to enable,
    // while a world picture has its own visibility. Passing the wrong flag would search the target
    // for a component of the other kind.
    if (uiPicture) {
        Ref<UiPicture> ui = target.find<UiPicture>();
        ui->picture = picture;
        ui->setEnabled(true);
    } else {
        Ref<PictureView> view = target.find<PictureView>();
        view->picture = picture;
        view->setVisible(true);
    }
    // The burst is only placed here. applied() plays it, so it has to be called after wearItem.
    explosion->object().setPosition(target.position());
}

void level4::applied() {
    explosion->play();
    decApplySound->play();
    completionSound->play();
}

void level4::changelaces() {
    wearItem(kLaces, kOnMannequin);
    applied();
}

void level4::changebutton() {
    wearItem(kButton, kOnMannequin);
    applied();
}

// Putting on a bear is what brings the done button. Whether laces or a button were chosen earlier
// is not checked.
void level4::changebear() {
    wearItem(kBear, kOnMannequin);
    applied();
    showHint(doneBtn);
}

void level4::doneBtnClick() {
    doneBtn->setShown(false);
    sendListsBack(screen4ItemGrid);
    // The lists and the grid need 0.5 s to leave, and screen5Come waits 0.7 s before it changes
    // the background, so they are gone by then.
    tweenMove(screen4BtnGrid, worldMove(backPos->position(), kGridInTime, EaseKind::easeInBounce));
    explosion->play();
    fullScreenEffect->play();
    completionSound->play();
    startSequence(this, &level4::screen5Come);
}

// ---- screen 5 ---------------------------------------------------------------------------

Sequence level4::screen5Come() {
    // The mermaid and her category buttons start together at 0.7 s. The buttons arrive at 1.2 s
    // and the mermaid at 2.7 s, so a category can be pressed while she is still moving.
    co_await wait(kScreen5Wait);
    bg2->setShown(false);
    bg3->setShown(true);
    tweenMove(mermaid, worldMove(kMermaidIn, kMermaidInTime, EaseKind::easeInCubic));
    tweenMove(mermaidGridbtn, worldMove(screengridPos->position(), kGridInTime, EaseKind::easeInBounce));
    Ref<ClipPlayer> intro = canvas->find<ClipPlayer>();
    intro->setClip(kStartClip);
    intro->play();
}

void level4::GridItemIn() { bringCategory(decGrid, mermaidCollider, true); }

// The first dress puts away the one worn before for good.
void level4::changeDress() {
    game().log().line(kDressLine);
    // The dress does not go through wearItem because the old dress and the wings must change with
    // it. The lookup still comes first, so a bad index leaves the old dress visible.
    const Picture& picture = entryAt(dressSprite, current, "item pictures");
    Ref<PictureView> dress = decdress->find<PictureView>();
    dress->picture = picture;
    priviousdress->find<PictureView>()->setVisible(false);
    explosion->object().setPosition(decdress->position());
    dress->setVisible(true);
    // The draw order is a fixed value and not a step up, so changing dresses repeatedly leaves the
    // wings at 11.
    leftWing->find<PictureView>()->drawOrder = kWingsOverDress;
    rightWing->find<PictureView>()->drawOrder = kWingsOverDress;
    applied();
}

void level4::changeCrown() {
    wearItem(kCrown, kOnMermaid);
    applied();
}

void level4::changeNeckless() {
    wearItem(kNeckless, kOnMermaid);
    applied();
}

void level4::changeEarRings() {
    wearItem(kEarRings, kOnMermaid);
    applied();
    // The earrings bring the level button, as the bear brings the done button on screen 4. The
    // other mermaid items do not affect it.
    showHint(lvlBtn);
}

void level4::changeStick() {
    wearItem(kStick, kOnMermaid);
    applied();
}

// Both wrists: the burst ends at the second.
void level4::changebraclet() {
    // Both bracelets use the same current, so the two picture lists must match entry for entry. If
    // the second were shorter, the first bracelet would already be on when the lookup throws.
    for (const Item& item : kBraclets) wearItem(item, kOnMermaid);
    applied();
}

// ---- the level end ----------------------------------------------------------------------

void level4::lvlBtnClick() {
    // The button is hidden first, so one press gives one level-up. The panel opens over the same
    // scene while the buttons and lists move away.
    lvlBtn->setShown(false);
    levelUpCall();
    tweenMove(mermaidGridbtn, worldMove(backPos->position(), kGridInTime, EaseKind::easeInBounce));
    sendListsBack(decGrid);
}

void level4::levelUpCall() {
    congratzSound->play();
    // The burst has no position of its own here and plays where the last item put on left it.
    explosion->play();
    fullScreenEffect->play();
    completionSound->play();
    levelUp->setShown(true);
}

// Loading the level's own scene by name starts it again from the beginning.
void level4::retry() { game().scenes().load(kTailoringScene); }

void level4::mainPage() { game().scenes().load(kHomeScene); }

void level4::SoundSwitch() { switchMusic(game(), isSound, SoundOn, SoundOff, bgSound.get()); }

}  // namespace careday
