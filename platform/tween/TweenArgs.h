#pragma once
#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"
#include "platform/tween/EaseKind.h"
#include "platform/tween/LoopKind.h"

namespace careday {

// A script's own method that takes each frame's value of a value tween,
// called straight on that script (no lookup by name). It holds the script's
// checked handle: once the script has left play there is nobody to call.
class ValueReceiver {
public:
    ValueReceiver() = default;
    template <class C>
        requires std::derived_from<C, Part>
    ValueReceiver(C& owner, void (C::*method)(float))
        : owner_(&owner, owner.lifetime().token()),
          kind_(&owner.kindName()),
          method_(std::make_shared<const Member<C>>(method)) {}

    bool empty() const { return !method_; }
    // The owner is still in play.
    bool present() const { return method_ && owner_.present() && !owner_->removed(); }
    Part* owner() const { return present() ? owner_.tryGet() : nullptr; }
    // Calls the method on the owner; the owner must be present.
    void call(float value) const { method_->invoke(owner_.get(), value); }
    // For debug lines: the owner's kind, read while it was alive.
    const std::string& kindName() const {
        static const std::string none = "nobody";
        return kind_ ? *kind_ : none;
    }

    // The same script (by identity, also once gone) and the same method.
    bool operator==(const ValueReceiver& o) const {
        if (!owner_.sameTarget(o.owner_)) return false;
        if (!method_ || !o.method_) return method_ == o.method_;
        return method_->same(*o.method_);
    }

private:
    struct Method {
        virtual ~Method() = default;
        virtual void invoke(Part& owner, float value) const = 0;
        virtual bool same(const Method& other) const = 0;
    };
    template <class C>
    struct Member final : Method {
        explicit Member(void (C::*m)(float)) : method(m) {}
        void invoke(Part& owner, float value) const override { (static_cast<C&>(owner).*method)(value); }
        bool same(const Method& other) const override {
            const auto* m = dynamic_cast<const Member*>(&other);
            return m && m->method == method;
        }
        void (C::*method)(float);
    };

    Ref<Part> owner_;
    const std::string* kind_ = nullptr;  // registered kind names live as long as the program
    std::shared_ptr<const Method> method_;
};

// The settings of one tween, built with chained setters:
//   TweenArgs().target(Vec3(0, -70, 0)).time(0.5f).ease(EaseKind::linear).local()
// Anything not set keeps its default: time 1 s, no delay, easeOutExpo, no
// loop, world space.
//
// The vector a tween works on is its target (move, scale, rotate) or its
// amount (wobbles and jitters). axisX/axisY/axisZ set single axes of that
// vector; axes given neither way are left alone by the tween.
class TweenArgs {
public:
    static constexpr float kDefaultTime = 1.0f;
    static constexpr EaseKind kDefaultEase = EaseKind::easeOutExpo;

    TweenArgs& target(const Vec3& v) {
        target_ = v;
        return *this;
    }
    const std::optional<Vec3>& target() const { return target_; }

    TweenArgs& axisX(float v) { return axis(0, v); }
    TweenArgs& axisY(float v) { return axis(1, v); }
    TweenArgs& axisZ(float v) { return axis(2, v); }
    // Axis 0..2; faults outside.
    TweenArgs& axis(int index, float v) {
        axes_.at(checkedAxis(index)) = v;
        return *this;
    }
    const std::optional<float>& axis(int index) const { return axes_.at(checkedAxis(index)); }

    // How far a wobble swings or a jitter shakes, per axis.
    TweenArgs& amount(const Vec3& v) {
        amount_ = v;
        return *this;
    }
    const std::optional<Vec3>& amount() const { return amount_; }

    TweenArgs& time(float seconds) {
        time_ = seconds;
        return *this;
    }
    float time() const { return time_; }

    TweenArgs& delay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    float delay() const { return delay_; }

    TweenArgs& ease(EaseKind kind) {
        ease_ = kind;
        return *this;
    }
    EaseKind ease() const { return ease_; }

    TweenArgs& loop(LoopKind kind) {
        loop_ = kind;
        return *this;
    }
    LoopKind loop() const { return loop_; }

    // Parent-relative position and rotation instead of world ones. Scale is
    // always local.
    TweenArgs& local(bool on = true) {
        local_ = on;
        return *this;
    }
    bool local() const { return local_; }

