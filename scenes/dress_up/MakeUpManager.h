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
#include "platform/media/PictureView.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The manager of the make-up scenes ("MakeUp", "MakeUp2", "MakeUp3"), with a
// copy in "DressUp". A pop-up of categories opens one swatch panel; a swatch
// arms its category's tool and puts the chosen colour on the category's layer,
// which the tool's tip then rubs in piece by piece. Lens and nose-pin swatches
// change those pictures at once. Balloons rise all the time.
class MakeUpManager : public ObjectScript {
public:
    // The scene's manager, set at its first frame.
    static Ref<MakeUpManager> instance;

    // The tools sit in a list laid out like a UI one: this many of its units
    // to a world unit, so that their glide home at 700 units a second is a
    // glide. Their places below are world units times this.
    static constexpr float kToolListUnits = 100.0f;

    Ref<SceneObject> ToolSelection;  // the category pop-up; its child 0 slides in and out
    std::vector<Ref<SceneObject>> ponies;  // read by no behaviour
    Ref<SceneObject> CurrentPony;          // the made-up character
    Ref<SceneObject> BlastParticle;        // carries the burst played at pressed buttons
    Ref<SceneObject> BallonPrefabe;        // the rising balloon template
    std::vector<Ref<SceneObject>> DecoGrid;  // swatch panels by category; child 2 carries the scrollbar
    Ref<SceneObject> pos;                    // where the shown panel stands (parent-relative)
    int GridNumber = 0;
    Ref<UiScrollbar> sb;  // scrollbar of the current panel
    Vec3 tempSize{0.0f};  // local scale of the swatch enlarged last
    Ref<SceneObject> CurrentHorse;  // read by no reachable behaviour
    Ref<EffectEmitter> ApplyEffect;  // read by no behaviour
    std::vector<Ref<SceneObject>> Tools;        // one tool per category; child 0 is its tip
    std::vector<Ref<SceneObject>> UpperLayers;  // one colour layer per category on the character
    std::vector<Ref<SceneObject>> MaskParents;  // one parent of rub pieces per category
    Ref<SceneObject> CurrentMaskParent;
    Ref<SceneObject> CurrentTool;
    int CurrentColor = 0;
    Ref<PictureView> RoughDrawing;   // read by no behaviour
    Ref<PictureView> RoughDrawing2;  // read by no behaviour
    std::vector<Picture> BlushOnSprites;
    std::vector<Picture> LipsStickSprites;
    std::vector<Picture> GlossyLipsStickSprites;
    std::vector<Picture> EyeBrowSprites;
    std::vector<Picture> DrawingSprites;
    std::vector<Picture> DrawingSprites2;
    std::vector<Picture> DrawingSprites3;
    std::vector<Picture> EyeShadowSprites;
    std::vector<Picture> EyeShadowSprites2;
    std::vector<Picture> EyeLinerSprites;
    std::vector<Picture> EyeLashSprites;
    std::vector<Picture> FeetColorSprites;
    std::vector<Picture> FeetColorSprites2;
    Ref<SceneObject> ClosedEye;  // read by no reachable behaviour
    int MaskCouner = 0;          // pieces touched in the current rubbing step
    Ref<EffectEmitter> FullScreenEffect;
    Ref<UiSlider> StatusSlider;  // the step's progress bar
    Ref<PictureView> OutSideLiner;  // read by no behaviour
    int maskLimit = 0;  // piece count of the armed category, written at every touch
    Ref<EffectEmitter> hitefect;
    std::vector<Ref<EffectEmitter>> FullScreenEffects;
    Ref<SceneObject> NailLowerLayer;  // read by no behaviour
    Ref<PictureView> ShadowOutSide;   // read by no reachable behaviour
    Ref<PictureView> MascaraOutSide;  // read by no reachable behaviour
    Ref<PictureView> LensImage;
    std::vector<Picture> LensPics;
    Ref<SceneObject> DecoPrefabe;  // the flying copy of a lens or nose-pin swatch
    Ref<SceneObject> PingPongHand;
    Ref<PictureView> NosePinImage;
    std::vector<Picture> NosepinPics;

    static void describe(ClassBuilder<MakeUpManager>& c);

    void onFirstFrame() override;

    // Bound in the scene data.
    void ToolPopUp();
    void ShowGrids();
    void SelectBlushOn();
    void ChangeLense();
    void ChangeNosePin();
    void UpScroller();
    void DownScroller();
    void home();
    void Next();
    void PreveLevel(std::string LevelName);
    void LLLLLoadLevel(std::string levelName);

    // Called by code.
    void HideToolPopUp();
    void Up1(Ref<UiScrollbar> ToolScroller);
    void Down1(Ref<UiScrollbar> ToolScroller);
    void ApplyDress(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void PonyZoomIn();
    void PonyZoomOut();
    void MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    void ChangeLayers(Ref<SceneObject> go);
    void PlayEffect();
    void tweenOnUpdateCallBack1(float newValue);

    Sequence Ballons();
    Sequence waittt();
    Sequence HideTools();
    Sequence sethandpos();
    Sequence sethandpos2();

private:
    // One category's colour pictures, and whether the layer's children 2, 3
    // and 4 (one per foot) take the colour too.
    struct LayerRow {
        int grid;
        std::vector<Picture> MakeUpManager::*pictures;
        bool feet;
    };
    static const std::array<LayerRow, 13> kLayerRows;

    void FlyInCopy(Ref<SceneObject> sel, Ref<PictureView> target);
    void burstAt(const Ref<SceneObject>& at);
    void parkTools();
    void restartProgress();
    void keepColour();
    Ref<SceneObject> pressed();
};

}  // namespace careday
