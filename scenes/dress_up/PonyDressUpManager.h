#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/ui/UiScrollView.h"

namespace careday {

// The manager of the pony accessory scenes: "PrincessDressUp" with its fixed
// princess pony, and "PonyAccessories" with the pony chosen in the chooser. A
// category button brings in its panel of item icons; an item dropped on the
// body part of its list's name dresses that part.
class PonyDressUpManager : public ObjectScript {
public:
    // The scene's manager, set at its creation and never cleared.
    static Ref<PonyDressUpManager> instance;

    Ref<SceneObject> CurrentPony;
    std::vector<Ref<SceneObject>> Ponies;  // by the stored "currentPony"
    Ref<SceneObject> buttonGrid;           // the category buttons
    Ref<SceneObject> Leftpos;              // where the category buttons stand (parent-relative)
    std::vector<Ref<SceneObject>> decogrids;  // category panels; child 0's child 0 is the list content
    Ref<SceneObject> RightPos;                // where the open panel stands (parent-relative)
    int gridNumber = 0;
    Ref<UiScrollView> CurrentGrid;
    int ItemNumber = 0;
    std::vector<Ref<EffectEmitter>> FullScreenEffects;
    std::vector<Picture> CapSprites;
    std::vector<Picture> DressSprites;
    std::vector<Picture> EatRingSprites;
    std::vector<Picture> BanglesSprites;
    std::vector<Picture> GlassesSprites;
    std::vector<Picture> HeadPhoneSprites;
    std::vector<Picture> HornsSprites;
    std::vector<Picture> MagicStickSprites;
    std::vector<Picture> NeckStickerSprites;
    std::vector<Picture> NecklessSprites;
    std::vector<Picture> NosePinSprites;
    std::vector<Picture> ShoesSprites;
    std::vector<Picture> TailSprites;
    std::vector<Picture> WingsSprites;

    static void describe(ClassBuilder<PonyDressUpManager>& c);

    void onCreate() override;

    // Bound in the scene data.
    void showGrid();
    void ShowDeco();
    void Home();
    void nextLevel();

    // Called by Drag3.
    void ApplyDress(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void HandOn();
    void HandOff();

    void PlayEffect();

    // Where a pony stands and how big it is: a move (parent-relative or world)
    // in 0.5 s and a resize in 1 s, both linear.
    struct Pose {
        Vec3 position;
        bool local;
        Vec3 scale;
    };
    static const Pose kPrincessRest;
    static const Pose kChosenRest;
    static void takePose(Ref<SceneObject> pony, const Pose& pose);

    // The picture lists by category number; any other number dresses from
    // DressSprites.
    static const std::array<std::vector<Picture> PonyDressUpManager::*, 14> kCategoryPictures;
    const std::vector<Picture>& categoryPictures(int category) const;
};

}  // namespace careday
