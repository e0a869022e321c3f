/*
 * Shows one pony, slides category panels in and out, and puts item pictures on body parts. A
 * category button runs showGrid, which stores its number in gridNumber; ApplyDress then picks the
 * picture by gridNumber and ItemNumber, so both must be set before an item is dropped. HandOn
 * reads the same gridNumber to find the part to hint at. The active scene's name decides which
 * pony is posed, whether the wand has a second picture and whether Home sets the ad flag.
 */
#include "scenes/dress_up/PonyDressUpManager.h"

#include <exception>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr const char* kPrincessScene = "PrincessDressUp";
constexpr const char* kHomeScene = "selection";
constexpr const char* kNextScene = "MakeUp3";
constexpr const char* kAddd = "addd";
constexpr const char* kCurrentPony = "currentPony";
constexpr const char* kHandTag = "Finish";
constexpr int kFirstPony = 0;

constexpr float kMoveTime = 0.5f;
constexpr float kResizeTime = 1.0f;
const Vec3 kPanelParked{-500.0f, 0.0f, 0.0f};  // from RightPos
const Vec3 kButtonsAway{0.0f, -1500.0f, 0.0f};  // from Leftpos
const Vec3 kDressWobble{1.0f, 1.0f, 1.0f};
constexpr float kDressWobbleTime = 0.5f;
// The place of MagicStickSprites in kCategoryPictures; if that table is reordered, this number has
// to follow.
constexpr int kMagicStickCategory = 7;
constexpr int kMagicStickSecondPicture = 1;  // child of the princess's wand part
constexpr int kHandChild = 0;

template <class T>
const T& entry(const std::vector<T>& list, int index) {
    // Throws instead of reading outside the list. An empty list refuses every index, 0 included,
    // and PlayEffect relies on that.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault("index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()));
    return list[static_cast<std::size_t>(index)];
}

// The target is parent-relative, to match the localPosition() values of the marks that callers
// pass in.
TweenArgs localMove(const Vec3& target) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(kMoveTime);
}

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
}  // namespace

Ref<PonyDressUpManager> PonyDressUpManager::instance;

// With local false, takePose leaves out local() and the position is taken in world units; a pose
// meant to follow the pony's parent needs true here.
const PonyDressUpManager::Pose PonyDressUpManager::kPrincessRest{{-0.54f, -0.19f, 0.0f}, false, Vec3(0.318f)};
const PonyDressUpManager::Pose PonyDressUpManager::kChosenRest{{0.27f, -0.74f, 0.0f}, false, Vec3(0.8f)};

void PonyDressUpManager::takePose(Ref<SceneObject> pony, const Pose& pose) {
    TweenArgs move = TweenArgs().target(pose.position).ease(EaseKind::linear).loop(LoopKind::none).time(kMoveTime);
    if (pose.local) move.local();
    tweenMove(pony, move);
    tweenScale(pony, TweenArgs().target(pose.scale).ease(EaseKind::linear).loop(LoopKind::none).time(kResizeTime));
}

// The place in this table is the category number, which is also the panel's place in decogrids, so
// both must keep one order: 0 is caps, 1 dresses, 13 wings. The entries are pointers to members,
// so a list is read from the manager only when it is asked for.
const std::array<std::vector<Picture> PonyDressUpManager::*, 14> PonyDressUpManager::kCategoryPictures{
    &PonyDressUpManager::CapSprites,        &PonyDressUpManager::DressSprites,
    &PonyDressUpManager::EatRingSprites,    &PonyDressUpManager::BanglesSprites,
    &PonyDressUpManager::GlassesSprites,    &PonyDressUpManager::HeadPhoneSprites,
    &PonyDressUpManager::HornsSprites,      &PonyDressUpManager::MagicStickSprites,
    &PonyDressUpManager::NeckStickerSprites, &PonyDressUpManager::NecklessSprites,
    &PonyDressUpManager::NosePinSprites,    &PonyDressUpManager::ShoesSprites,
    &PonyDressUpManager::TailSprites,       &PonyDressUpManager::WingsSprites,
};

