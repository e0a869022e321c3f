#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

// One pony card of the chooser. Inside the middle band of the view it grows,
// lights up and takes presses; outside it shrinks, greys and lets them pass.
// The card's first child holds the two picture groups it tints: child 0 (with
// its children) and child 0 of child 1 (with two levels below it).
class SelectionItem : public ObjectScript {
public:
    static void describe(ClassBuilder<SelectionItem>& c);

    void onFrame() override;

private:
    Rgba cl;  // read by no behaviour
};

}  // namespace careday
