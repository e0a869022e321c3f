/*
 * Keeps the scene tree, the placement of its objects and the parts attached to them. Placement is
 * stored relative to the parent and world values are computed on demand by walking up parent_, so
 * moving a parent moves its descendants with nothing to update. Visibility is cached instead:
 * shownInTree_ has to be refreshed down the tree after a change of the own flag or of the parent.
 * Objects without a parent sit in one of two Game lists, one for templates and one for the rest.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"

namespace careday {

namespace {

bool isZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Euler degrees applied z first, then x, then y.
glm::quat quatFromEuler(const Vec3& e) {
    const Vec3 r = glm::radians(e);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, so this keeps the result below
    // 360. Ordinary cases: 370 gives 10 and -90 gives 270.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 eulerFromQuat(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    // The Y, X, Z extraction matches the order in which quatFromEuler multiplies; another order
    // would give angles that no longer rebuild the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return Vec3(wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z)));
}

// A zero scale gives 0 instead of infinity, which would turn into NaN once multiplied by 0.
float safeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }

}  // namespace

SceneObject::SceneObject(Game& game, std::string name) : game_(&game), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::refreshShownTree() {
    const bool now = shownSelf_ && (!parent_ || parent_->shownInTree_);
    // Relies on the parent's cached value, so a parent is updated before its children. When the
    // result is unchanged the walk stops: a child hidden by its own flag leaves its subtree
    // untouched while its parent is toggled.
    if (now == shownInTree_) return;
    shownInTree_ = now;
    for (auto* c : children_) c->refreshShownTree();
}

void SceneObject::setShown(bool shown) {
    if (shown == shownSelf_) return;
    const bool before = shownInTree_;
    shownSelf_ = shown;
    refreshShownTree();
    const bool after = shownInTree_;
    // Game hears only of a change in effective visibility. Showing an object under a hidden parent
    // just stores the flag.
    if (before != after && !removed_) game_->shownChanged(*this, after);
}

Ref<SceneObject> SceneObject::parent() const {
    return parent_ ? parent_->ref() : Ref<SceneObject>();
}

Ref<SceneObject> SceneObject::childAt(int index) const {
    if (index < 0 || index >= childTotal())
        throw ScriptFault("childAt(" + std::to_string(index) + ") of \"" + name_ + "\" with " +
                          std::to_string(childTotal()) + " children");
    return children_[static_cast<std::size_t>(index)]->ref();
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (template_ ? game_->templateRoots_ : game_->roots_);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : (template_ ? game_->templateRoots_ : game_->roots_);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, when size() is the last valid insert position: in a list of 4,
    // index 9 becomes 3 and puts the object last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list, so the object is drawn after its siblings.
void SceneObject::bringToFront() { setSiblingIndex(1 << 30); }

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Ref<SceneObject> SceneObject::findChild(const std::string& name) const {
    for (auto* c : children_) {
        // A removed child is skipped together with its subtree.
        if (c->removed_) continue;
        if (c->name_ == name) return c->ref();
        if (auto r = c->findChild(name)) return r;
    }
    return {};
}

void SceneObject::setParent(Ref<SceneObject> newParentRef, bool keepWorldPlacement) {
    SceneObject* newParent = newParentRef.tryGet();
    if (newParent == parent_) return;
    // A cycle would make the walks up parent_ endless.
    if (newParent && (newParent == this || newParent->isDescendantOf(*this)))
        throw ScriptFault("cannot parent \"" + name_ + "\" under its own child");
    const bool wasShown = shownInTree_;
    // World placement is read before parent_ changes, because these getters walk the current
    // chain.
    const Vec3 worldPos = position();
    const Vec3 worldRot = rotation();
    const Vec3 worldScl = worldScale();

    auto& oldList = parent_ ? parent_->children_ : (template_ ? game_->templateRoots_ : game_->roots_);
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        kept_ = false;
    } else {
        (template_ ? game_->templateRoots_ : game_->roots_).push_back(this);
    }
    refreshShownTree();

    if (keepWorldPlacement) {
        const Vec3 parentScale = parent_ ? parent_->worldScale() : Vec3(1.0f);
        // World scale 6 under a parent of world scale 2 becomes local 3. On an axis where the
        // parent's scale is 0, the local scale becomes 0.
        localScale_ = Vec3(worldScl.x * safeInverse(parentScale.x), worldScl.y * safeInverse(parentScale.y),
                           worldScl.z * safeInverse(parentScale.z));
        setRotation(worldRot);
        setPosition(worldPos);
    }
    const bool nowShown = shownInTree_;
    if (wasShown != nowShown && !removed_ && !template_) game_->shownChanged(*this, nowShown);
}

// Scales, then rotates, then moves; unapplyLocal undoes the steps in reverse. With scale 2, no
// rotation and position 10, point 3 becomes 16, and 16 goes back to 3.
Vec3 SceneObject::applyLocal(const Vec3& p) const {
    Vec3 v = p * localScale_;
    if (!isZero(localEuler_)) v = quatFromEuler(localEuler_) * v;
    return v + localPosition_;
}

Vec3 SceneObject::unapplyLocal(const Vec3& p) const {
    Vec3 v = p - localPosition_;
    if (!isZero(localEuler_)) v = glm::inverse(quatFromEuler(localEuler_)) * v;
    return Vec3(v.x * safeInverse(localScale_.x), v.y * safeInverse(localScale_.y), v.z * safeInverse(localScale_.z));
}

Vec3 SceneObject::parentToWorld(const Vec3& p) const {
    Vec3 v = p;
    for (const SceneObject* o = parent_; o; o = o->parent_) v = o->applyLocal(v);
    return v;
}

Vec3 SceneObject::worldToParent(const Vec3& world) const {
    // Undo the ancestors from the top down.
    return parent_ ? parent_->unapplyLocal(parent_->worldToParent(world)) : world;
}

Vec3 SceneObject::localToWorld(const Vec3& local) const { return parentToWorld(applyLocal(local)); }
Vec3 SceneObject::worldToLocal(const Vec3& world) const { return unapplyLocal(worldToParent(world)); }

Vec3 SceneObject::position() const { return parentToWorld(localPosition_); }
void SceneObject::setPosition(const Vec3& world) { localPosition_ = worldToParent(world); }

bool SceneObject::rotationChainIsZOnly() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->localEuler_.x != 0.0f || o->localEuler_.y != 0.0f) return false;
    return true;
}

Vec3 SceneObject::rotation() const {
    if (!parent_) return localEuler_;
    if (rotationChainIsZOnly()) {
        // Plain 2D turns add up; keep them exact.
        float z = localEuler_.z;
        bool anyParent = false;
        for (const SceneObject* o = parent_; o; o = o->parent_) {
            if (o->localEuler_.z != 0.0f) anyParent = true;
            z += o->localEuler_.z;
        }
        // Without a turned ancestor the stored angle comes back unwrapped, so 370 stays 370. A
        // child at 200 under a parent at 200 reads 40.
        return anyParent ? Vec3(0.0f, 0.0f, wrapDegrees(z)) : localEuler_;
    }
    glm::quat q = quatFromEuler(localEuler_);
    // Ancestors multiply from the left because their turns apply after those of the objects below
    // them.
    for (const SceneObject* o = parent_; o; o = o->parent_) q = quatFromEuler(o->localEuler_) * q;
    return eulerFromQuat(q);
}

void SceneObject::setRotation(const Vec3& worldEuler) {
    if (!parent_) {
        localEuler_ = worldEuler;
        return;
    }
    bool parentsZOnly = true, parentsZero = true;
    float parentZ = 0.0f;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o->localEuler_.x != 0.0f || o->localEuler_.y != 0.0f) parentsZOnly = false;
        if (!isZero(o->localEuler_)) parentsZero = false;
        parentZ += o->localEuler_.z;
    }
    if (parentsZero) {
        localEuler_ = worldEuler;
    } else if (parentsZOnly && worldEuler.x == 0.0f && worldEuler.y == 0.0f) {
        // Plain subtraction avoids quaternion rounding and is not wrapped: world 10 under parents
        // that add up to 30 stores -20.
        localEuler_ = Vec3(0.0f, 0.0f, worldEuler.z - parentZ);
    } else {
        glm::quat parentQ(1, 0, 0, 0);
        for (const SceneObject* o = parent_; o; o = o->parent_) parentQ = quatFromEuler(o->localEuler_) * parentQ;
        // Solves parentQ * local = world for the local rotation, hence the inverse on the left.
        localEuler_ = eulerFromQuat(glm::inverse(parentQ) * quatFromEuler(worldEuler));
    }
}

Vec3 SceneObject::worldScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and ignores rotations; setParent divides the same way when it keeps
    // the world scale.
    for (const SceneObject* o = parent_; o; o = o->parent_) s *= o->localScale_;
    return s;
}

Ref<Part> SceneObject::findByKind(const std::string& kindName) const {
    const TypeInfo* info = Registry::instance().find(kindName);
    for (const auto& p : parts_) {
        if (p->removed()) continue;
        // A registered name also matches parts of derived classes through isInstance; an
        // unregistered one is compared with the part's own kind name.
        if (info ? info->isInstance(*p) : p->kindName() == kindName) return Ref<Part>(p.get(), p->lifetime().token());
    }
    return {};
}

Part& SceneObject::attach(std::unique_ptr<Part> part) {
    Part& ref = *part;
    ref.object_ = this;
    // Kinds made directly (add<T>) find their registration by their type.
    if (!ref.type_) ref.type_ = Registry::instance().ofType(std::type_index(typeid(ref)));
    // Stored before Game is told, so a lookup on this object while attached() runs already finds
    // the new part.
    parts_.push_back(std::move(part));
    game_->attached(ref);
    return ref;
}

void SceneObject::removePart(Part& part) {
    // A part of another object, or one already removed, is ignored, so a repeated call does
    // nothing.
    if (part.object_ != this || part.removed_) return;
    game_->partRemoving(part);
}

}  // namespace careday
