#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/ScriptFault.h"

namespace careday {

// Shared by an object, part or script and every handle to it: once the thing
// leaves play the token dies and every handle tests absent, even while its
// memory waits for the end of the frame.
struct LifeToken {
    bool alive = true;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { token_->alive = false; }

    bool alive() const { return token_->alive; }
    void kill() { token_->alive = false; }
    const LifeTokenPtr& token() const { return token_; }

private:
    LifeTokenPtr token_;
};

// A checked handle. Absent when empty or when its target has left play;
// dereferencing an absent handle throws ScriptFault.
template <class T>
class Ref {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p, LifeTokenPtr token) : ptr_(p), token_(std::move(token)) {
        if (!ptr_) token_.reset();
    }
    // From a handle of a derived kind.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

    static Ref of(T* p) { return p ? Ref(p, p->lifetime().token()) : Ref(); }

    bool present() const { return ptr_ && token_ && token_->alive; }
    explicit operator bool() const { return present(); }

    T& get() const {
        if (!present()) throw ScriptFault(ptr_ ? "handle to a removed object" : "empty handle");
        return *ptr_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    // nullptr when absent.
    T* tryGet() const { return present() ? ptr_ : nullptr; }

    // Every absent handle, empty or left behind by its target, equals every
    // other and nullptr; present ones are equal when they hold the same target.
    bool operator==(const Ref& o) const {
        const bool here = present();
        if (here != o.present()) return false;
        return !here || ptr_ == o.ptr_;
    }
    bool operator!=(const Ref& o) const { return !(*this == o); }
    bool operator==(std::nullptr_t) const { return !present(); }
    // Identity: also tells apart absent handles of different former targets.
    bool sameTarget(const Ref& o) const { return ptr_ == o.ptr_ && (ptr_ == nullptr || token_ == o.token_); }

    T* rawUnchecked() const { return ptr_; }
    const LifeTokenPtr& token() const { return token_; }

    template <class U>
    Ref<U> as() const {
        U* p = present() ? dynamic_cast<U*>(ptr_) : nullptr;
        return p ? Ref<U>(p, token_) : Ref<U>();
    }

private:
    T* ptr_ = nullptr;
    LifeTokenPtr token_;
};

}  // namespace careday
