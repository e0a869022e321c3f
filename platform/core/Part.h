#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace careday {

class Game;
class SceneObject;
struct TypeInfo;

// An attachment of a scene object: a platform part (hit box, picture view,
// widget, sound source...) or a script. Each has its own on/off switch.
class Part {
public:
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    virtual ~Part() = default;

    SceneObject& object() const { return *object_; }
    Ref<SceneObject> objectRef() const;
    Game& game() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // The registered kind; every part made through the registry has one.
    const TypeInfo* type() const { return type_; }
    const std::string& kindName() const;

    bool removed() const { return removed_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    Lifetime& lifetime() { return lifetime_; }
    const Lifetime& lifetime() const { return lifetime_; }
    template <class T>
    Ref<T> refAs() {
        T* p = dynamic_cast<T*>(this);
        return p ? Ref<T>(p, lifetime_.token()) : Ref<T>();
    }

protected:
    // Platform parts react to their own life here.
    virtual void onAttached() {}
    virtual void onEnabledChanged(bool /*on*/) {}
    virtual void onShownChanged(bool /*shown*/) {}  // effective visibility of the object
    virtual void onRemoved() {}

private:
    friend class SceneObject;
    friend class Game;
    friend struct TypeInfo;

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
    std::uint64_t creationIndex_ = 0;
    Lifetime lifetime_;
};

}  // namespace careday
