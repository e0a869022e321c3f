#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// Answers the back key in every scene. One persistent copy, made by the scene
// data, survives every scene load; copies in later scenes remove themselves.
// Its object's first child is the exit question panel: the back key brings it
// into view, "No" moves it aside again (still shown), the other button quits.
// The panel starts where the scene data placed it.
class ExitPanel : public ObjectScript {
public:
    // The surviving copy (read and write); absent until the first copy's onCreate.
    static Ref<ExitPanel>& Instance() { return instance_; }

    static void describe(ClassBuilder<ExitPanel>& c);

    void onCreate() override;
    void onFrame() override;

    void No();
    void ExitApplication();

private:
    static inline Ref<ExitPanel> instance_;
};

}  // namespace careday
