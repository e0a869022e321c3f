#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/time/Sequence.h"

namespace careday {

// The hand spa of "Level2C". The salon manager washes the hands and puts the
// mask on; then the child lays six wax strips from the tray onto the hands,
// where each snaps into the next free slot; once all six are on, every tap on
// a strip peels it off; after the sixth peel the decoration buttons come in:
// tattoos, bracelets and nail colours. The strips' drag script reaches it
// through `instance`.
class Level2C : public ObjectScript {
public:
    // The hand spa's manager, set at creation and never cleared.
    static Ref<Level2C> instance;

    // Fields in the order the scene data knows them.
    int counter = 0;  // strips on the hand while placing; strips peeled afterwards
    Ref<SceneObject> NailPlate;  // the strip tray
    bool applied = false;        // all six strips are on the hand: a press peels
    Ref<SceneObject> maskLayer;  // what the wax takes away
    std::vector<Ref<SceneObject>> PlateNailss;  // the six strips
    std::vector<Ref<SceneObject>> decogrids;    // the decoration panels
    Ref<SceneObject> RightPos;                  // where the chosen panel rests
    Ref<SceneObject> decoButons;                // the panel buttons, "0", "1", ...
    Ref<EffectEmitter> hitEffect;
    Ref<PictureView> TattoImage;    // its first child shows the same tattoo on the other hand
    Ref<PictureView> BracletImage;  // its first child shows the same bracelet on the other hand
    std::vector<Ref<PictureView>> NailImage;

    static void describe(ClassBuilder<Level2C>& c);

    void onCreate() override;

    // A wax strip (obj) touched the hand's drop zone (collision).
    void handCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // The peel of one strip.
    Sequence Remove(Ref<SceneObject> obj);
    // Starts the peel; for scene-data bindings.
    void RemoveStrip(Ref<SceneObject> obj);

    // Bound to the decoration buttons; each reads the pressed button.
    void showGrid();
    void ChangeTatto();
    void ChangeBracelet();
    void ChangeNail();

    // Where the strips snap to, in order of arrival, relative to the drop zone.
    static const std::array<Vec3, 6> kSlots;

private:
    // The pressed decoration button goes onto both hands.
    void wearOnBothHands(const Ref<PictureView>& image);
    void burstAt(const SceneObject& where);
};

}  // namespace careday
