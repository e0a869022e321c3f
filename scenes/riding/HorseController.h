#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The riding game of "Riding": drives the horse cart forward and back on its
// physics body, stops it, and makes it jump by the button or the space key;
// shows the background chosen in the playground ("Mode").
class HorseController : public ObjectScript {
public:
    // Fields in the order the scene data knows them.
    Ref<PhysicsBody> rb;  // the body of Player, taken at the first frame
    std::vector<Ref<SceneObject>> BackGrounds;
    // Read by nothing.
    Ref<UiLabel> CoinsText;
    int tempInt = 0;
    Ref<SceneObject> CoinPrefabe;
    Ref<SceneObject> CoinBar;
    Ref<SceneObject> temp;
    int coinsCounter = 0;

    Ref<MotionMachine> anim;  // the horse's run, on while moving
    Ref<SceneObject> horse;   // its ScaleHelper2 and its child 0's RotateHelper run while moving
    Ref<SceneObject> Player;  // the cart
    float speed = 0.0f;       // along the cart's own right: 10 forward, -10 back
    bool isRunning = false;
    std::vector<Ref<SceneObject>> Tyres;  // each with a Rotate
    Ref<SoundSource> horseSound;
    Ref<UiButton> JumpButton;
    Ref<SoundSource> jumpSound;

    static void describe(ClassBuilder<HorseController>& c);
    void onFirstFrame() override;
    void onFrame() override;

    void Run();
    void Back();
    void StopHorse();
    void Jump();

    void SelectMode();
    void PlayLevel();
    void home();
    void replay();

    Sequence ReEnableJump();

private:
    void moving(bool on);
};

}  // namespace careday
