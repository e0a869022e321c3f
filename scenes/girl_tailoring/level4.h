#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The tailoring level's manager, scene "level4". A piece of cloth is showered
// wet and ironed smooth (each a contact pass that closes a fixed fraction of
// the gap to a full bar per physics step), chalked and cut along a dress line
// in eight segments, sewn on the machine, decorated, and then worn: by the
// mannequin on screen 4 and by the mermaid on screen 5, up to the level-up
// panel. The tools' touches arrive from level4Collider (the hand tools) and
// Drag2N (the list items and the thread). The level plays its own sound
// sources; only the decoration panel uses the scene's sound bank.
class level4 : public ObjectScript {
public:
    // The manager of the loaded scene, set at its first frame and never
    // cleared: after a scene load it tests absent until the next one sets it.
    static Ref<level4> instance;
    static Ref<level4> Instance() { return instance; }

    // Nothing is preset: numbers start at 0, flags false, references absent.
    // The tool steps: washing, ironing, chalk and cut.
    Ref<SceneObject> shower;
    Ref<SceneObject> iron;
    Ref<SceneObject> chowk;
    Ref<SceneObject> scissor;
    Ref<UiSlider> statusSlider;
    float fillValue = 0.0f;           // the shower's or the iron's progress
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};  // the colour every fade is written through
    Ref<SceneObject> dropsParent;
    Ref<SceneObject> clothwithoutPress;  // its hit box is the cloth the shower and the iron touch
    Ref<SceneObject> clothPressed;
    Ref<SceneObject> whitesketchParent;
    Ref<SceneObject> screen1Grid;  // the shower and the iron
    Ref<SceneObject> sceen2Grid;   // the chalk and the scissors
    Ref<SceneObject> screengridPos;
    Ref<SceneObject> backPos;  // off screen: panels, lists and cut pieces go there
    Ref<SceneObject> handIndi;
    Ref<SceneObject> shadowCloth;
    Ref<SceneObject> yellowcircle;
    Ref<SceneObject> counting;           // eight markers, one per segment end
    Ref<SceneObject> fillCirlcleParent;  // eight fill circles over them
    Ref<SceneObject> clothCutting;
    Ref<SceneObject> cuttedCloth;
    Ref<SceneObject> spriteMaskParent1to2;
    Ref<SceneObject> spriteMaskParent2to3;
    Ref<SceneObject> spriteMaskParent3to4;
    Ref<SceneObject> spriteMaskParent4to5;
    Ref<SceneObject> spriteMaskParent5to6;
    Ref<SceneObject> spriteMaskParent6to7;
    Ref<SceneObject> spriteMaskParent7to8;
    Ref<SceneObject> spriteMaskParent8to9;
    Ref<SceneObject> cut1;
    Ref<SceneObject> cut2;
    Ref<SceneObject> cut3;
    Ref<SceneObject> cut4;
    Ref<SceneObject> cut5;
    Ref<SceneObject> cut6;
    Ref<SceneObject> cut7;
    Ref<SceneObject> cut8;
    int counter = 0;      // the chalk or scissor segment in progress, 0 to 7
    int maskCounter = 0;  // pieces counted in it
    Ref<EffectEmitter> showerPart;
    Ref<EffectEmitter> steam;
    Ref<EffectEmitter> explosion;
    Ref<EffectEmitter> ApplyEffect;
    Ref<EffectEmitter> fullScreenEffect;
    Ref<SoundSource> spraySound;
    Ref<SoundSource> ironSound;
    Ref<SoundSource> completionSound;
    Ref<SoundSource> clickSound;
    Ref<SoundSource> scissorSound;
    Ref<SoundSource> rubbingSound;

    // The item drag of the dress-up screens.
    int current = 0;  // the chosen category, then the chosen item
    Ref<SceneObject> mermaid;
    Ref<SceneObject> dummyDress;
    // The nine item lists, in the order they are locked and unlocked.
    Ref<UiScrollView> dressUPSCroller;
    Ref<UiScrollView> crownScroller;
    Ref<UiScrollView> neckleessScroller;
    Ref<UiScrollView> EarRingScroller;
    Ref<UiScrollView> bracletScroller;
    Ref<UiScrollView> StickScroller;
    Ref<UiScrollView> lacesScroller;
    Ref<UiScrollView> buttonScroller;
    Ref<UiScrollView> bearScroller;

    // The sewing machine.
    Ref<SceneObject> machine;
    Ref<SceneObject> thread;
    Ref<SceneObject> machineBtn;
    Picture machineOnBtn;
    Picture machineOffBtn;
    Ref<MotionMachine> stichCloth;  // flag "isMachine"
    Ref<SceneObject> maskParent;
    Ref<SceneObject> whitestich;
    Ref<SceneObject> bg;
    Ref<SceneObject> bg1;
    Ref<SceneObject> bgN;
    std::vector<Ref<SceneObject>> PPPPPop;  // hidden by the skip button

    // The dress-up screens and the level end.
    Ref<SceneObject> gridPos;
    Ref<SoundSource> comeSound;
    Ref<SoundSource> decApplySound;
    Ref<SoundSource> congratzSound;
    Ref<SoundSource> bgSound;
    Ref<SceneObject> bg2;
    Ref<SceneObject> bg3;
    Ref<SceneObject> canvas;  // with the clip "startlvl"
    Ref<SceneObject> levelUp;
    bool isSound = false;  // true: the next press of the music button turns the music on
    Picture SoundOn;
    Picture SoundOff;
    // Screen 4, the mannequin.
    Ref<SceneObject> screen4BtnGrid;
    std::vector<Ref<SceneObject>> screen4ItemGrid;
    std::vector<Ref<SceneObject>> dummyCollider;
    Ref<SceneObject> laces;
    Ref<SceneObject> button;
    Ref<SceneObject> bear;
    std::vector<Picture> lacesSprite;
    std::vector<Picture> buttonSprite;
    std::vector<Picture> bearSprite;
    Ref<SceneObject> doneBtn;
    // Screen 5, the mermaid.
    Ref<SceneObject> mermaidGridbtn;
    std::vector<Ref<SceneObject>> decGrid;
    std::vector<Ref<SceneObject>> mermaidCollider;
    Ref<SceneObject> decdress;
    Ref<SceneObject> priviousdress;
    Ref<SceneObject> crown;
    Ref<SceneObject> nakles;
    Ref<SceneObject> earRing;
    Ref<SceneObject> stick;
    Ref<SceneObject> braclet;
    Ref<SceneObject> bracletExtra;
    std::vector<Picture> dressSprite;
    std::vector<Picture> crownSprite;
    std::vector<Picture> neklasSprite;
    std::vector<Picture> earRingSprite;
    std::vector<Picture> stickSprite;
    std::vector<Picture> bracletSprite;
    std::vector<Picture> bracletExtrSprite;
    Ref<SceneObject> leftWing;
    Ref<SceneObject> rightWing;
    Ref<SceneObject> lvlBtn;

    static void describe(ClassBuilder<level4>& c);

    void onFirstFrame() override;

    // Washing and ironing: called by level4Collider once per physics step
    // while the shower, or the iron, touches the cloth.
    void showerCome();
    void ironCome();
    Sequence itemcome();
    Sequence ironBlink();

    // Chalk and cut: called by level4Collider once per physics step while the
    // chalk, or the scissors, touches a piece of the line; only the piece is read.
    void chowkCollision(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void scissorCollision(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence chowkGridCome();
    Sequence scissorBlink();

    // The sewing: the machine and the thread come in after the cut (or the skip).
    Sequence sewMachineCome();
    // Called by the thread's drag when it touches the machine.
    void threadwork();
    // Bound to the press and the release of the machine's button.
    void machineOn();
    void machineOFf();
    // Called by the stitching clip's end event (level4Collider).
    void stichingDone();
    // Bound to the skip button: the cutting ends at once and the sewing starts.
    void loadLevel2C();

    // The dress-up screens, started from the scene data once the decoration
    // panel is done: screen 4 dresses the mannequin, screen 5 the mermaid.
    Sequence Screen4Come();
    Sequence screen5Come();
    // Bound to the category buttons of screen 4 and of screen 5.
    void screen4ItemIn();
    void GridItemIn();
    // Called by the proxy's drag when it lands on the armed spot.
    void changelaces();
    void changebutton();
    void changebear();
    void changeDress();
    void changeCrown();
    void changeNeckless();
    void changeEarRings();
    void changeStick();
    void changebraclet();
    // Bound to the done button, the level button, the level-up panel's two
    // buttons and the music button.
    void doneBtnClick();
    void lvlBtnClick();
    void levelUpCall();
    void retry();
    void mainPage();
    void SoundSwitch();

    // The eight segment parents, segment 1 first.
    std::vector<Ref<SceneObject>> segmentParents() const;

    // One category's applied item: the object that wears it and its pictures.
    struct ItemTarget {
        Ref<SceneObject> level4::*target;
        std::vector<Picture> level4::*pictures;
    };

private:
    // Writes the picture's tint again with a new alpha, through cl.
    void fade(const Ref<SceneObject>& picture, float alpha);
    // A finished segment's tool bounces back to its slot in the panel.
    static void park(const Ref<SceneObject>& tool);
    static void armTool(const Ref<SceneObject>& tool);
    // The cut piece flies off to the coordinates of backPos.
    void flyAway(const Ref<SceneObject>& piece);
    // What ends the cutting, after its eighth segment.
    void finishCutting();
    // A category's list comes to gridPos, the others go back, and only its drop spot is armed.
    void bringCategory(const std::vector<Ref<SceneObject>>& lists, const std::vector<Ref<SceneObject>>& spots,
                       bool logSpot);
    // Puts entry `current` of the item's pictures on its target and shows it
    // (screen 5 by its picture view, screen 4 by its UI picture), and brings
    // the burst there.
    void wearItem(const ItemTarget& item, bool uiPicture);
    void applied();  // the burst and the two sounds of an applied item
    void sendListsBack(const std::vector<Ref<SceneObject>>& lists);
};

}  // namespace careday
