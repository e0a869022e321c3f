#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"

namespace careday {

// A generic way out of a scene of our own: a button's click bound to
// LoadScene with the scene's name.
class SceneLoadButton : public ObjectScript {
public:
    static void describe(ClassBuilder<SceneLoadButton>& c);

    void LoadScene(std::string name);
};

}  // namespace careday
