/*
 * Gives scripts one-call helpers that act on scene objects: placing, scaling, listing children,
 * entering animation states, filling and colouring pictures, and a few yes-or-no checks.
 * Single-object calls go straight to the object or to a component fetched with partOf, and several
 * list overloads repeat the single call for each entry. Most take effect before they return;
 * resetObjPos and ValueUpdate instead hand a tween to the tweener and come back while it still has
 * to run. Nothing is remembered here between calls, so all lasting state sits in the objects and
 * their components.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWidgets.h"
#include "shell/extensions/ExtensionHelpers.h"

namespace careday {

using extension_helpers::finishOn;
using extension_helpers::linearFor;
using extension_helpers::needSlots;
using extension_helpers::partOf;
using extension_helpers::withFinish;

// ---- placement ---------------------------------------------------------------------------

Vec3 ExtensionMethods::GetScale(Ref<SceneObject> object) { return object->localScale(); }

// Adds the scales up instead of averaging them: entries at (1,1,1) and (2,2,2) give (3,3,3), and
// an empty list gives the zero vector.
Vec3 ExtensionMethods::GetScale(const Objects& objects) {
    Vec3 sum(0.0f);
    for (const auto& o : objects) sum += GetScale(o);
    return sum;
}

void ExtensionMethods::SetScale(Ref<SceneObject> object, float s) { object->setLocalScale(Vec3(s)); }

void ExtensionMethods::SetScale(Ref<SceneObject> object, float x, float y, float z) {
    object->setLocalScale(Vec3(x, y, z));
}

// Copies the parent-relative scale, so under parents of different scale the two objects can still
// differ in size on screen.
void ExtensionMethods::SetScale(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setLocalScale(target->localScale());
}

void ExtensionMethods::SetRotation(Ref<SceneObject> object, float x, float y, float z) {
    object->setRotation(Vec3(x, y, z));
}

void ExtensionMethods::SetRotation(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setRotation(target->rotation());
}

void ExtensionMethods::SetPosition(Ref<SceneObject> object, Vec3 position) { object->setPosition(position); }

// Copies the world position, so the two objects coincide even when their parents differ.
void ExtensionMethods::SetPosition(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setPosition(target->position());
}

void ExtensionMethods::SetPosition(Ref<SceneObject> object, float x, float y, float z) {
    object->setPosition(Vec3(x, y, z));
}

void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, Vec3 position) {
    object->setLocalPosition(position);
}

void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, float x, float y, float z) {
    object->setLocalPosition(Vec3(x, y, z));
}

// Copies the parent-relative numbers, so under different parents the two objects can end up at
// different places in the world.
void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setLocalPosition(target->localPosition());
}

Vec3 ExtensionMethods::GetLocalPosition(Ref<SceneObject> object) { return object->localPosition(); }

Vec3 ExtensionMethods::GetPosition(Ref<SceneObject> object) { return object->position(); }

// Dragging is switched on for target, not for the object that was moved, and whatever visible
// says. EnableDrag also gives target a UiGroup if it has none.
void ExtensionMethods::SetPositionAndVisible(Ref<SceneObject> object, Ref<SceneObject> target, bool visible) {
    object->setPosition(target->position());
    object->setShown(visible);
    EnableDrag(target, true);
}

// ---- children --------------------------------------------------------------------------------

void ExtensionMethods::getObjectsFromGroup(Objects& array, Ref<SceneObject> group) {
    // Fills the caller's list in place and never resizes it. With 3 children and 5 slots, slots 0
    // to 2 are overwritten and slots 3 and 4 keep what they held.
    const int children = group->childTotal();
    // Room is checked ahead of the loop, before the first slot is written.
    needSlots(array.size(), static_cast<std::size_t>(children), "getObjectsFromGroup");
    for (int i = 0; i < children; ++i) array.at(static_cast<std::size_t>(i)) = group->childAt(i);
}

// Same fill with the arguments the other way round; array is still the output.
void ExtensionMethods::getObjectsFromGroup(Ref<SceneObject> object, Objects& array) {
    getObjectsFromGroup(array, std::move(object));
}

// The same count getObjectsFromGroup needs as slots, so a caller can size its list with it.
int ExtensionMethods::Length(Ref<SceneObject> object) { return object->childTotal(); }

// ---- state machine -----------------------------------------------------------------------------

void ExtensionMethods::Play(Ref<SceneObject> object, const std::string& StateName, bool Visible) {
    // The shown state is set first, then the machine is enabled, then the jump is made. With
    // Visible false the state is still requested, on an object that is not shown.
    object->setShown(Visible);
    MotionMachine& machine = partOf<MotionMachine>(object, "MotionMachine");
    machine.setEnabled(true);
    machine.jumpTo(StateName);
}

void ExtensionMethods::EnableAnimation(Ref<SceneObject> object, bool mode) {
    partOf<MotionMachine>(object, "MotionMachine").setEnabled(mode);
}

void ExtensionMethods::EnableAnimation(const Objects& objects, bool mode) {
    for (const auto& o : objects) EnableAnimation(o, mode);
}

// ---- checks and the rest --------------------------------------------------------------------------

bool ExtensionMethods::CheckHit(Ref<SceneObject> object, Ref<SceneObject> target, float maxX, float maxY) {
    // A box test on world centres, with z ignored and both limits exclusive. With maxX 50 and maxY
    // 30, an offset of (40, 29) is a hit, while (50, 0) is not.
    const Vec3 a = object->position();
    const Vec3 b = target->position();
    return std::fabs(a.x - b.x) < maxX && std::fabs(a.y - b.y) < maxY;
}

void ExtensionMethods::SetPivot(Ref<SceneObject> object, Ref<SceneObject> target) {
    partOf<UiRect>(object, "UiRect").pivot = partOf<UiRect>(target, "UiRect").pivot;
}

void ExtensionMethods::SetColor(Ref<SceneObject> object, const Rgba& colour) {
    partOf<UiPicture>(object, "UiPicture").colour = colour;
}

// Entries without an object are skipped through tryGet, so a partly filled list may be passed.
void ExtensionMethods::Active(const Objects& objects, bool mode) {
    for (const auto& o : objects)
        if (SceneObject* present = o.tryGet()) present->setShown(mode);
}

void ExtensionMethods::Active(Ref<SceneObject> /*object*/, bool /*mode*/) {}