void PonyDressUpManager::describe(ClassBuilder<PonyDressUpManager>& c) {
    c.field("CurrentPony", &PonyDressUpManager::CurrentPony)
        .field("Ponies", &PonyDressUpManager::Ponies)
        .field("buttonGrid", &PonyDressUpManager::buttonGrid)
        .field("Leftpos", &PonyDressUpManager::Leftpos)
        .field("decogrids", &PonyDressUpManager::decogrids)
        .field("RightPos", &PonyDressUpManager::RightPos)
        .field("gridNumber", &PonyDressUpManager::gridNumber)
        .field("CurrentGrid", &PonyDressUpManager::CurrentGrid)
        .field("ItemNumber", &PonyDressUpManager::ItemNumber)
        .field("FullScreenEffects", &PonyDressUpManager::FullScreenEffects)
        .field("CapSprites", &PonyDressUpManager::CapSprites)
        .field("DressSprites", &PonyDressUpManager::DressSprites)
        .field("EatRingSprites", &PonyDressUpManager::EatRingSprites)
        .field("BanglesSprites", &PonyDressUpManager::BanglesSprites)
        .field("GlassesSprites", &PonyDressUpManager::GlassesSprites)
        .field("HeadPhoneSprites", &PonyDressUpManager::HeadPhoneSprites)
        .field("HornsSprites", &PonyDressUpManager::HornsSprites)
        .field("MagicStickSprites", &PonyDressUpManager::MagicStickSprites)
        .field("NeckStickerSprites", &PonyDressUpManager::NeckStickerSprites)
        .field("NecklessSprites", &PonyDressUpManager::NecklessSprites)
        .field("NosePinSprites", &PonyDressUpManager::NosePinSprites)
        .field("ShoesSprites", &PonyDressUpManager::ShoesSprites)
        .field("TailSprites", &PonyDressUpManager::TailSprites)
        .field("WingsSprites", &PonyDressUpManager::WingsSprites)
        .method("showGrid", &PonyDressUpManager::showGrid)
        .method("ShowDeco", &PonyDressUpManager::ShowDeco)
        .method("Home", &PonyDressUpManager::Home)
        .method("nextLevel", &PonyDressUpManager::nextLevel)
        .method("HandOn", &PonyDressUpManager::HandOn)
        .method("HandOff", &PonyDressUpManager::HandOff)
        .method("PlayEffect", &PonyDressUpManager::PlayEffect);
}
CAREDAY_REGISTER(PonyDressUpManager);

void PonyDressUpManager::onCreate() {
    instance = refAs<PonyDressUpManager>();
    // Hidden first so that one pony at most is left showing. The princess branch turns no pony on,
    // so its CurrentPony has to be one this loop does not hide.
    for (const Ref<SceneObject>& pony : Ponies) pony->setShown(false);
    if (game().scenes().activeName() == kPrincessScene) {
        takePose(CurrentPony, kPrincessRest);
    } else {
        // The stored number outlives app versions and hand-edited settings:
        // one with no pony here shows the first pony, as the rig dresser does.
        int chosen = game().settings().readInt(kCurrentPony);
        // With four ponies, 0 to 3 pass, while 4 or -1 becomes 0. If the list is empty, 0 is out
        // of range as well and entry faults.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= Ponies.size()) {
            game().log().line("PonyDressUpManager: stored pony " + std::to_string(chosen) +
                              " is not among the ponies; showing pony " + std::to_string(kFirstPony));
            chosen = kFirstPony;
        }
        CurrentPony = entry(Ponies, chosen);
        CurrentPony->setShown(true);
        takePose(CurrentPony, kChosenRest);
    }
}

// ---- panels -------------------------------------------------------------------

void PonyDressUpManager::showGrid() {
    // The panel number is parsed from the pressed button's name, so each category button must be
    // named for the place of its panel in decogrids.
    const int n = IndexNamedButton::parse(game().system<UiSelection>().pressed->name());
    // A number with no panel faults here, before anything has moved and before gridNumber has
    // changed.
    const Ref<SceneObject>& shown = entry(decogrids, n);
    shown->setShown(true);
    // This parks the chosen panel too, so its own move to RightPos has to be asked for after the
    // loop, or parking would be the last order it gets. With RightPos at x 300, the others go to x
    // -200.
    for (const Ref<SceneObject>& panel : decogrids)
        tweenMove(panel, localMove(RightPos->localPosition() + kPanelParked));
    tweenMove(shown, localMove(RightPos->localPosition()));
    tweenMove(buttonGrid, localMove(Leftpos->localPosition() + kButtonsAway));
    gridNumber = n;
    CurrentGrid = shown->find<UiScrollView>();
    bank().ShampoSound->play();
}

