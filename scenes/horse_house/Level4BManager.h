#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/Sequence.h"

namespace careday {

// The wood design of "Level4B", beside Level4Manager: the child traces the
// design on the wood panel with the chalk, then saws along it; the offcuts
// fall away one by one as the cut goes round, and at the end the panel leaves
// and the house-part list comes in. Chalk and saw work on the same cells: the
// chalk shows each cell's chalk line, the saw cuts it away.
class Level4BManager : public ObjectScript {
public:
    // The current wood design, set at creation and never cleared.
    static Ref<Level4BManager> instance;

    // Fields in the order the scene data knows them.
    int counter = 0;                    // cells chalked
    Ref<SceneObject> designMaskParent;  // the design's cells (tag "tool")
    Ref<EffectEmitter> fullscreenEffect;
    Ref<SceneObject> DesignIndi;  // where to start, until the first chalked cell
    Ref<SceneObject> Saw;
    Ref<SceneObject> WoodDesign;  // shown once the whole design is chalked
    int SawCounter = 0;           // cells cut
    std::vector<Ref<SceneObject>> parts;  // the offcuts, in the order they fall
    Ref<SceneObject> WoodPopUp;           // the wood panel

    static void describe(ClassBuilder<Level4BManager>& c);
    void onCreate() override;
    void onFirstFrame() override;

    // Called by Level4Drag's overlap table; only the touched cell is read.
    void PaintCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void sawCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    Sequence EnableCol();
};

}  // namespace careday
