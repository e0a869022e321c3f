#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// The bath's generic scene buttons, beside its manager.
class SpaManager : public ObjectScript {
public:
    // Set when it is created; read by no behaviour.
    static Ref<SpaManager> instance;

    static void describe(ClassBuilder<SpaManager>& c);

    void onCreate() override;

    // The scene named by the button's binding.
    void PreveLevel(std::string LevelName);
    void LoadLevel(std::string LevelName);
    void Home();
};

}  // namespace careday
