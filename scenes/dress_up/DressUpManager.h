#pragma once
#include <string>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The dress-up scene ("DressUp"). Its category buttons open one of its panels,
// park every other panel of both managers below the open-panel marker and move
// the make-up tools aside. The bottles jitter one at a time every 3 s.
class DressUpManager : public ObjectScript {
public:
    // The scene's manager, set at its creation and never cleared.
    static Ref<DressUpManager> instance;

    std::vector<Ref<SceneObject>> Bottles;   // jitter in turn
    std::vector<Ref<SceneObject>> DecoGrid;  // this manager's panels, each with a UiScrollView
    Ref<SceneObject> pos;                    // where the open panel stands (parent-relative)
    std::vector<Ref<SceneObject>> Hands;     // one pointing hand per category
    Ref<SceneObject> CurrentHand;            // the hand of the category opened last
    Ref<SceneObject> CurrentGirl;            // not used
    int GridNumber = 0;
    Ref<EffectEmitter> clickEffect;          // played at the pressed category button
    Ref<UiScrollView> CurrentGrid;           // scroll view of the open panel
    Ref<EffectEmitter> ApplyEffect;          // not used
    std::vector<Picture> TailSprite;         // not used
    std::vector<Picture> Dresses;            // not used
    std::vector<Picture> BridleSpirtes;      // not used
    std::vector<Picture> NecklaceSpirtes;    // not used
    int ItemNumber = 0;                      // not used

    static void describe(ClassBuilder<DressUpManager>& c);

    void onCreate() override;

    // Bound in the scene data.
    void ShowGrids();
    void UpScroller();
    void DownScroller();
    void home();
    void Next();
    void PreveLevel(std::string LevelName);

    void Up1(Ref<UiScrollbar> ToolScroller);
    void Down1(Ref<UiScrollbar> ToolScroller);

    Sequence AnimBottle();
};

}  // namespace careday
