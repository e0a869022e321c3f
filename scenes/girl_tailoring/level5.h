#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The girl make-up level's manager, scene "level5". The child makes the girl
// up freely, in any order, through three levels of buttons: a kit button
// slides its kit panel in, a category button of that kit its colour panel,
// and a colour button loads the colour's picture onto the category's front
// layer, arms the category's rub area and brings the category's tool to the
// working spot. The tool's tip (level5Drag) rubs the pieces of the area; at
// the next-to-last piece the colour is applied whole. Lenses and a stone are
// chosen with plain buttons; a stone brings the done button, and that the
// level-up panel. Every sound is one of the manager's own sources.
class level5 : public ObjectScript {
public:
    static Ref<level5> Instance() { return instance; }

    // Nothing is preset: numbers start at 0, flags false, references absent.
    // The fields the scene data sets, in their order; the scene's own state
    // (tempSize, currentGrid, current, CurrentColor, maskCounter, FrontLayer,
    // MaskParent1, isSound) is kept below and is not settable from data.
    Ref<MotionMachine> girl;  // flag "isSpeak"
    std::vector<Ref<SceneObject>> grids;  // the kit panels, by kit button name
    Ref<SceneObject> backPos;             // where every panel is parked
    Ref<SceneObject> gridPos;             // where the open kit panel stands
    Ref<SceneObject> toolbackPos;         // the tools' rest spot, world
    Ref<SceneObject> makeupkit;           // the kit button with the first hint
    std::vector<Ref<SceneObject>> decgrid;   // the sketch kit's category panels
    std::vector<Ref<SceneObject>> decGrid1;  // the make-up kit's category panels
    Ref<SceneObject> decPos;                 // where the open category panel stands
    Ref<EffectEmitter> circularEffect;       // the ring where a choice is made
    Ref<UiSlider> StatusSlider;              // the rub's progress, shown while rubbing
    // The five tools; child 0 of each is its tip, which rubs.
    Ref<SceneObject> shadesTool;
    Ref<SceneObject> LipsStickTool;
    Ref<SceneObject> BlushOnTool;
    Ref<SceneObject> lashTool;
    Ref<SceneObject> sketchTool;
    // The front layers on the face, drawn inside the rub pieces' masks; child 0
    // of each keeps the colour applied last.
    Ref<PictureView> shadesFront;
    Ref<PictureView> LipsStickFront;
    Ref<PictureView> BlushOnFront;
    Ref<PictureView> Eyebrowfront;
    Ref<PictureView> LinerFront;
    Ref<PictureView> sketchFront;  // both sketch kit categories paint it
    // The colour pictures of each category, by colour index.
    std::vector<Picture> shadesSprite;
    std::vector<Picture> LipsSprite;
    std::vector<Picture> BlushOnSprite;
    std::vector<Picture> EyebrowSprite;
    std::vector<Picture> LineFrontSprite;
    std::vector<Picture> sketchSprite;
    std::vector<Picture> paintFrontSprite;
    std::vector<Ref<SceneObject>> maskParent;  // the make-up kit's rub areas, by category
    Ref<EffectEmitter> FullScreenEffect;
    Ref<EffectEmitter> ApplyEffect;
    Ref<SoundSource> compSound;
    std::vector<Picture> eyeLensleftSprite;
    std::vector<Picture> eyeLensRightSprite;
    Ref<SceneObject> eyelensLeft;
    Ref<SceneObject> eyelensright;
    Ref<SoundSource> decApplySound;
    std::vector<Ref<SceneObject>> maskParent1;  // the sketch kit's rub areas, by category
    Ref<SceneObject> stone;
    Ref<SceneObject> doneBtn;
    Ref<SceneObject> lvlUp;
    std::vector<Picture> stoneSprite;
    Ref<SoundSource> clickSound;  // kit buttons
    Ref<SoundSource> dragSound;   // colour choices
    Ref<SoundSource> touchSound;  // category buttons
    Ref<SoundSource> congratulationSound;
    Picture SoundOn;
    Picture SoundOff;
    Ref<SoundSource> bgSound;

    // The scene's own state.
    Vec3 tempSize{0.0f};  // the scale of the button grown last
    int currentGrid = 0;  // the panel opened last, whichever kind
    int current = 0;      // the lens or stone chosen last
    int CurrentColor = 0;
    int maskCounter = 0;  // pieces rubbed since the last colour choice
    Ref<PictureView> FrontLayer;  // the layer the armed rub paints
    Ref<SceneObject> MaskParent1;  // the rub area armed last
    bool isSound = false;          // true: the next press turns the music on

    static void describe(ClassBuilder<level5>& c);

    void onFirstFrame() override;

    // Bound to the buttons; each reads its button from UiSelection.
    void makeupGridIn();
    void decgridIn1();
    void decgridIn2();
    void SelectColor();
    void Select2Color();
    void ChangeLense();
    void ChangeStone();
    void doneBtnClick();
    void replay();
    void home();
    void next();
    void SoundSwitch();

    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    // One rub piece touched by a tool's tip.
    void MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence levelUp();

    // One row of the make-up colour table: the tool brought, the space of
    // its move, the front layer and its pictures, and what else it does.
    struct ColourRow {
        int category;
        Ref<SceneObject> level5::*tool;  // null: no tool moves and step 9 ends
        bool worldMove;
        Ref<PictureView> level5::*front;
        std::vector<Picture> level5::*pictures;
        bool showFront;
        void (*also)(level5& m);
    };
    static const std::array<ColourRow, 6> kColourRows;

private:
    static Ref<level5> instance;

    // The five tools, in one list for the rest moves.
    std::array<Ref<SceneObject>, 5> tools() const;
    void toolRest(const Ref<SceneObject>& tool);
    void toolWork(const Ref<SceneObject>& tool, bool world);
    void parkPanel(const Ref<SceneObject>& panel, float time);
    void openPanel(const Ref<SceneObject>& panel, const Ref<SceneObject>& at, float time);
    // Shown, stored in MaskParent1, each piece armed with its mask off.
    void armArea(const Ref<SceneObject>& area);
    static void hideAreas(const std::vector<Ref<SceneObject>>& areas);
    static void armTip(const Ref<SceneObject>& tool);
};

}  // namespace careday
