#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Part.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

class Game;

// A node of the scene tree. Children are kept in order (UI draws in child
// order). Placement is stored parent-relative: position, Euler degrees, scale.
class SceneObject {
public:
    SceneObject(Game& game, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Game& game() const { return *game_; }
    Ref<SceneObject> ref() { return Ref<SceneObject>(this, lifetime_.token()); }
    Lifetime& lifetime() { return lifetime_; }
    const Lifetime& lifetime() const { return lifetime_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Own flag; shown() also asks every ancestor.
    bool shownSelf() const { return shownSelf_; }
    bool shown() const { return shownInTree_; }
    void setShown(bool shown);

    bool removed() const { return removed_; }
    bool isTemplate() const { return template_; }
    // Made in the game, not a template, not yet removed.
    bool inPlay() const { return !removed_ && !template_; }
    bool kept() const { return kept_; }

    // Tree. childAt faults outside 0..childTotal-1.
    Ref<SceneObject> parent() const;
    int childTotal() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> childAt(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront();
    // Keeps the world placement; an absent parent means the top level.
    void setParent(Ref<SceneObject> parent, bool keepWorldPlacement = true);
    void detach() { setParent({}, true); }
    bool isDescendantOf(const SceneObject& ancestor) const;
    // First child (depth first) with that name, or absent.
    Ref<SceneObject> findChild(const std::string& name) const;

    // Placement.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Vec3& localRotation() const { return localEuler_; }
    void setLocalRotation(const Vec3& euler) { localEuler_ = euler; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Vec3 rotation() const;  // world Euler degrees
    void setRotation(const Vec3& worldEuler);
    Vec3 worldScale() const;  // product of the scales up the tree

    // Point conversions; a zero scale component never yields NaN.
    Vec3 localToWorld(const Vec3& local) const;  // a point in this object's space
    Vec3 worldToLocal(const Vec3& world) const;
    Vec3 parentToWorld(const Vec3& p) const;  // a point in the parent's space
    Vec3 worldToParent(const Vec3& world) const;

    // Attachments.
    template <class T>
    Ref<T> find() const {
        for (const auto& p : parts_)
            if (!p->removed())
                if (T* t = dynamic_cast<T*>(p.get())) return Ref<T>(t, t->lifetime().token());
        return {};
    }
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> out;
        for (const auto& p : parts_)
            if (!p->removed())
                if (T* t = dynamic_cast<T*>(p.get())) out.emplace_back(t, t->lifetime().token());
        return out;
    }
    // First part of that kind here or in a descendant (depth first).
    template <class T>
    Ref<T> findInChildren() const {
        if (auto r = find<T>()) return r;
        for (auto* c : children_)
            if (!c->removed())
                if (auto r = c->findInChildren<T>()) return r;
        return {};
    }
    Ref<Part> findByKind(const std::string& kindName) const;
    const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }

    // Adds a part of a registered kind; a script added to an object in play
    // gets onCreate (and onSwitchOn when active) at once.
    template <class T>
    T& add() {
        auto p = std::make_unique<T>();
        T& ref = *p;
        attach(std::move(p));
        return ref;
    }
    Part& attach(std::unique_ptr<Part> part);
    // A removed script ends its sequences and named calls; its tweens stay.
    void removePart(Part& part);

    // Depth-first walk of this object and its descendants.
    template <class F>
    void walk(F&& f) {
        f(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->walk(f);
    }

    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class Game;

    Vec3 applyLocal(const Vec3& p) const;    // this object's TRS applied to p
    Vec3 unapplyLocal(const Vec3& p) const;  // its inverse (zero scale safe)
    bool rotationChainIsZOnly() const;
    void refreshShownTree();  // after a change of the own flag or of the parent

    Game* game_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool shownSelf_ = true;
    bool shownInTree_ = true;  // the own flag and every ancestor's
    bool removed_ = false;
    bool template_ = false;
    bool kept_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{0.0f};
    Vec3 localEuler_{0.0f};
    Vec3 localScale_{1.0f};
    std::vector<std::unique_ptr<Part>> parts_;
    std::uint64_t creationIndex_ = 0;
    Lifetime lifetime_;
};

}  // namespace careday
