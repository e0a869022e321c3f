#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"

namespace careday {

class SceneObject;

// Fades a group of UI widgets (its object and everything below it) and
// decides whether they can be used: alpha multiplies how they are drawn,
// interactable lets their buttons click, catchesPresses lets them take presses
// at all. Groups nest: a widget obeys every switched-on group on its object
// and its ancestors, up to and including the first one that ignores the
// groups enclosing it.
class UiGroup : public Part {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool catchesPresses = true;
    bool ignoresEnclosingGroups = false;

    static void describe(ClassBuilder<UiGroup>& c);
};

// What the groups above a widget (its own object's included) add up to.
struct UiGroupEffect {
    float alpha = 1.0f;         // the product of the groups' alphas
    bool interactable = true;   // every group interactable
    bool catchesPresses = true; // every group catches presses
};
UiGroupEffect uiGroupEffect(const SceneObject& object);

}  // namespace careday