// The object is passed as its own start, so the snap to start inside moveTo changes nothing and
// the move runs from where the object stands to the world position given.
void ExtensionMethods::resetObjPos(Ref<SceneObject> object, Vec3 position, bool /*HideAfterAnim*/) {
    moveTo(object, object, position, kResetTime);
}

void ExtensionMethods::BoolControl(std::vector<bool>& flags, bool mode) { std::fill(flags.begin(), flags.end(), mode); }

// Each character sets the flag of the same index: '0' clears it and any other character sets it.
// "011" on five flags gives false, true, true and leaves the last two alone. The returned
// reference is the caller's own vector.
std::vector<bool>& ExtensionMethods::CheckLevels(std::vector<bool>& flags, const std::string& text) {
    needSlots(flags.size(), text.size(), "CheckLevels");
    for (std::size_t i = 0; i < text.size(); ++i) flags.at(i) = text[i] != '0';
    return flags;
}

bool ExtensionMethods::NameCheck(Ref<SceneObject> object) {
    const std::string& name = object->name();
    // A name that is not a number is an answer here, not a fault.
    try {
        // The parsed number is dropped; only whether a ScriptFault comes out counts. Any other
        // exception passes on to the caller.
        IndexNamedButton::parse(name);
        return true;
    } catch (const ScriptFault&) {
        return false;
    }
}

// The tween belongs to object, while onUpdate names the method on ScriptRef that is given the
// running value.
void ExtensionMethods::ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                                   Ref<SceneObject> ScriptRef, const std::string& onUpdate) {
    tweenValue(object, linearFor(time).from(fromValue).to(toValue).onValue(onUpdate, ScriptRef));
}

void ExtensionMethods::ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                                   Ref<SceneObject> ScriptRef, const std::string& onUpdate,
                                   const std::string& onComplete) {
    tweenValue(object, withFinish(linearFor(time).from(fromValue).to(toValue).onValue(onUpdate, ScriptRef),
                                  finishOn(ScriptRef, onComplete)));
}

// Works from the present world position, so calls add up: two calls with (5, 0) shift the object
// by 10 in x. Its z is kept.
void ExtensionMethods::ObjectOffset(Ref<SceneObject> object, float x, float y) {
    object->setPosition(object->position() + Vec3(x, y, 0.0f));
}

void ExtensionMethods::FillValue(Ref<SceneObject> object, float value) { SetFill(std::move(object), value); }

void ExtensionMethods::PlayRewardParticle(Ref<SceneObject> object) {
    Ref<SceneObject> particle = object->game().findByName(kRewardParticle);
    // A missing particle object becomes a fault that names it, before anything is moved.
    if (!particle) throw ScriptFault(std::string("no shown object named \"") + kRewardParticle + "\"");
    // Moved before play, so the effect starts at the object's place. The object found by name is
    // shared between calls, and a later reward moves it again.
    particle->setPosition(object->position());
    partOf<EffectEmitter>(particle, "EffectEmitter").play();
}

// The value is stored as given, with no clamping here.
void ExtensionMethods::SetFill(Ref<SceneObject> object, float value) {
    partOf<UiPicture>(object, "UiPicture").fillAmount = value;
}

float ExtensionMethods::GetFill(Ref<SceneObject> object) { return partOf<UiPicture>(object, "UiPicture").fillAmount; }

Rgba ExtensionMethods::GetColor(Ref<SceneObject> object) { return partOf<UiPicture>(object, "UiPicture").colour; }

}  // namespace careday
