#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Game.h"
#include "platform/tween/Tweener.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

constexpr int kSecond = 60;  // frames of 1/60 s

// A child of the object by its path of names ("CategoryPanel/3").
inline Ref<SceneObject> childByPath(SceneObject& root, const std::string& path) {
    Ref<SceneObject> at = root.ref();
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        at = at->findChild(path.substr(from, to - from));
        if (!at) throw ScriptFault("no " + path + " under " + root.name());
        from = to + 1;
    }
    return at;
}

// Taps the UI widget at the middle of the object's rectangle.
inline void tapWidget(PointerDriver& pointer, const Ref<SceneObject>& target) {
    pointer.tap(Vec2(target->position()));
}

inline bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance) return false;
    return true;
}

inline bool tweening(Game& game, const Ref<SceneObject>& object) {
    return game.system<Tweener>().tweenCount(object) > 0;
}

}  // namespace careday::test
