#pragma once
#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/ScriptFault.h"

namespace careday {

class Scheduler;
class SceneObject;
class SequenceHandle;
namespace detail {
struct SequenceLife;
}

// A timed routine owned by a script, written as a coroutine:
//
//     Sequence Level1Manager::AnimBottle(Ref<SceneObject> bottle) {
//         co_await wait(0.5f);
//         ...
//     }
//     startSequence(this, &Level1Manager::AnimBottle, bottle);
//
// Its first step runs inside startSequence; each co_await ends a step. It ends
// when its script's object is hidden or removed, or the script is removed (not
// when the script is switched off), and an ended Sequence never resumes.
//
// Rules the API enforces, because each one is a crash waiting for a scene load:
// - Sequences are member coroutines of the owning script, or free (or static)
//   coroutines. A lambda with captures cannot be started: its captures live in
//   the closure, not in the coroutine, and the closure is gone after the call.
// - Parameters are taken by value and kept for the whole run: no references,
//   pointers, views or reference wrappers (hold objects as Ref<T>). A value
//   that hides a reference inside (a std::function with captures) still gets
//   through: don't pass one.
// - Only the waits below can be awaited.
// - Ending a run from inside its own step (hiding its object, stopByName of
//   its own name) lets the step run to its end; the frame goes after it.
//
// In describe(), addSequence(c, "Name", &C::Name) lets startByName and
// scene-data bindings start it by name (platform/time/SequenceBinding.h).

enum class WaitKind : std::uint8_t { GameSeconds, RealSeconds, NextFrame, EndOfFrame };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0.0f;
};

// Ends at the first Timers stage whose game time reaches now + seconds (within 1e-6).
// Any number type, so that wait(0) means this and not POSIX wait(int*).
template <class T>
    requires std::is_arithmetic_v<T>
[[nodiscard]] Wait wait(T gameSeconds) {
    return {WaitKind::GameSeconds, static_cast<float>(gameSeconds)};
}
// The same in unscaled time: the speed factor does not touch it.
template <class T>
    requires std::is_arithmetic_v<T>
[[nodiscard]] Wait waitRealtime(T seconds) {
    return {WaitKind::RealSeconds, static_cast<float>(seconds)};
}
// Resumes in the Timers stage of the next frame.
[[nodiscard]] inline Wait waitFrame() { return {WaitKind::NextFrame, 0.0f}; }
// Resumes in the EndOfFrame stage of this frame (of the next one when asked
// there or in Draw).
[[nodiscard]] inline Wait waitEndOfFrame() { return {WaitKind::EndOfFrame, 0.0f}; }

class [[nodiscard]] Sequence {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        // Nothing runs until the scheduler takes it: the first step runs at the start.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys the frame once it sees it finished.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { fault_ = std::current_exception(); }

        struct Awaiter {
            promise_type* promise;
            Wait request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept { promise->request_ = request; }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(Wait request) noexcept { return {this, request}; }
        // A step never blocks on anything but a wait.
        template <class T>
        void await_transform(T&&) = delete;

    private:
        friend class Scheduler;
        friend class SequenceHandle;
        ObjectScript* owner_ = nullptr;
        SceneObject* object_ = nullptr;
        LifeTokenPtr ownerToken_;
        const std::string* kind_ = nullptr;   // the owner's kind, for fault lines
        const std::string* label_ = nullptr;  // the registered name, for fault lines
        const std::string* name_ = nullptr;   // set when started by name
        Wait request_{};
        bool running_ = false;  // inside a step: an end waits for the step's end
        bool ended_ = false;
        std::exception_ptr fault_;
        // Handles watch this; it goes with the frame.
        std::shared_ptr<detail::SequenceLife> life_;
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle h) noexcept : handle_(h) {}
    Handle release() noexcept { return std::exchange(handle_, {}); }
    Handle handle_;
};

namespace detail {
// What a handle reaches of a started sequence while its frame lives.
struct SequenceLife {
    Sequence::promise_type* promise = nullptr;
    Scheduler* scheduler = nullptr;
};
}  // namespace detail

// A weak handle to one started sequence, from startSequence. It never keeps
// the sequence alive: it may be kept and asked after the sequence finished,
// faulted or was ended, after its script or object left play, or after the
// game itself is gone. An empty handle is done.
class SequenceHandle {
public:
    SequenceHandle() = default;
    // Finished, faulted, ended, or never started (refused).
    bool done() const;
    // Ends it as stopByName would: at once, or, asked from inside its own
    // step, at the end of that step. Nothing once done.
    void stop() const;

private:
    friend class Scheduler;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceLife> life) : life_(std::move(life)) {}
    std::weak_ptr<detail::SequenceLife> life_;
};

namespace detail {

template <class T>
struct IsView : std::false_type {};
template <class C, class Tr>
struct IsView<std::basic_string_view<C, Tr>> : std::true_type {};
template <class T, std::size_t N>
struct IsView<std::span<T, N>> : std::true_type {};
template <class T>
struct IsView<std::reference_wrapper<T>> : std::true_type {};

// A parameter the coroutine frame can keep for the whole run.
template <class T>
inline constexpr bool kKeepableParameter =
    !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_member_pointer_v<T> && !IsView<T>::value;

// The names classes register their sequences under, found again by the
// function, so that a plain start still names its sequence in fault lines.
// A deque keeps the names where they are while more are added.
template <class Fn>
struct SequenceNames {
    static std::deque<std::pair<Fn, std::string>>& table() {
        static std::deque<std::pair<Fn, std::string>> names;
        return names;
    }
    static const std::string* add(Fn fn, const std::string& name) {
        for (auto& [f, n] : table())
            if (f == fn && n == name) return &n;
        table().emplace_back(fn, name);
        return &table().back().second;
    }
    static const std::string* find(Fn fn) {
        for (auto& [f, n] : table())
            if (f == fn) return &n;
        return nullptr;
    }
};

// Takes the sequence and runs its first step (Scheduler.cpp). byName: it can
// be ended by stopByName(label).
SequenceHandle launchSequence(ObjectScript& owner, Sequence sequence, const std::string* label, bool byName);

}  // namespace detail

// Starts a member coroutine of the calling script: startSequence(this, &C::Name, args...).
// The handle may be dropped; a refused start gives one that is done.
template <class C, class... P, class... A>
    requires std::derived_from<C, ObjectScript> && (detail::kKeepableParameter<P> && ...) &&
             std::is_invocable_v<Sequence (C::*)(P...), C*, A...>
SequenceHandle startSequence(std::type_identity_t<C>* owner, Sequence (C::*fn)(P...), A&&... args) {
    if (!owner) throw ScriptFault("startSequence without a script");
    return detail::launchSequence(*owner, (owner->*fn)(std::forward<A>(args)...),
                                  detail::SequenceNames<Sequence (C::*)(P...)>::find(fn), false);
}

// Starts a free (or static, or captureless lambda) coroutine owned by the script.
template <class... P, class... A>
    requires(detail::kKeepableParameter<P> && ...) && std::is_invocable_v<Sequence (*)(P...), A...>
SequenceHandle startSequence(ObjectScript* owner, Sequence (*fn)(P...), A&&... args) {
    if (!owner || !fn) throw ScriptFault("startSequence without a script or a routine");
    return detail::launchSequence(*owner, fn(std::forward<A>(args)...), nullptr, false);
}

}  // namespace careday
