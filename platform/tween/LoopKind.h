#pragma once
#include <string>

#include "platform/core/Reflection.h"

namespace careday {

struct DataValue;

// What a tween does when it reaches its end, by the number the scene data
// stores.
enum class LoopKind : int {
    none = 0,      // stop on the target
    loop = 1,      // restart from the start value
    pingPong = 2,  // run back to the start, then forth again
};

inline constexpr int kLoopKindCount = 3;

// A stored loop number; any other number counts as none.
constexpr LoopKind loopFromNumber(int n) {
    return n >= 0 && n < kLoopKindCount ? static_cast<LoopKind>(n) : LoopKind::none;
}

// Script fields of this kind load a number out of range as none.
template <>
struct FieldCodec<LoopKind> {
    static void load(LoopKind& v, const DataValue& data, LoadContext& ctx, const std::string& where);
    static void copy(LoopKind& d, const LoopKind& s, const RemapContext&) { d = s; }
};

}  // namespace careday
