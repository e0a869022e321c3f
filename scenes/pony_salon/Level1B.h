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
#include "platform/media/SoundSource.h"
#include "platform/core/ScriptFault.h"
#include "platform/tween/TweenArgs.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The salon manager's styling companion, beside it in "Level1" (styling after
// the care chain) and "Level1B" (styling only). It runs the second tool box,
// the style tools that lay a new style over the old one piece by piece, the
// colour bottles and the hold-to-run colour machine, the comb and brush passes,
// the style and colour grids and the accessories. The drag scripts reach it
// through `instance`.
class Level1B : public ObjectScript {
public:
    // The current scene's companion, set at creation and never cleared.
    static Ref<Level1B> instance;

    // Fields in the order the scene data knows them. Nothing is preset here:
    // references start absent, numbers 0, flags false.
    Ref<SceneObject> FirstScrollerpos;  // where the first tool list slides to when its box closes
    Ref<SceneObject> FirstScroller;
    Ref<SceneObject> FirstScrollerParent;
    Ref<SceneObject> FirstBox;  // its UiPicture is the closed box, its child 0 the open one
    Ref<SceneObject> BackShine;
    Ref<SceneObject> FirstBoxParticles;
    Ref<EffectEmitter> HitEffect;
    Ref<SceneObject> Box1;
    Ref<SceneObject> Box2;
    Ref<SceneObject> Box2Pos;
    Ref<SceneObject> Clothes;
    Ref<EffectEmitter> FullScreenEffect;
    Ref<SceneObject> CurrentGirl;
    Ref<SceneObject> SecondScrollerpos;
    Ref<SceneObject> SecondScroller;  // the style tools
    Ref<SceneObject> SecondScrollerParent;
    Ref<SceneObject> SecondBox;  // its UiPicture is the closed box, its child 0 the open one
    Ref<SceneObject> SecondBackShine;
    Ref<SceneObject> SecondBoxParticles;
    Ref<UiPicture> ColorButton;  // the flask
    std::vector<Ref<SceneObject>> UniCornHairs;  // the pony's own hair
    Ref<SceneObject> StyleMaskParent;            // the style tools' rub pieces (tag "mask")
    Ref<SceneObject> Dragged;
    int StyleMaskCounter = 0;
    Ref<PictureView> UpperLayer;  // the new head style, revealed under the masks
    Ref<PictureView> LowerLayer;  // the current head style
    Ref<SceneObject> StaitnerTool;
    Ref<SceneObject> WavyTool;
    Ref<UiScrollView> ToolScroller;  // read by no behaviour here
    Ref<UiSlider> statusSlider;      // progress of every rubbing pass
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};  // scratch colour of the fades
    Ref<SceneObject> ScessorMaskParent;
    bool isBack = false;  // a style-tool pass was the last to complete
    int CurrentColor = 0;  // written, never read
    Ref<SceneObject> Needle;
    Ref<SceneObject> CurrentTool;  // written by the salon drag script
    Ref<SceneObject> ColorGrid;
    Ref<SceneObject> StyleGrid;
    Ref<UiScrollView> AccessorySCroller;
    Ref<SceneObject> AccessoryImage;
    int CurrentHairStyle = 0;
    Ref<SceneObject> comb;  // the comb, and the brush once the colour grid is in
    Ref<SceneObject> maskParent2;  // the body activity's rub pieces (tag "mask2")
    Ref<SceneObject> StylesGrandParent;
    bool isStyling = false;  // a style was chosen and no style tool picked since
    Ref<EffectEmitter> TouchEffect;
    Picture BrushSprite;
    Picture CombSprite;
    int limit = 0;  // pieces of the running comb or brush pass
    Ref<SceneObject> donnnnnnn;  // read by no behaviour
    Ref<SceneObject> ColorBook;
    Ref<SceneObject> ColorTable;
    Ref<SceneObject> BackButton;
    Ref<SceneObject> SkipButton;
    std::vector<Ref<SceneObject>> Bottles;  // read by no behaviour
    bool isColorDone = false;  // the colour grid is in: the comb works as the brush
    Ref<SceneObject> BottleHand;
    int bottleCounter = 0;
    Ref<SceneObject> MachineHand;
    Ref<SceneObject> MachineButton;
    std::vector<Ref<SceneObject>> Juglayers;  // indexed by the bottles' names
    Ref<SceneObject> ColorBrush;
    Ref<SceneObject> steamParticles;
    bool isMachine = false;  // the machine button is held
    Ref<UiSlider> SatusSlider;  // the machine's progress
    Ref<SceneObject> ColorMachine;
    bool isColor = false;  // written, never read
    Ref<SceneObject> GirlMakeuP;
    Ref<SceneObject> done2;
    Ref<PictureView> UpperLayer2;  // the new body style
    Ref<PictureView> LowerLayer2;  // the current body style
    std::vector<Picture> StylePart1;  // body styles by number
    Ref<SceneObject> ColorGrid2;
    bool isColor2 = false;  // written, never read
    Ref<SceneObject> ColorGrid1;  // the colour grid filled for the chosen style
    std::vector<Ref<SceneObject>> ColorImages;
    std::vector<Picture> headColor1;  // per style, the body style in each colour
    std::vector<Picture> headColor2;
    std::vector<Picture> headColor3;
    std::vector<Picture> headColor4;
    std::vector<Picture> headColor5;
    std::vector<Picture> headColor6;
    std::vector<Picture> headColor7;
    std::vector<Picture> headColor8;
    std::vector<Picture> headColor9;
    std::vector<Picture> headColor10;
    std::vector<Picture> headColor11;
    std::vector<Picture> headColor12;
    std::vector<Picture> headColor13;
    std::vector<Picture> headColor14;
    std::vector<Picture> headColor15;
    Ref<SceneObject> StylesGrandParent2;
    Ref<SceneObject> maskParent3;  // the head activity's rub pieces (tag "mask2")
    std::vector<Picture> StylePart1N;  // head styles by number
    Ref<SceneObject> Tail;
    std::vector<Picture> headColor1n;  // per style, the head style in each colour
    std::vector<Picture> headColor2n;
    std::vector<Picture> headColor3n;
    std::vector<Picture> headColor4n;
    std::vector<Picture> headColor5n;
    std::vector<Picture> headColor6n;
    std::vector<Picture> headColor7n;
    std::vector<Picture> headColor8n;
    std::vector<Picture> headColor9n;
    std::vector<Picture> headColor10n;
    std::vector<Picture> headColor11n;
    std::vector<Picture> headColor12n;
    std::vector<Picture> headColor13n;
    std::vector<Picture> headColor14n;
    std::vector<Picture> headColor15n;
    Ref<SceneObject> ColorDoneButton;
    Ref<SceneObject> Acess1;  // accessory panel of the body activity
    Ref<SceneObject> Acess2;  // accessory panel of the head activity

    static void describe(ClassBuilder<Level1B>& c);
    void onCreate() override;
    void onFirstFrame() override;

    // The box intro, the style tools, the bottles and the colour machine.
    void ShowSecondBox();
    void SelectColor();
    void StartMachine();
    void StopMachine();
    void BackToStyle();
    void ColorDone();
    void SelectColor2();
    void shakeFlask();  // the repeating call
    void SelectWavyTool();
    void StyleMaskCollider(Ref<SceneObject> collision);
    void BottleCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // The style grid, the comb and brush passes, the colour grid, the accessories.
    void SelectStyle();
    void ChooseStyle(Ref<SceneObject> go);
    void StyleMaskCollider2(Ref<SceneObject> collision);
    void StyleDone();
    void STyleDonnnn();
    void changeGrid(const std::vector<Picture>& headColor);
    void showAccessory2();
    void ChangeAccessory(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void showStyle();
    void showAccessory();
    void Replay();

    // The list of the style x colour table for a style number and activity.
    const std::vector<Picture>& colourList(int style, bool head) const;

    Sequence HideFirstBox();
    Sequence OpenWait();
    Sequence ResetLayers3(Ref<SceneObject> obj);
    Sequence MachineRead();
    Sequence VibrateOn2();
    Sequence resize(Ref<SceneObject> obj);
    Sequence hideColorGridN();

    // One row of the style x colour table: the body and head lists of a style.
    struct ColourRow {
        std::vector<Picture> Level1B::*body;
        std::vector<Picture> Level1B::*head;
    };
    static const std::array<ColourRow, 15> kColourRows;

    // The styling-only scene: the body style layers show from the start, and
    // the brush keeps its picture there and waits at a place of its own.
    static constexpr const char* kStylingScene = "Level1B";
    // A rubbing pass completes with this many pieces still untouched.
    static constexpr int kPiecesLeftUntouched = 5;
    static bool passComplete(int touched, int pieces) { return touched >= pieces - kPiecesLeftUntouched; }

private:
    void ResetLayers2();
    // The UI widget pressed last; faults when there is none.
    static Ref<SceneObject> pressedButton(Game& game);
    // Every piece under the parent takes touches again, its mask off.
    static void rearmPieces(SceneObject& parent);
    // A hair layer and its two companion pictures (children 0 and 1).
    static std::array<PictureView*, 3> layerAndCompanions(PictureView& layer);
    static PictureView& companion(const PictureView& layer, int child);
    // The alpha changes and the colour stays, through the scratch colour.
    static void setAlpha(Rgba& scratch, PictureView& view, float alpha);
    static void playUnlessPlaying(const Ref<SoundSource>& sound);
    // The comb (or brush) takes touches and follows the finger, or is put away.
    static void armComb(SceneObject& comb, bool armed);
    static TweenArgs linearTo(const Vec3& target, float seconds);
    template <class T>
    static const T& at(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw ScriptFault("index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()));
        return list[static_cast<std::size_t>(index)];
    }
    // A rubbing pass starts again: counter 0, bar empty and hidden.
    void restartCount();
    // The colouring panels leave and their buttons hide.
    void colouringPanelsOut();
    bool inStylingScene();
    int machineCompletions_ = 0;  // a tick sequence ends once a completion happened since its start
};

}  // namespace careday
