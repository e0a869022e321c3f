#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The stable "Level5". Two cleaning chains, both ending in the decoration
// panel: the stable chain (bees, cobwebs, wall dust, water stains, litter, big
// items) opens at the first frame; the yard chain (dung, grass, the bin's wash
// and the hammer) opens from the yard button, which the decoration bar shows
// once the stable is clean. Then the stable is decorated and the horse fed.
// The drag scripts (Level5Drag) reach the handlers through `instance`.
//
// `counter` counts the finished pieces of whatever step is open, in both
// chains; the manager keeps no other state of which step that is.
class Level5Manager : public ObjectScript {
public:
    // The current stable manager, set at the first frame and never cleared.
    static Ref<Level5Manager> instance;

    // Fields in the order the scene data knows them.
    Ref<SceneObject> BeeTool;           // the net, "netCollider"
    std::vector<Picture> FoodList;      // foods chosen and not yet served, in order
    int foodCounter = 0;                // cursor into FoodList, moved by the arrows only
    Ref<UiScrollbar> sb;                // stepped by Up and Down
    Ref<SceneObject> FoodParent;
    Ref<SceneObject> FoodGrid;
    Ref<UiScrollbar> sbbbbbb;           // the food grid's scroll, run through once when the panel opens
    Ref<SceneObject> nexxtButton;
    Ref<SceneObject> BackButton;
    Ref<UiLabel> FoodCounter;           // the number of foods in the queue
    Ref<SceneObject> FoodTable;
    Ref<SceneObject> horse;
    Ref<SceneObject> EatenFood;         // "eatenFood", dragged to the mouth
    Ref<SceneObject> FoodHand;
    Ref<SceneObject> DecoPrefabe;       // template of the flying copy
    Vec3 tempSize{0.0f};
    bool isEating = false;              // a food is being eaten: choices are ignored
    Ref<SceneObject> leftButton;        // "leftz"
    Ref<SceneObject> rightbutton;       // "rightz"
    Ref<SceneObject> foodDoneButton;
    Ref<SceneObject> homeButton;
    Ref<SceneObject> Leftpos;           // where the category buttons rest
    Ref<SceneObject> buttonGrid;        // the category buttons
    std::vector<Ref<SceneObject>> decos;
    Ref<SceneObject> foodButton;
    std::vector<Picture> FirstImageSprites;
    Ref<UiPicture> FirstImage2;
    std::vector<Picture> FirstImageSprites2;
    Ref<UiPicture> FirstImage3;
    std::vector<Picture> FirstImageSprites3;
    std::vector<Ref<SceneObject>> decogrids;  // the category panels
    Ref<SceneObject> RightPos;                // where the open panel stands
    int gridNumber = 0;                       // the panel opened last
    Ref<EffectEmitter> fullscreenEffect;
    int counter = 0;                          // pieces done in the open step, both chains
    Ref<SceneObject> BeesParent;
    Ref<SceneObject> WebsParent;
    Ref<SceneObject> WebTool;  // "WebCollider"
    Ref<EffectEmitter> BeeEffect;
    Rgba cl;                   // the fading piece's colour
    Ref<SceneObject> wallDustTool;  // "wallDust"
    Ref<SceneObject> wallDustParent;
    Ref<EffectEmitter> hitEffect;
    Ref<EffectEmitter> DustEffect;
    Ref<SceneObject> pooTool;   // the shovel, "pooCollider"
    Ref<SceneObject> pooTool2;  // the rake, "pooCollider2"
    Ref<SceneObject> pooParent;
    Ref<SceneObject> pooHand;
    Ref<SceneObject> dustbinHand;
    Ref<SceneObject> GrassParent;  // the pieces of the second dung pass
    bool isSecond = false;         // the first pass has been emptied into the bin
    Ref<SceneObject> GrassHand;
    Ref<SceneObject> watertool;  // "waterCollider"
    Ref<SceneObject> waterParent;
    Ref<SceneObject> grassHand;
    Ref<SceneObject> DummyCollider;  // the lawn, "dummyCollider"
    Ref<SceneObject> GrassLayer;
    Ref<SceneObject> bucket;       // "GrassBucket"
    Ref<SceneObject> MassageHand;  // "massageHand"
    Ref<SceneObject> DustBinPopUp;
    Ref<SceneObject> spongeTool;  // "spongeTool"
    Ref<SceneObject> spongParent;
    Ref<SceneObject> binDustLayer;
    Ref<SceneObject> shower;  // "shower"
    Ref<SceneObject> waterDropParent;
    Ref<SceneObject> TowelTool;  // "towelTool"
    Ref<SceneObject> Hammer;     // "hammer"
    Ref<SceneObject> tyre;       // "tyre"
    Ref<SceneObject> BlueBin;
    Ref<SceneObject> oldBin;
    std::vector<Ref<EffectEmitter>> FullScreenEffects;
    std::vector<Ref<SceneObject>> binItems;     // the litter, tag "sp"
    Ref<SceneObject> Bin;                       // "Bin"
    std::vector<Ref<SceneObject>> shadows;      // outline of big item n
    std::vector<Ref<SceneObject>> shadowItems;  // the big items, tag "Bigger"
    Ref<SceneObject> dcobuton;                  // the decoration bar
    Ref<SceneObject> FirstImage0;
    Ref<SceneObject> FirstImage01;
    Ref<SceneObject> FirstImage02;
    Ref<SceneObject> FirstImage03;
    Ref<SceneObject> FirstImage04;
    Ref<SceneObject> FirstImage05;
    Ref<SceneObject> FirstImage06;
    Ref<SceneObject> FirstImage07;
    Ref<SceneObject> FirstImage08;
    Ref<SceneObject> FirstImage09;
    Ref<SceneObject> FirstImage010;
    Ref<SceneObject> FirstImage011;
    Ref<SceneObject> FirstImage012;
    Ref<SceneObject> FirstImage013;
    // The yard chain's way in: the button on the decoration bar.
    Ref<SceneObject> yardButton;

