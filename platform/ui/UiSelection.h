#pragma once
#include "platform/core/Game.h"

namespace careday {

// The UI widget pressed last: set to the pressed button's object (or the
// pressed widget's) before any of its handlers run, kept until the next UI
// press.
class UiSelection : public GameSystem {
public:
    explicit UiSelection(Game&) {}
    Ref<SceneObject> pressed;
};

}  // namespace careday
