/*
 * Picks a look for the card from its world x on every frame and applies it as a scale tween, a
 * pointer switch and a tint. No state is kept between frames, so a crossing of the band's edge is
 * not detected as an event; the whole look is simply applied again.
 */
#include "shell/menus/SelectionItem.h"


#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

namespace {
// World x of the middle band, both ends inside.
constexpr float kBandLeft = -3.0f;
constexpr float kBandRight = 3.0f;
const Vec3 kInsideScale{0.82f, 0.82f, 0.82f};
const Vec3 kOutsideScale{0.65f, 0.65f, 0.65f};
constexpr float kScaleTime = 1.0f;
constexpr Rgba kInsideTint{1.0f, 1.0f, 1.0f, 1.0f};
// About 0.376 in each colour channel. Alpha stays at 1, so an outside card darkens without turning
// see-through.
constexpr float kOutsideGrey = 96.0f / 255.0f;
constexpr Rgba kOutsideTint{kOutsideGrey, kOutsideGrey, kOutsideGrey, 1.0f};
// Child paths from the card to its two tinted groups.
constexpr int kFigure = 0;
constexpr int kGroupA = 0;
constexpr int kGroupBHolder = 1;
constexpr int kGroupB = 0;

// The object must carry a PictureView, since the lookup result is used directly.
void tint(const Ref<SceneObject>& object, const Rgba& colour) { object->find<PictureView>()->tintColor = colour; }
}  // namespace

void SelectionItem::describe(ClassBuilder<SelectionItem>&) {}
CAREDAY_REGISTER(SelectionItem);

void SelectionItem::onFrame() {
    SceneObject& card = object();
    const float x = card.position().x;
    Rgba colour;
    if (x >= kBandLeft && x <= kBandRight) {
        tweenScale(objectRef(), kInsideScale, kScaleTime);
        card.find<UiPicture>()->pointerTarget = true;
        colour = kInsideTint;
    } else {
        card.find<UiPicture>()->pointerTarget = false;
        tweenScale(objectRef(), kOutsideScale, kScaleTime);
        colour = kOutsideTint;
    }

    // Children are found by index, so reordering them in the scene changes what gets tinted.
    const Ref<SceneObject> figure = card.childAt(kFigure);
    const Ref<SceneObject> groupA = figure->childAt(kGroupA);
    for (int i = 0; i < groupA->childTotal(); ++i) {
        // The group's own picture is tinted inside the loop, so a group without children keeps the
        // tint it had.
        tint(groupA, colour);
        tint(groupA->childAt(i), colour);
    }
    const Ref<SceneObject> groupB = figure->childAt(kGroupBHolder)->childAt(kGroupB);
    for (int i = 0; i < groupB->childTotal(); ++i) {
        tint(groupB, colour);
        const Ref<SceneObject> c = groupB->childAt(i);
        tint(c, colour);
        for (int k = 0; k < c->childTotal(); ++k) tint(c->childAt(k), colour);
    }
}

}  // namespace careday
