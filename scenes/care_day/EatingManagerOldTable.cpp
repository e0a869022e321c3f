// The table layout of the feeding scene: a mother and the babies at two
// tables, a food grid and a carrier that shows the chosen food. Every handler
// here is bound to a button in the scene data.
#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr const char* kHomeScene = "Selection";
constexpr const char* kNextScene = "PlayGround";
const Vec3 kMommyAway{-12.1f, -1.85f, 0.0f};  // parent-relative
const Vec3 kBabiesSeated{-2.0f, 0.0f, 0.0f};  // parent-relative
constexpr float kMoveTime = 0.5f;
constexpr int kTableBeforeChild = 0;
constexpr int kTableAfterChild = 1;

void linearMoveLocal(const Ref<SceneObject>& o, const Vec3& to) {
    tweenMove(o, TweenArgs().target(to).local().time(kMoveTime).ease(EaseKind::linear).loop(LoopKind::none));
}
}  // namespace

void EatingManagerOld::Skip() { FeederCompletion(); }

// May run any number of times; each run moves the mother and the babies on
// from wherever they stand.
void EatingManagerOld::FeederCompletion() {
    FullScreenEffect->play();
    SoundsManagerr& sounds = SoundsManagerr::instance.get();
    sounds.speakingSound();
    sounds.CompletionSound->play();
    Zoom1->setShown(false);
    Zoom2->setShown(false);
    SatusSlider->object().setShown(false);
    BabySitting->setShown(true);
    linearMoveLocal(Mommy, kMommyAway);
    linearMoveLocal(BabySitting, kBabiesSeated);
    Table1->childAt(kTableBeforeChild)->setShown(false);
    Table2->childAt(kTableBeforeChild)->setShown(false);
    Table1->childAt(kTableAfterChild)->setShown(true);
    Table2->childAt(kTableAfterChild)->setShown(true);
    ItemGrid->setShown(true);
    Dummy->setShown(true);
    nextbtn->setShown(true);
    skipButton->setShown(false);
}

// A button whose name is not a number changes nothing.
void EatingManagerOld::GridClick(Ref<SceneObject> obj) {
    index = IndexNamedButton::parse(obj->name());
    PictureView& carried = Dummy->find<PictureView>().get();
    carried.picture = obj->childAt(0)->childAt(0)->find<UiPicture>()->picture;
    carried.setVisible(true);
    Dummy->find<HitBox>()->setEnabled(true);
    Table1->childAt(kTableAfterChild)->find<HitBox>()->setEnabled(true);
    Table2->childAt(kTableAfterChild)->find<HitBox>()->setEnabled(true);
}

void EatingManagerOld::Home() { game().scenes().load(kHomeScene); }

void EatingManagerOld::Next() { game().scenes().load(kNextScene); }

}  // namespace careday
