#pragma once
// What the tests' waits look at: a slide, growth or pose that has ended, a
// scene sequence that has run out.
#include <string_view>

#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Nothing tweens the object any more.
inline bool still(TestWorld& w, const Ref<SceneObject>& object) {
    const Tweener* tweens = w.game().findSystem<Tweener>();
    return !tweens || tweens->tweenCount(object) == 0;
}

// No copy of the script's sequence of that name runs any more.
inline bool over(TestWorld& w, const ObjectScript& script, std::string_view sequence) {
    const Scheduler* scheduler = w.game().findSystem<Scheduler>();
    return !scheduler || scheduler->running(script, sequence) == 0;
}

}  // namespace careday::test
