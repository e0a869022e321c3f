#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/time/Sequence.h"

namespace careday {

// The hoof care of "Level2": one fixed chain on the pony's hoof. The old nails,
// the old shoe, the dust and the stones are picked and thrown into the bin
// (one stage machine driven by the bin), the germs are rubbed away, the hoof
// is filed, the new shoe goes on and its six nails are set and hammered in,
// and at the end the child picks a design for the new shoe. The salon
// manager of the same scene runs the wash and the mask beside it and opens
// the door interlude after its second towel. The tools' Level2Drag reaches
// the handlers through `instance`.
//
// Picker state lives in tags: a picker tagged "sp" is empty, one tagged
// "done" carries an item, shown by its first child with the item's picture.
class Level2Manager : public ObjectScript {
public:
    // The current hoof care, set at creation and never cleared: after a scene
    // load it tests absent.
    static Ref<Level2Manager> instance;

    // Fields in the order the scene data knows them.
    int limit = 3;  // binned items that complete the current stage
    Ref<SceneObject> door;
    Ref<SceneObject> clock;
    Ref<SceneObject> PooParent;  // poo pieces (tag "Player"), hidden until the interlude ends
    Ref<SceneObject> PooTool;    // the poo picker
    Ref<SceneObject> Poohand;    // hint at the poo
    Ref<EffectEmitter> HitEffect;
    Ref<EffectEmitter> FullScreenEffect;
    int counter = 0;  // items binned in this stage, then nails placed, then nails hammered
    Rgba cl;          // the germ fade's working colour
    int DustCounter = 0;  // germs rubbed away
    Ref<SceneObject> RubbingTool;
    Ref<SceneObject> RubbingDustParent;  // the germs (tag "germs")
    Ref<SceneObject> nailparent;         // the old hoof nails (tag "Player")
    int workingCounter = 0;              // the bin stage
    Ref<SceneObject> FootParent;         // the hoof group
    Ref<SceneObject> NailPlucker;
    Ref<SceneObject> ironHand;  // hint at the old shoe
    Ref<SceneObject> ironPart;  // the old shoe, itself dragged to the bin
    Ref<SceneObject> DustParent;
    Ref<SceneObject> DustPicker;
    Ref<SceneObject> StoneParent;
    Ref<SceneObject> StonePicker;
    Ref<SceneObject> ScratchTool;      // the file
    Ref<SceneObject> ScratchCollider;  // the hoof's work area, hidden until the germs are gone
    Ref<SceneObject> NewIron;          // the new shoe
    Ref<SceneObject> NailPlate;        // tray of the six new nails (tag "dummy")
    Ref<SceneObject> Hammer;
    std::vector<Ref<SceneObject>> PlateNailss;  // the new nails in hammering order; child 0 marks the waiting one
    Picture Appliednail;                        // a hammered nail
    Ref<SceneObject> NailGrid;                  // the design buttons
    Ref<SceneObject> NailGridPos;               // where the grid comes to rest
    Ref<SceneObject> NailDone;
    Ref<SceneObject> DustBin;
    Ref<SceneObject> DecoPrefabe;  // the flying copy of a design
    Ref<SceneObject> NewNails;     // the design on the hoof

    static void describe(ClassBuilder<Level2Manager>& c);
    void onCreate() override;
    void onFirstFrame() override;

    // The hoof and the nail plucker come in; stage 1 begins.
    void StartGame();

    // Called by Level2Drag's overlap table with the tool (own object) and the
    // touched object.
    void PickPoo(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ScrachtToolCollder(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void NewIronCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void NailColliderr(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void HammerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // Every physics step while the rubber lies on a germ; reads only the germ.
    void DustCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // The door interlude, after the second towel in "Level2".
    void DoorCome();

    // Bound to buttons in the scene data.
    void ChangeNail();
    void NailDoneClick();
    void DoneClick();

    Sequence AfterPoo();
    Sequence ScrachWait();
    Sequence hammerWait(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // One row of the bin's stage machine: what completing the stage does and
    // the stage and limit that follow.
    struct BinStage {
        void (Level2Manager::*onComplete)();
        int nextStage;
        int nextLimit;
    };
    static const std::array<BinStage, 5> kBinStages;

    // Parent-relative slots of the new nails on the work area, in arrival order.
    static const std::array<Vec3, 6> kNailSlots;

private:
    void pooDone();
    void oldNailsDone();
    void oldShoeDone();
    void dustDone();
    void stonesDone();
    void germsDone();
};

}  // namespace careday
