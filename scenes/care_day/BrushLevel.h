#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// Tooth brushing ("BrushLevel"): paste onto the brush, brushing at the mouth,
// rinsing with a glass of water, drying six drops with a towel. Each step's
// end brings in or frees the next tool; no handler asks which step is on.
// The tools' drag script (SpaDrag) calls the handlers through `instance`.
class BrushLevel : public ObjectScript {
public:
    // The scene's manager, set at its first frame and never cleared.
    static Ref<BrushLevel> instance;

    // Fields in the order the scene data knows them.
    Ref<SceneObject> Brush;              // "brush"; child 0 is the paste on it
    Ref<SceneObject> past;               // "toothPast", the tube
    Ref<EffectEmitter> FullScreenEffect;
    Ref<EffectEmitter> HitEffect;        // on the brush when the paste is on, on each dried drop
    Ref<SceneObject> Towel;              // "Towel"
    std::vector<Ref<SceneObject>> Guggles;  // the gargle pictures, by the stored "CurrentKitty"
    Ref<SceneObject> waterSplash;        // the water on the pet: the drops tagged "sp"
    Ref<UiSlider> StatusSlider;          // brushing's bar and each drop's
    Ref<EffectEmitter> Bubbleparti;      // foam while the brush is at the mouth
    Ref<SceneObject> OpenMouth;
    Ref<SceneObject> Glass;              // "Glass"
    Ref<SceneObject> DoneButton;

    static void describe(ClassBuilder<BrushLevel>& c);

    void onFirstFrame() override;

    // Overlap handlers: the tool's object, the touched object.
    void TouchPaste(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void BrushCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TouchGlass(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // Bound in the scene data.
    void home();
    void Next();
    void back();

    Sequence FinisPast();
    Sequence FinisGlass();

private:
    void flourish();
    Ref<SceneObject> gargle();

    int TowelCounter = 0;  // drops dried so far
    Rgba cl;               // scratch colour of the drop being dried
};

}  // namespace careday