    // The range of a value tween.
    TweenArgs& from(float v) {
        from_ = v;
        return *this;
    }
    float from() const { return from_; }
    TweenArgs& to(float v) {
        to_ = v;
        return *this;
    }
    float to() const { return to_; }

    // The method (one number argument) that gets each frame's value of a value
    // tween, called by name on the scripts of onValueTarget (by default the
    // tween's own object). Scene data binds receivers this way.
    TweenArgs& onValue(std::string method) {
        onValue_ = std::move(method);
        valueReceiver_ = {};
        return *this;
    }
    TweenArgs& onValue(std::string method, Ref<SceneObject> receiver) {
        onValue(std::move(method));
        onValueTarget_ = std::move(receiver);
        return *this;
    }
    // The same from code: onValue(this, &C::method) calls that script's method
    // itself, switched on or not, until the script leaves play.
    template <class C>
        requires std::derived_from<C, Part>
    TweenArgs& onValue(std::type_identity_t<C>* owner, void (C::*method)(float)) {
        if (!owner || !method) throw ScriptFault("onValue without a script or a method");
        valueReceiver_ = ValueReceiver(*owner, method);
        onValue_.clear();
        onValueTarget_ = {};
        return *this;
    }
    const ValueReceiver& valueReceiver() const { return valueReceiver_; }
    const std::string& onValue() const { return onValue_; }
    TweenArgs& onValueTarget(Ref<SceneObject> receiver) {
        onValueTarget_ = std::move(receiver);
        return *this;
    }
    const Ref<SceneObject>& onValueTarget() const { return onValueTarget_; }

    // The method called by name on the scripts of the receiver once the tween
    // has reached its end (never for a looping tween, nor one stopped or
    // replaced), with an optional argument.
    TweenArgs& onFinish(std::string method, Ref<SceneObject> receiver, CallArg arg = {}) {
        onFinish_ = std::move(method);
        onFinishTarget_ = std::move(receiver);
        onFinishArg_ = std::move(arg);
        return *this;
    }
    const std::string& onFinish() const { return onFinish_; }
    const Ref<SceneObject>& onFinishTarget() const { return onFinishTarget_; }
    const CallArg& onFinishArg() const { return onFinishArg_; }

    // Every setting, compared exactly (the rule that drops an equal new tween):
    // receivers by identity, so two gone receivers are not the same one.
    bool operator==(const TweenArgs& o) const {
        return target_ == o.target_ && axes_ == o.axes_ && amount_ == o.amount_ && time_ == o.time_ &&
               delay_ == o.delay_ && ease_ == o.ease_ && loop_ == o.loop_ && local_ == o.local_ && from_ == o.from_ &&
               to_ == o.to_ && onValue_ == o.onValue_ && onValueTarget_.sameTarget(o.onValueTarget_) &&
               valueReceiver_ == o.valueReceiver_ && onFinish_ == o.onFinish_ &&
               onFinishTarget_.sameTarget(o.onFinishTarget_) && sameArg(onFinishArg_, o.onFinishArg_);
    }

private:
    static bool sameArg(const CallArg& a, const CallArg& b) {
        if (const auto* r = std::get_if<Ref<SceneObject>>(&a)) {
            const auto* s = std::get_if<Ref<SceneObject>>(&b);
            return s && r->sameTarget(*s);
        }
        if (const auto* r = std::get_if<Ref<Part>>(&a)) {
            const auto* s = std::get_if<Ref<Part>>(&b);
            return s && r->sameTarget(*s);
        }
        return a == b;
    }
    static std::size_t checkedAxis(int index) {
        if (index < 0 || index > 2) throw ScriptFault("tween axis " + std::to_string(index) + " is not 0, 1 or 2");
        return static_cast<std::size_t>(index);
    }

    std::optional<Vec3> target_;
    std::array<std::optional<float>, 3> axes_;
    std::optional<Vec3> amount_;
    float time_ = kDefaultTime;
    float delay_ = 0.0f;
    EaseKind ease_ = kDefaultEase;
    LoopKind loop_ = LoopKind::none;
    bool local_ = false;
    float from_ = 0.0f;
    float to_ = 0.0f;
    std::string onValue_;
    Ref<SceneObject> onValueTarget_;
    ValueReceiver valueReceiver_;
    std::string onFinish_;
    Ref<SceneObject> onFinishTarget_;
    CallArg onFinishArg_;
};

}  // namespace careday