// Closing parks the panels but does not hide them, and it leaves gridNumber and CurrentGrid as
// they were, so a hint asked for afterwards still goes by the category opened last.
void PonyDressUpManager::ShowDeco() {
    tweenMove(buttonGrid, localMove(Leftpos->localPosition()));
    for (const Ref<SceneObject>& panel : decogrids)
        tweenMove(panel, localMove(RightPos->localPosition() + kPanelParked));
    bank().CombSound->play();
}

// ---- dressing -------------------------------------------------------------------

const std::vector<Picture>& PonyDressUpManager::categoryPictures(int category) const {
    // The table has 14 entries, so 13 gives WingsSprites, while 14 or -1 takes the fallback. The
    // reference returned is to the manager's own list, not a copy.
    if (category < 0 || static_cast<std::size_t>(category) >= kCategoryPictures.size()) return DressSprites;
    return this->*kCategoryPictures[static_cast<std::size_t>(category)];
}

// obj is the dragged proxy and collision the body part; both must carry a PictureView.
void PonyDressUpManager::ApplyDress(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    Ref<PictureView> part = collision->find<PictureView>();
    part->setVisible(true);
    // An ItemNumber outside the category's list faults here, so the part keeps its former picture
    // and none of the steps below run.
    const Picture& item = entry(categoryPictures(gridNumber), ItemNumber);
    part->picture = item;
    // In the princess scene the wand part has a second picture, its child 1, which must be given
    // the same item or the two would differ. The scene test keeps other parts from being asked for
    // that child.
    if (gridNumber == kMagicStickCategory && game().scenes().activeName() == kPrincessScene)
        collision->childAt(kMagicStickSecondPicture)->find<PictureView>()->picture = item;
    tweenWobbleScale(collision, kDressWobble, kDressWobbleTime);
    PlayEffect();
    // The proxy stays over the part, invisible, with its box on until the release.
    obj->find<PictureView>()->setVisible(false);
    bank().CompletionSound->play();
    bank().speakingSound();
}

// Faults are swallowed because ApplyDress still has the proxy to hide and its sounds to play after
// this call.
void PonyDressUpManager::PlayEffect() {
    // An empty pool plays nothing; the dress is on all the same.
    try {
        const int i = game().random().rangeInt(0, static_cast<int>(FullScreenEffects.size()));
        entry(FullScreenEffects, i)->play();
    } catch (const std::exception&) {
    }
}

// ---- hint hands -------------------------------------------------------------------

void PonyDressUpManager::HandOn() {
    // Clears the hands of an earlier category first, so that hints for two categories do not show
    // together.
    HandOff();
    // A panel without its list content shows no hand; the hands stay as far as they got.
    try {
        // The part is found by name alone: the list content, child 0 of the panel's child 0, must
        // be named exactly like the body part it dresses. Each shown object of that name with a
        // picture and a child gets its hand, so two parts sharing a name would both light up.
        const std::string part = entry(decogrids, gridNumber)->childAt(0)->childAt(0)->name();
        for (SceneObject* o : game().sceneOrder()) {
            // The child count is checked here so that childAt below has a hand to return.
            if (!o->shown() || !o->find<PictureView>() || o->childTotal() == 0) continue;
            if (o->name() == part) o->childAt(kHandChild)->setShown(true);
        }
    } catch (const std::exception&) {
    }
}

void PonyDressUpManager::HandOff() {
    // Nothing here can miss, but a fault must not stop the drag that asked.
    try {
        // Hands are found by tag, not remembered from HandOn, so a hand without this tag would
        // stay on, and any other shown object that carries it is hidden too.
        for (SceneObject* o : game().sceneOrder())
            if (o->shown() && o->tag() == kHandTag) o->setShown(false);
    } catch (const std::exception&) {
    }
}

// ---- navigation -------------------------------------------------------------------

void PonyDressUpManager::Home() {
    // The chooser shows a full-screen ad on its way in when this is set.
    if (game().scenes().activeName() == kPrincessScene) game().settings().writeInt(kAddd, 1);
    // Loaded last, so that the flag is already written when the chooser starts.
    game().scenes().load(kHomeScene);
}

void PonyDressUpManager::nextLevel() { game().scenes().load(kNextScene); }

}  // namespace careday
