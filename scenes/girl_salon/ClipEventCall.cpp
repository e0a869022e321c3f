/*
 * Registers Call under its name and, each time it runs, invokes the bound calls with the running
 * game.
 */
#include "scenes/girl_salon/ClipEventCall.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"

namespace careday {

void ClipEventCall::describe(ClassBuilder<ClipEventCall>& c) {
    c.field("calls", &ClipEventCall::calls).method("Call", &ClipEventCall::Call);
}
CAREDAY_REGISTER(ClipEventCall);

void ClipEventCall::Call() { calls.invoke(game()); }

}  // namespace careday
