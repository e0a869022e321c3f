/*
 * Covers the UI side of the helpers: press handling and visibility through UiGroup, placing by
 * pointer, alpha values and pictures. The drag and visibility calls go through groupOf, which adds
 * a missing group, while the alpha calls go through partOf. Two separate alphas are in play, the
 * group's alpha and the picture's renderAlpha, and setting one leaves the other as it was.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <string>
#include <utility>
#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/ViewportConversion.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWidgets.h"
#include "shell/extensions/ExtensionHelpers.h"

namespace careday {

using extension_helpers::partOf;

namespace {

// Adds a group on first use, so asking to drag or hide a plain object also gives it a component
// that stays.
UiGroup& groupOf(const Ref<SceneObject>& object) {
    if (auto group = object->find<UiGroup>()) return group.get();
    return object->add<UiGroup>();
}

}  // namespace

// ---- UI group and rectangle ---------------------------------------------------

void ExtensionMethods::HAdHideAndSetDefaultPos(Ref<SceneObject> object) {
    HAdHideAndSetPos(std::move(object), kHiddenAdPosition);
}

// The rectangle is moved before the object is hidden, so it is already in the new place when next
// shown.
void ExtensionMethods::HAdHideAndSetPos(Ref<SceneObject> object, Vec2 position) {
    partOf<UiRect>(object, "UiRect").setAnchoredPosition(position);
    object->setShown(false);
}

// Changes only how presses are handled; alpha is left alone, so an object with dragging off is
// drawn as before.
void ExtensionMethods::EnableDrag(Ref<SceneObject> object, bool mode) {
    UiGroup& group = groupOf(object);
    group.interactable = mode;
    group.catchesPresses = mode;
}

void ExtensionMethods::EnableDrag(const Objects& objects, bool mode) {
    for (const auto& o : objects) EnableDrag(o, mode);
}

namespace {
constexpr float kGroupShown = 1.0f;
constexpr float kGroupHidden = 0.0f;

// Hides by alpha and press flags, without touching the object's shown state. The group is returned
// so that a caller can set more on it.
UiGroup& showGroup(const Ref<SceneObject>& object, bool mode) {
    UiGroup& group = groupOf(object);
    group.alpha = mode ? kGroupShown : kGroupHidden;
    group.interactable = mode;
    group.catchesPresses = mode;
    return group;
}
}  // namespace

// A shown object also ignores the groups around it, so a faded parent does not fade it; hiding
// clears that flag. The list overload leaves the flag as it is.
void ExtensionMethods::VisibleObj(Ref<SceneObject> object, bool mode) {
    showGroup(object, mode).ignoresEnclosingGroups = mode;
}

void ExtensionMethods::VisibleObj(const Objects& objects, bool mode) {
    for (const auto& o : objects) showGroup(o, mode);
}

// ---- pointer and distance -------------------------------------------------------

void ExtensionMethods::getMousePosition(Ref<SceneObject> object) {
    Game& game = object->game();
    Ref<SceneObject> cameraObject = game.findByName(kMainCamera);
    if (!cameraObject) throw ScriptFault(std::string("no shown object named \"") + kMainCamera + "\"");
    const ViewCamera& camera = partOf<ViewCamera>(cameraObject, "ViewCamera");
    const Vec2 pixels = game.system<PointerInput>().pointerPixels();
    // A pixel alone fits a whole line of world points; the fixed depth picks one of them.
    object->setPosition(screenToWorldPoint(camera, pixels, kMouseDepth));
}

// Measured in x and y only: (0,0,0) and (3,4,100) are 5 apart.
float ExtensionMethods::getDistance(Ref<SceneObject> object, Ref<SceneObject> target) {
    return glm::distance(Vec2(object->position()), Vec2(target->position()));
}

// ---- UI alpha ---------------------------------------------------------------------

float ExtensionMethods::getAlpha(Ref<SceneObject> object) { return partOf<UiGroup>(object, "UiGroup").alpha; }

// A sum, not an average: three groups at 0.5 give 1.5, and an empty list gives 0.
float ExtensionMethods::getAlpha(const Objects& objects) {
    float sum = 0.0f;
    for (const auto& o : objects) sum += getAlpha(o);
    return sum;
}

void ExtensionMethods::setAlpha(Ref<SceneObject> object, float alpha) {
    partOf<UiGroup>(object, "UiGroup").alpha = alpha;
}

void ExtensionMethods::setAlpha(const Objects& objects, float alpha) {
    for (const auto& o : objects) setAlpha(o, alpha);
}

// A FadeTo still running on this picture overwrites the value at its next step.
void ExtensionMethods::SetRenderAlpha(Ref<SceneObject> object, float value) {
    partOf<UiPicture>(object, "UiPicture").renderAlpha = value;
}

// ---- UI picture -----------------------------------------------------------------------

Ref<SceneObject> ExtensionMethods::SetSprite(Ref<SceneObject> object, const Picture& picture, float ratio,
                                             bool visible) {
    partOf<UiPicture>(object, "UiPicture").picture = picture;
    // The rectangle follows the picture: 200 by 100 at ratio 0.5 becomes 100 by 50.
    partOf<UiRect>(object, "UiRect").setSize(picture.size() * ratio);
    object->setShown(visible);
    return object;
}

ExtensionMethods::Objects& ExtensionMethods::SetSprite(Objects& objects, const Picture& picture, float ratio,
                                                       bool visible) {
    for (const auto& o : objects) SetSprite(o, picture, ratio, visible);
    return objects;
}

// Uses a fixed ratio and, unlike SetSprite, leaves the shown state alone.
void ExtensionMethods::ChangSprite(Ref<SceneObject> object, const Picture& picture) {
    partOf<UiPicture>(object, "UiPicture").picture = picture;
    partOf<UiRect>(object, "UiRect").setSize(picture.size() * kChangSpriteRatio);
}

Picture ExtensionMethods::GetSprite(Ref<SceneObject> object) {
    return partOf<UiPicture>(object, "UiPicture").picture;
}

}  // namespace careday
