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
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The pony spa salon's manager, one in each salon scene ("Level1", "Level1B",
// "Level2", "Level2C"); it picks its behaviour by the scene's name. In "Level1"
// it runs the hub: the intro, the choice between the body and the head
// activity, the tool box, the start of styling and the way out to the other
// scenes. The drag scripts reach it through `instance`.
class Level1Manager : public ObjectScript {
public:
    // The current salon scene's manager, set at creation and never cleared:
    // after a scene load it tests absent until the next salon manager is made.
    static Ref<Level1Manager> instance;
    static Ref<Level1Manager> Instance() { return instance; }

    // Fields in the order the scene data knows them. Nothing is preset here:
    // numbers start at 0, flags false, references absent.
    Ref<SceneObject> toolGrid;  // the body activity's tool list
    Picture FoldedTowel;
    Picture OpenTowel;
    Ref<SceneObject> CurrentPony;
    std::vector<Ref<SceneObject>> Ponies;  // only the first is worked on
    std::vector<Ref<SceneObject>> SelectionButtons;
    bool isFirstActivity = false;
    std::vector<Ref<EffectEmitter>> FullScreenEffects;
    Ref<SceneObject> BlastParticle;
    Ref<SceneObject> BallonPrefabe;  // read by no behaviour
    Ref<SceneObject> BubblePrefabe;  // read by no behaviour
    bool isBubble = false;           // read by no behaviour
    Ref<SceneObject> DustBinHand;
    Ref<SceneObject> PluckerTool;
    Ref<SceneObject> Binnn;
    Ref<SceneObject> BoxLid;  // its UiPicture is the closed lid, its child 0 the open one
    Ref<UiScrollView> ToolScroller;
    Ref<SceneObject> pos;
    Ref<SceneObject> BackShine;
    Ref<SceneObject> ColorBar;
    Ref<SceneObject> ColorBar2;
    Ref<SceneObject> ToolScrollerParent;
    bool isColorBar = false;
    Ref<EffectEmitter> HitEffect;
    int counter = 0;
    Ref<UiSlider> StatusSlider;
    Ref<SceneObject> ShamoDropParent;
    Ref<SceneObject> ShamoDropParent2;
    Ref<EffectEmitter> FullScreenEffect;
    Ref<SceneObject> SpongeTool;
    Ref<SceneObject> spongeDropParent;
    Ref<SceneObject> spongeDropParent2;
    Ref<SceneObject> ShampoTool;
    Ref<SceneObject> CurrentTool;
    Ref<SceneObject> dragged;  // the drag proxy (tag "dummy")
    bool isLeave = false;      // the proxy is flying back and does not follow the pointer
    Ref<EffectEmitter> RubbingEffect;
    Ref<SceneObject> showerTool;
    Ref<SceneObject> waterDropParent;
    Ref<SceneObject> waterDropParent2;
    Ref<SceneObject> TowelTool;
    Ref<UiScrollbar> sb;
    Ref<SceneObject> DryerTool;
    float sliderValue = 0.0f;
    std::vector<Ref<SceneObject>> DryerHair;  // read by no behaviour
    Ref<SceneObject> DryerHair2;              // read by no behaviour
    std::vector<Ref<SceneObject>> DamagedHairs;
    Ref<SceneObject> OilDropParent;
    Ref<SceneObject> MegnifierTool;
    Ref<SceneObject> DryerHairs;
    Ref<SceneObject> TubDrops;  // read by no behaviour
    Ref<SceneObject> Toy;       // read by no behaviour
    Ref<SceneObject> Steamer;
    Ref<SceneObject> SteamerHand;  // read by no behaviour
    Ref<SceneObject> CurrentGirl;  // read by no behaviour
    Ref<SceneObject> ScessorTool;
    Ref<SceneObject> GrowthTool;
    Ref<SceneObject> doneButton;
    Ref<SceneObject> ToolsGrid;
    Ref<SceneObject> Tub;
    Ref<SceneObject> StyleGrid;
    Ref<SceneObject> StyleGridPos;
    Ref<SceneObject> PluckerItemParent;
    Ref<SceneObject> Box2;  // read by no behaviour
    Ref<SceneObject> Box2Lid;
    Ref<SceneObject> Box2Switch;  // read by no behaviour
    Ref<SceneObject> SteamerButton;
    Ref<SceneObject> RubbingHand;
    Ref<SceneObject> RubText;
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};
    Picture BrushImage;
    Ref<SceneObject> Masklayer;
    int MaskCouner = 0;
    Ref<SceneObject> StripPlate;
    Ref<SceneObject> handCollider;
    bool isSecond = false;
    Ref<EffectEmitter> scessorEffect;
    Picture ScessorPart2;  // read by no behaviour
    Ref<EffectEmitter> RubbingEffect2;
    bool isSecondActivity = false;
    Ref<SceneObject> toolGrid2;  // the head activity's tool list
    Ref<SceneObject> PluckerTool2;
    Ref<SceneObject> ShampoTool2;
    Ref<SceneObject> SpongeTool2;
    Ref<SceneObject> showerTool2;
    Ref<SceneObject> TowelTool2;
    Ref<SceneObject> OilBottle;
    Ref<UiScrollbar> sb2;
    Ref<SceneObject> MaskTool;
    Ref<SceneObject> SteamerButten;
    Ref<SceneObject> SteamerButten2;
    Ref<SceneObject> OilBottle2;
    Ref<SceneObject> SpaDoneButten;
    Ref<SceneObject> StyleGrid2;
    Ref<SceneObject> ScessorMaskParent;

    static void describe(ClassBuilder<Level1Manager>& c);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Bound to buttons in the scene data.
    void FirstActivity();
    void SecondActivity();
    void DoneClick();  // also the start of styling, from the first frame and the styling companion
    void StartFirstPart();
    void OpenFirstBox();
    void home();
    void Next();
    void Replay();
    void LoadLevel1();
    void LoadLevel2();
    void GirlMakeUp();
    void LoadBrushLevel();  // also when the tool "TubDrops45" is picked
    void FeetWorking();
    void showBanner();
    void LLLLLoadLevel(std::string levelName);

    // Called by the step handlers and the activity set-up.
    void PlayEffect();
    void StartSecondTool();

    // The wash chain, called by the drag proxy's overlap table with the object
    // that touched (the proxy) and the touched piece or bin.
    void PickItem(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ShampoDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void SpongeDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void waterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void towelDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // Ends the shampoo without counting (bound in scene data, if anywhere).
    void SoupReady();

    // The care steps after the wash chain. Overlap handlers get the object
    // that touched (the proxy, or the massage hand) and the touched piece.
    void MaskToolReady();
    void MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void DryerCollider();
    void OilDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void MassageHandCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void SteamerClick();  // bound to the steamer buttons
    void MaskCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void GrowHairs(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void StartStyle();  // bound to the spa-done button
    void MegnifirerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ToyTouych(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void CheckChild(Ref<SceneObject> obj);

    // The colour bar button of styling.
    void ShowColorBar();

    // Receivers of the tool lists' scroll tweens.
    void tweenOnUpdateCallBack1(float newValue);
    void tweenOnUpdateCallBack12(float newValue);

    Sequence startLevel();
    Sequence agian();
    Sequence agian2();
    Sequence OpenWait();
    Sequence dummyReposition();
    Sequence HideItems2();
    Sequence HideBinItem();
    Sequence HideDryerHair();
    Sequence DoneIt(Ref<SceneObject> obj);
    Sequence ScessorWait3444();
    Sequence StopMaskTool();

    // One way out of the hub: the handler, the scene it loads and the stored
    // setting it writes first (none when key is null).
    struct NavigationRow {
        void (Level1Manager::*handler)();
        const char* scene;
        const char* key;
        int value;
    };
    static const std::array<NavigationRow, 8> kNavigation;

private:
    // One activity's tools and step parents: the body's, or the head's twins.
    struct WashSet {
        Ref<SceneObject> plucker, shampoo, sponge, shower, towel;
        Ref<SceneObject> shampooDrops, spongeDrops, waterDrops;
        Ref<UiScrollbar> scrollbar;
        void (Level1Manager::*scrollReceiver)(float);
        bool head;
    };
    WashSet bodySet() const;
    WashSet headSet() const;
    // Runs a step's end for the body, then for the head, as the flags say.
    void endForActivities(void (Level1Manager::*end)(const Ref<SceneObject>&, const WashSet&),
                          const Ref<SceneObject>& obj);
    void shampooEnd(const Ref<SceneObject>& obj, const WashSet& set);
    void spongeEnd(const Ref<SceneObject>& obj, const WashSet& set);
    void showerEnd(const Ref<SceneObject>& obj, const WashSet& set);
    void towelEnd(const Ref<SceneObject>& obj, const WashSet& set);
    void pluckEnd(const Ref<SceneObject>&, const WashSet& set);
    // A counted touch: the piece counts once and the bar fills by one piece.
    void touchPiece(const Ref<SceneObject>& piece, bool pictureShown);
    void fillBar(int pieces);
    void emptyBar();
    void playUnlessPlaying(const Ref<SoundSource>& sound);
    void playUnlessPlaying(const Ref<EffectEmitter>& effect);
    void completionSounds();
    void retirePlucker(const Ref<SceneObject>& plucker, const Ref<SceneObject>& shampoo, const Ref<SceneObject>& drops);
    // The activity set-ups without their 2 s repeat.
    void firstActivitySetUp();
    void secondActivitySetUp();
    void startSecondToolHalf(Ref<SceneObject> plucker, Ref<SceneObject> shampoo, Ref<SceneObject> drops);
    void bodyPose();
    void headPose();
    void showHeadViewParts(bool shown);
    void navigate(void (Level1Manager::*handler)());
};

}  // namespace careday
