#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiWidgets.h"

namespace careday::HoldToRun {

// The press-and-hold machines (the salon's steamer and colour machine, the
// feeding scene's milk machine) tick alike while held. Each script keeps its
// own tick sequence around tick():
//
//     if (!isMachine) co_return;
//     do {
//         co_await wait(HoldToRun::kTickWait);
//         if (HoldToRun::tick(machine, bar)) complete();  // whatever isMachine is by now
//     } while (isMachine);
//
// so a release lets the pending tick run once more, and a press during that
// wait starts a second sequence beside the first.

inline constexpr float kTickWait = 0.05f;  // game seconds between ticks
inline constexpr float kBarStep = 0.01f;   // bar gained per tick
// In single precision 95 steps of 0.01 stay just below this: the 96th tick completes.
inline constexpr float kCompleteAt = 0.95f;

// One tick: one vibration, the machine wobbles, the bar gains a step.
// True when the bar has reached kCompleteAt.
bool tick(Ref<SceneObject> machine, UiSlider& bar);

// The same, but the machine starts a wobble only once the last one has ended:
// wobbles started on every tick stack, and a long hold can leave the machine
// off its place or tilted where the last one began.
bool tickAtRest(Ref<SceneObject> machine, UiSlider& bar);

}  // namespace careday::HoldToRun
