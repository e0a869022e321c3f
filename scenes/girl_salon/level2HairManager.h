#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The hair style and colour scene. Three buttons slide a front style list, a
// back style list or the colour list in; a style brings the comb, a colour the
// brush. Each stroke over one of the small mask pieces over the hair reveals
// the chosen look under it; once every piece is touched the look becomes the
// girl's hair, with the full-screen effect and the completion sound, and the
// child may choose again, as often as she likes.
//
// The hair rig: `FrontHair` is the overlay (the new look's front picture,
// drawn inside the pieces' masks); its child 0 the worn layer (the current
// front picture), whose child 0 is the worn second layer; its child 1 the new
// second layer (drawn inside the masks too).
class level2HairManager : public ObjectScript {
public:
    // The scene's manager, set at its first frame and never cleared.
    static Ref<level2HairManager> instance;
    static Ref<level2HairManager> Instance() { return instance; }

    Ref<SceneObject> colorPos;     // where the colour list slides to
    Ref<SceneObject> gridPos;      // a style list's shown place
    Ref<SceneObject> gridbackPos;  // a style list's parked place
    Ref<SceneObject> fronthairGrid;
    Ref<SceneObject> backthairGrid;
    Ref<SceneObject> frontBtn;  // carries a ScaleHelper2
    Ref<SceneObject> backBtn;   // carries a ScaleHelper2
    Ref<SceneObject> colorGrid;
    Ref<SceneObject> colorBtn;  // carries a RotateHelper
    std::vector<Picture> hairFrontlayer;    // per style: the front picture
    std::vector<Picture> hairDownlayer;     // read by no behaviour
    std::vector<Picture> hairCurlingLayer;  // per style: the second picture
    Ref<SceneObject> FrontHair;
    int CurrentStyle = 0;
    float alphaValue = 0.0f;  // 0.02 per piece since the last choice or completion
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<SceneObject> Comb;  // child 0 holds the combing sparkle
    Ref<UiScrollView> colorScroller;
    Ref<UiScrollView> frontScroller;
    Ref<UiScrollView> backScroller;  // read by no behaviour
    Vec3 tempSize{0.0f};             // the scale of the style item grown last
    Ref<UiSlider> statusSlider;
    Rgba cl2{0.0f, 0.0f, 0.0f, 0.0f};
    int maskCounter = 0;
    int CurrentStyle2 = 0;  // read by no behaviour
    Ref<SceneObject> MaskParent;  // its children are the pieces
    Ref<SceneObject> downLayer;
    Ref<EffectEmitter> fullScreenEffect;
    Ref<SoundSource> completeionSound;
    std::vector<Vec3> FronthairPos;  // per style, parent-relative
    std::vector<Vec3> downLayerPos;  // per style, parent-relative
    Ref<SceneObject> frontPos;
    Ref<SceneObject> downPos;
    Ref<SceneObject> brush;
    std::vector<Picture> frontHairColor;   // style 0, per colour
    std::vector<Picture> lowerlayerColor;  // style 0, per colour
    int CurrentColor = 0;
    Ref<SceneObject> statenerTool;  // read by no behaviour
    Ref<SceneObject> UpperLayerPsition;
    std::vector<Picture> frontHairColor1, lowerHairColor1;
    std::vector<Picture> frontHairColor2, lowerHairColor2;
    std::vector<Picture> frontHairColor3, lowerHairColor3;
    std::vector<Picture> frontHairColor4, lowerHairColor4;
    std::vector<Picture> frontHairColor5, lowerHairColor5;
    std::vector<Picture> frontHairColor6, lowerHairColor6;
    std::vector<Picture> frontHairColor7, lowerHairColor7;
    std::vector<Picture> frontHairColor8, lowerHairColor8;
    std::vector<Picture> frontHairColor9, lowerHairColor9;

    static void describe(ClassBuilder<level2HairManager>& c);

    void onFirstFrame() override;

    // Bound to the buttons; the pressed item is read from UiSelection.
    void fronthair();
    void backhair();
    void colorGridIn();
    void SelectStyle();
    void SelectColor();

    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    // One touch of a piece by the comb or by the brush.
    void CombCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void colorMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence statenerBlink();

    // The colour tables of one style number: front and second pictures.
    struct ColourTables {
        const std::vector<Picture>* front;
        const std::vector<Picture>* second;
    };
    ColourTables colourTablesOf(int style) const;

private:
    Ref<SceneObject> wornLayer() const;
    Ref<SceneObject> wornSecondLayer() const;
    Ref<SceneObject> newSecondLayer() const;
    // One piece touched by either tool: counted, spent, revealed, the bar filled.
    void touchPiece(const Ref<SceneObject>& piece);
    // What both completions share: the new look becomes the worn hair.
    void takeNewLook();
    void setPassDrawOrders(bool atCompletion);
    void armPieces();

    // Styles 1..8 by number; any other number past 0 takes the last pair.
    using Table = std::vector<Picture> level2HairManager::*;
    static constexpr std::array<std::array<Table, 2>, 9> kColourTables{{
        {&level2HairManager::frontHairColor1, &level2HairManager::lowerHairColor1},
        {&level2HairManager::frontHairColor2, &level2HairManager::lowerHairColor2},
        {&level2HairManager::frontHairColor3, &level2HairManager::lowerHairColor3},
        {&level2HairManager::frontHairColor4, &level2HairManager::lowerHairColor4},
        {&level2HairManager::frontHairColor5, &level2HairManager::lowerHairColor5},
        {&level2HairManager::frontHairColor6, &level2HairManager::lowerHairColor6},
        {&level2HairManager::frontHairColor7, &level2HairManager::lowerHairColor7},
        {&level2HairManager::frontHairColor8, &level2HairManager::lowerHairColor8},
        {&level2HairManager::frontHairColor9, &level2HairManager::lowerHairColor9},
    }};
};

}  // namespace careday