    static void describe(ClassBuilder<Level5Manager>& c);
    void onFirstFrame() override;

    // The stable chain, called by Level5Drag with (dragged, touched).
    void BeeCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void WebCollider(Ref<SceneObject> collision);
    void WallDustCollider(Ref<SceneObject> collision);
    void WaterCollider(Ref<SceneObject> collision);
    void BinCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ApplyShadow(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void binItemWorking();
    void ShowDeco();

    // The yard chain.
    void OpenYard();
    void PooCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void PooTouch(Ref<SceneObject> collision);
    void BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void SkipStep();
    void bucketCollider(Ref<SceneObject> obj);
    void GrassCollider();
    void SpongeCollider(Ref<SceneObject> collision);
    void waterCollider(Ref<SceneObject> collision);
    void TowelCollider(Ref<SceneObject> collision);
    void HammerCollider();

    // Decoration: the category buttons, the item buttons, the two extra spots' buttons.
    void showGrid();
    void ChangeFirstDeco();
    void ChangeFirstDeco2();
    void ChangeFirstDeco3();

    // Feeding: the food button, the foods, the scroll buttons, the arrows
    // (through Level5Drag) and the food at the mouth.
    void ShowFood();
    void SelectFood();
    void Up();
    void Down();
    void Left();
    void Right();
    void EatFood(Ref<SceneObject> obj);
    void tweenOnUpdateCallBack1(float value);
    void HideFoodSystem();

    // Leaving the stable.
    void Home();
    void LLLLLoadLevel(std::string levelName);

    Sequence Waitt(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence StartRubing();
    Sequence HideHammer();
    Sequence sliderr();
    Sequence hideFood();

    // The decorated spot of each category panel.
    static const std::array<Ref<SceneObject> Level5Manager::*, 14> kFirstImages;

private:
    void PlayEffect();
    // One physics step of rubbing: true when the piece has faded out and is counted.
    bool fade(const Ref<SceneObject>& piece, float amount);
    void park(const Ref<SceneObject>& tool);
    void hitAt(const Vec3& where);
    void gen(Ref<SceneObject> button, Ref<SceneObject> target);
    void flyCopy(const Ref<SceneObject>& from, const Picture& look, const Vec3& to);
    void showCount();

    bool yardOpened_ = false;
    // Where the corner buttons stood before the food panel first opened.
    std::vector<Vec3> cornerHomes_;
    // The queue entry on the table (put there by an arrow), or -1.
    int onTable_ = -1;
};

}  // namespace careday
