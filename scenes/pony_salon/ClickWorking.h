#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The salon's steamer: it runs while the child holds its button. Every tick
// the device vibrates, the machine wobbles and the bar fills; a full bar
// sends the machine away and brings in the salon manager's done button.
class ClickWorking : public ObjectScript {
public:
    // Set when created.
    static Ref<ClickWorking> instance;
    static Ref<ClickWorking> Instance() { return instance; }

    bool isMachine = false;             // from the press until the release or the completion
    Ref<SceneObject> MachineHand;       // pointing hand, hidden while the machine runs
    Ref<SceneObject> steamParticles;    // shown while the machine runs
    Ref<UiSlider> SatusSlider;          // progress 0..1
    Ref<SceneObject> VibratingObject;   // wobbles, and drives away when done
    Ref<SceneObject> MachineButton;     // the hold button, hidden when done

    static void describe(ClassBuilder<ClickWorking>& c);

    void onCreate() override;

    // Bound to the press and the release of the machine's button.
    void StartMachine();
    void StopMachine();

    Sequence VibrateOn2();

private:
    void complete();
    int completions_ = 0;  // a sequence ends once a completion happened since its start
};

}  // namespace careday
