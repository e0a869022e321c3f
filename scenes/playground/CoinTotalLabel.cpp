/*
 * Registers a label script that on its first frame replaces the label's text with the number
 * stored under key, and does not follow later changes.
 */
#include "scenes/playground/CoinTotalLabel.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

void CoinTotalLabel::describe(ClassBuilder<CoinTotalLabel>& c) { c.field("key", &CoinTotalLabel::key); }
CAREDAY_REGISTER(CoinTotalLabel);

void CoinTotalLabel::onFirstFrame() {
    object().find<UiLabel>()->text = std::to_string(game().settings().readInt(key));
}

}  // namespace careday
