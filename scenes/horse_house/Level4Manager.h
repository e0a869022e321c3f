#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollView.h"

namespace careday {

// The horse house of "Level4" and "Level4B", one manager for both scenes,
// which it tells apart by the active scene's name. In "Level4" a crane truck
// digs the ground, eight house parts fly to their places, eight nails go in
// and are hammered home; in "Level4B" the chalk tool comes in for the wood
// design (run by Level4BManager) and five parts are placed. The drag scripts
// (Level4Drag) reach the handlers through `instance`.
//
// `counter` is one step counter that the steps use in turn: digs, placed
// parts, placed nails.
class Level4Manager : public ObjectScript {
public:
    // The current house manager, set at creation and never cleared: after a
    // scene load it tests absent.
    static Ref<Level4Manager> instance;

    // Fields in the order the scene data knows them.
    Ref<SceneObject> chokTool;  // the chalk of "Level4B"
    Ref<UiScrollView> sr;       // the house-part list; no scrolling while a part is held
    Ref<UiScrollView> sr2;      // the nail list, likewise
    Ref<SceneObject> RearTyre;  // the truck's wheels, each with a Rotate
    Ref<SceneObject> FrontTyre;
    Ref<SceneObject> Arm1;       // the crane's arm, turned about z
    Ref<SceneObject> CrainHand;  // the bucket at the end of the arm
    Ref<SceneObject> Crain;      // the truck; its MotionMachine has the state "DiggingAnimation"
    std::vector<Ref<UiButton>> ControlButtons;  // the arrows and the skip button
    int counter = 0;
    Ref<SceneObject> Dig;  // the dug spot, growing with each dig
    Ref<SoundSource> truckSound;
    Ref<EffectEmitter> fullScreenEffect;
    Ref<EffectEmitter> hitEffect;
    Ref<SceneObject> Dig2;       // the finished ground, shown when the crane leaves
    Ref<SceneObject> partsGrid;  // the panel of house parts
    Ref<SceneObject> LeftPos;    // where the list panels come to rest (parent-relative)
    std::vector<Ref<SceneObject>> Shadows;   // per part number, that part's place on the house
    std::vector<Ref<SceneObject>> Shadows2;  // per nail number, that nail's slot
    Ref<SceneObject> PartsNumbers;           // the colour marks on the house while painting
    Ref<SceneObject> NailGrid;               // the panel of nails
    Ref<SceneObject> NailParent;             // the nail slots (tag "tool", then "done")
    Ref<SceneObject> UpperButton;
    Ref<SceneObject> LowerButton;
    Ref<SceneObject> Hammer;
    Picture Appliednail;  // a nail driven in
    int counter2 = 0;     // nails driven in
    Ref<SceneObject> PaintMaskParent;
    Ref<SceneObject> colorGrid;
    std::vector<Ref<SceneObject>> PaintHands;
    std::vector<Ref<SceneObject>> ColorParts;
    int currentColor = 0;
    Ref<SceneObject> PaintTool;
    Vec3 tempSize{0.0f};
    Ref<SceneObject> tempB;
    Ref<SceneObject> doneButton;
    int coun = 0;
    Ref<SceneObject> done2;
    Ref<SceneObject> ButtonGrid;
    std::vector<Ref<SceneObject>> decogrids;
    Ref<SceneObject> RightPos;
    Ref<PictureView> Deco1Image;
    std::vector<Picture> Deco1ImageSprites;
    Ref<PictureView> Deco2Image;
    std::vector<Picture> Deco2ImageSprites;
    Ref<PictureView> Deco3Image;
    std::vector<Picture> Deco3ImageSprites;
    Ref<SceneObject> DecoPrefabe;
    Ref<PictureView> Deco4Image;
    std::vector<Picture> Deco4ImageSprites;
    Ref<SceneObject> done5;
    Ref<SceneObject> Horse;
    Ref<SceneObject> Buggy;
    Ref<SceneObject> Buggy2;

    static void describe(ClassBuilder<Level4Manager>& c);
    void onCreate() override;
    void onFirstFrame() override;

    // The crane's arrows (press: Right or left, release: Leave) and skip button.
    void Right();
    void left();
    void Leave();
    void SkipCrain();

    // Called by Level4Drag's overlap table with the dragged (or touching)
    // object and the object it touched.
    void PlayAnimtion(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ApplyPart(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ApplyPart2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ApplyNail(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // Painting: the colour buttons, the brush's cells (Level4Drag) and the
    // painting's done button (one of the two endings, by the scene data).
    void selectColor();
    void PaintCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ColorDone();
    void ShowButtonGrid();

    // Decoration: the category buttons, the item buttons of categories 1 to 4
    // and the decoration's done buttons of the two scenes.
    void showGrid();
    void Deco1Func();
    void Deco2Func();
    void Deco3Func();
    void Deco4Func();
    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    void DecoDone();
    void DecoDone34456();

    // Scene links.
    void Home();
    void LLLLLoadLevel(std::string levelName);

    // One decoration category: the spot on the house, its pictures by item
    // number, and whether the spot's first child wears the picture too.
    struct DecoRow {
        Ref<PictureView> Level4Manager::*spot;
        std::vector<Picture> Level4Manager::*pictures;
        bool paintsFirstChild;
    };
    static const std::array<DecoRow, 4> kDecoRows;

    Sequence StopeTyre();
    Sequence AnimWait(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence hideItem(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence hideItem2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence hideHorse();

private:
    void crainLeaves();
    void hitAt(const Ref<SceneObject>& spot);
    void decorate(const DecoRow& row);

    // Once the crane has gone (three digs, or the skip), a dig still running
    // ends without counting and the skip does nothing more.
    bool crainGone_ = false;
    // Hammer blows per nail slot, so each nail takes its own three blows.
    std::vector<std::pair<Ref<SceneObject>, int>> nailBlows_;
};

}  // namespace careday
