/*
 * Finds parts that must exist, checks slot counts and builds tween arguments; a missing part or
 * too few slots raises a ScriptFault. A Finish goes from noFinish or finishOn into withFinish,
 * which decides whether the tween gets a callback.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScriptFault.h"
#include "platform/tween/EaseKind.h"
#include "platform/tween/TweenArgs.h"

// What the extension methods' files share; no script includes this.
namespace careday::extension_helpers {

// T alone picks the part; kind is only the wording of the fault.
template <class T>
T& partOf(const Ref<SceneObject>& object, const char* kind) {
    auto part = object->find<T>();
    if (!part) throw ScriptFault("\"" + object->name() + "\" has no " + kind);
    return part.get();
}

inline void needSlots(std::size_t have, std::size_t need, const char* what) {
    if (have < need)
        throw ScriptFault(std::string(what) + " needs " + std::to_string(need) + " slots, has " +
                          std::to_string(have));
}

// Who hears the end of a tween, if anyone.
struct Finish {
    Ref<SceneObject> receiver;
    std::string method;
    CallArg arg;
};
inline Finish noFinish() { return {}; }
inline Finish finishOn(Ref<SceneObject> receiver, const std::string& method) { return {std::move(receiver), method, {}}; }
inline Finish finishOn(Ref<SceneObject> receiver, const std::string& method, int paramInt) {
    // The int travels as a double, which holds every 32-bit int exactly.
    return {std::move(receiver), method, CallArg(static_cast<double>(paramInt))};
}

inline TweenArgs withFinish(TweenArgs args, const Finish& finish) {
    // The method name decides: with an empty one the receiver and argument are dropped.
    if (!finish.method.empty()) args.onFinish(finish.method, finish.receiver, finish.arg);
    return args;
}

inline TweenArgs linearFor(float time) { return TweenArgs().time(time).ease(EaseKind::linear); }

}  // namespace careday::extension_helpers
