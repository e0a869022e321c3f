#pragma once
#include "platform/core/Reflection.h"

namespace careday {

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
    static void load(LoopKind& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        int n = static_cast<int>(v);
        FieldCodec<int>::load(n, j, ctx, where);
        v = loopFromNumber(n);
    }
    static void copy(LoopKind& d, const LoopKind& s, const RemapContext&) { d = s; }
};

}  // namespace careday
