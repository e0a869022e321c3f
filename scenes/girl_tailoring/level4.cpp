/*
 * Connects the tailoring manager to the engine and starts its scene. describe publishes the
 * fields, sequences and methods under text names, and onFirstFrame then makes the object reachable
 * as level4::instance and launches the first sequence, itemcome. Drag2N depends on that pointer
 * for its sounds, list locks and overlap handlers, so the first frame must have run before an item
 * is dragged.
 */
#include "scenes/girl_tailoring/level4.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/time/SequenceBinding.h"

namespace careday {

// Shared by the scripts of the level, which fetch it at the moment of use and do not keep a copy.
// It is empty until the first manager's first frame, and a later manager simply replaces the
// earlier one.
Ref<level4> level4::instance;

// Binds each text key to a member pointer. The compiler checks that the member exists but not that
// the key agrees with it, so a wrong key or a pair crossed with a neighbour of the same type
// builds without complaint. A new field that is to be known by name needs its own entry here.
void level4::describe(ClassBuilder<level4>& c) {
    // The keys repeat the spelling of the members letter for letter, odd ones such as "sceen2Grid"
    // and "neckleessScroller" included. Tidying a key changes the name the field is known by,
    // while renaming the member alone does not.
    c.field("shower", &level4::shower)
        .field("iron", &level4::iron)
        .field("chowk", &level4::chowk)
        .field("scissor", &level4::scissor)
        .field("statusSlider", &level4::statusSlider)
        .field("fillValue", &level4::fillValue)
        .field("cl", &level4::cl)
        .field("dropsParent", &level4::dropsParent)
        .field("clothwithoutPress", &level4::clothwithoutPress)
        .field("clothPressed", &level4::clothPressed)
        .field("whitesketchParent", &level4::whitesketchParent)
        .field("screen1Grid", &level4::screen1Grid)
        .field("sceen2Grid", &level4::sceen2Grid)
        .field("screengridPos", &level4::screengridPos)
        .field("backPos", &level4::backPos)
        .field("handIndi", &level4::handIndi)
        .field("shadowCloth", &level4::shadowCloth)
        .field("yellowcircle", &level4::yellowcircle)
        .field("counting", &level4::counting)
        .field("fillCirlcleParent", &level4::fillCirlcleParent)
        .field("clothCutting", &level4::clothCutting)
        .field("cuttedCloth", &level4::cuttedCloth)
        .field("spriteMaskParent1to2", &level4::spriteMaskParent1to2)
        .field("spriteMaskParent2to3", &level4::spriteMaskParent2to3)
        .field("spriteMaskParent3to4", &level4::spriteMaskParent3to4)
        .field("spriteMaskParent4to5", &level4::spriteMaskParent4to5)
        .field("spriteMaskParent5to6", &level4::spriteMaskParent5to6)
        .field("spriteMaskParent6to7", &level4::spriteMaskParent6to7)
        .field("spriteMaskParent7to8", &level4::spriteMaskParent7to8)
        .field("spriteMaskParent8to9", &level4::spriteMaskParent8to9)
        .field("cut1", &level4::cut1)
        .field("cut2", &level4::cut2)
        .field("cut3", &level4::cut3)
        .field("cut4", &level4::cut4)
        .field("cut5", &level4::cut5)
        .field("cut6", &level4::cut6)
        .field("cut7", &level4::cut7)
        .field("cut8", &level4::cut8)
        .field("counter", &level4::counter)
        .field("maskCounter", &level4::maskCounter)
        .field("showerPart", &level4::showerPart)
        .field("steam", &level4::steam)
        .field("explosion", &level4::explosion)
        .field("ApplyEffect", &level4::ApplyEffect)
        .field("fullScreenEffect", &level4::fullScreenEffect)
        .field("spraySound", &level4::spraySound)
        .field("ironSound", &level4::ironSound)
        .field("completionSound", &level4::completionSound)
        .field("clickSound", &level4::clickSound)
        .field("scissorSound", &level4::scissorSound)
        .field("rubbingSound", &level4::rubbingSound)
        .field("current", &level4::current)
        .field("mermaid", &level4::mermaid)
        .field("dummyDress", &level4::dummyDress)
        .field("dressUPSCroller", &level4::dressUPSCroller)
        .field("crownScroller", &level4::crownScroller)
        .field("neckleessScroller", &level4::neckleessScroller)
        .field("EarRingScroller", &level4::EarRingScroller)
        .field("bracletScroller", &level4::bracletScroller)
        .field("StickScroller", &level4::StickScroller)
        .field("lacesScroller", &level4::lacesScroller)
        .field("buttonScroller", &level4::buttonScroller)
        .field("bearScroller", &level4::bearScroller)
        .field("machine", &level4::machine)
        .field("thread", &level4::thread)
        .field("machineBtn", &level4::machineBtn)
        .field("machineOnBtn", &level4::machineOnBtn)
        .field("machineOffBtn", &level4::machineOffBtn)
        .field("stichCloth", &level4::stichCloth)
        .field("maskParent", &level4::maskParent)
        .field("whitestich", &level4::whitestich)
        .field("bg", &level4::bg)
        .field("bg1", &level4::bg1)
        .field("bgN", &level4::bgN)
        .field("PPPPPop", &level4::PPPPPop)
        .field("gridPos", &level4::gridPos)
        .field("comeSound", &level4::comeSound)
        .field("decApplySound", &level4::decApplySound)
        .field("congratzSound", &level4::congratzSound)
        .field("bgSound", &level4::bgSound)
        .field("bg2", &level4::bg2)
        .field("bg3", &level4::bg3)
        .field("canvas", &level4::canvas)
        .field("levelUp", &level4::levelUp)
        .field("isSound", &level4::isSound)
        .field("SoundOn", &level4::SoundOn)
        .field("SoundOff", &level4::SoundOff)
        .field("screen4BtnGrid", &level4::screen4BtnGrid)
        .field("screen4ItemGrid", &level4::screen4ItemGrid)
        .field("dummyCollider", &level4::dummyCollider)
        .field("laces", &level4::laces)
        .field("button", &level4::button)
        .field("bear", &level4::bear)
        .field("lacesSprite", &level4::lacesSprite)
        .field("buttonSprite", &level4::buttonSprite)
        .field("bearSprite", &level4::bearSprite)
        .field("doneBtn", &level4::doneBtn)
        .field("mermaidGridbtn", &level4::mermaidGridbtn)
        .field("decGrid", &level4::decGrid)
        .field("mermaidCollider", &level4::mermaidCollider)
        .field("decdress", &level4::decdress)
        .field("priviousdress", &level4::priviousdress)
        .field("crown", &level4::crown)
        .field("nakles", &level4::nakles)
        .field("earRing", &level4::earRing)
        .field("stick", &level4::stick)
        .field("braclet", &level4::braclet)
        .field("bracletExtra", &level4::bracletExtra)
        .field("dressSprite", &level4::dressSprite)
        .field("crownSprite", &level4::crownSprite)
        .field("neklasSprite", &level4::neklasSprite)
        .field("earRingSprite", &level4::earRingSprite)
        .field("stickSprite", &level4::stickSprite)
        .field("bracletSprite", &level4::bracletSprite)
        .field("bracletExtrSprite", &level4::bracletExtrSprite)
        .field("leftWing", &level4::leftWing)
        .field("rightWing", &level4::rightWing)
        .field("lvlBtn", &level4::lvlBtn);
    // Sequences run over time and can pause between steps, so they are bound through addSequence
    // and not through c.method like the plain calls below. A method that is changed from one kind
    // to the other has to move between the two groups as well.
    addSequence(c, "itemcome", &level4::itemcome);
    addSequence(c, "ironBlink", &level4::ironBlink);
    addSequence(c, "chowkGridCome", &level4::chowkGridCome);
    addSequence(c, "scissorBlink", &level4::scissorBlink);
    addSequence(c, "sewMachineCome", &level4::sewMachineCome);
    addSequence(c, "Screen4Come", &level4::Screen4Come);
    addSequence(c, "screen5Come", &level4::screen5Come);
    // The ten handlers in Drag2N's overlap table, threadwork and the nine change methods, are in
    // this list too. They are thus reached in two ways, by text name and by member pointer, and
    // the pointer type there demands no parameters and no result. A changed signature has to suit
    // both.
    c.method("showerCome", &level4::showerCome)
        .method("ironCome", &level4::ironCome)
        .method("threadwork", &level4::threadwork)
        .method("machineOn", &level4::machineOn)
        .method("machineOFf", &level4::machineOFf)
        .method("stichingDone", &level4::stichingDone)
        .method("loadLevel2C", &level4::loadLevel2C)
        .method("screen4ItemIn", &level4::screen4ItemIn)
        .method("GridItemIn", &level4::GridItemIn)
        .method("changelaces", &level4::changelaces)
        .method("changebutton", &level4::changebutton)
        .method("changebear", &level4::changebear)
        .method("changeDress", &level4::changeDress)
        .method("changeCrown", &level4::changeCrown)
        .method("changeNeckless", &level4::changeNeckless)
        .method("changeEarRings", &level4::changeEarRings)
        .method("changeStick", &level4::changeStick)
        .method("changebraclet", &level4::changebraclet)
        .method("doneBtnClick", &level4::doneBtnClick)
        .method("lvlBtnClick", &level4::lvlBtnClick)
        .method("levelUpCall", &level4::levelUpCall)
        .method("retry", &level4::retry)
        .method("mainPage", &level4::mainPage)
        .method("SoundSwitch", &level4::SoundSwitch);
}
CAREDAY_REGISTER(level4);

// Uses the fields described above, so they must have been filled by the time of the first frame.
void level4::onFirstFrame() {
    // Set before itemcome is started, so whatever that sequence sets off can already find the
    // manager through instance.
    instance = refAs<level4>();
    startSequence(this, &level4::itemcome);
    // The scene begins at normal speed whatever factor was in force before. The factor belongs to
    // the game's clock and not to this object, so a new manager does not reset it merely by being
    // created.
    game().time().speedFactor = 1.0f;
}

// Gives the eight separate fields as one list, so that callers can go through the segments by
// index. The list is built anew on each call: adding or removing entries leaves the manager's
// fields alone, but the entries refer to the same scene objects, so a change made to one of those
// is seen everywhere.
std::vector<Ref<SceneObject>> level4::segmentParents() const {
    // The order carries meaning: index i holds the segment from point i + 1 to point i + 2, so
    // index 0 is 1to2 and index 7 is 8to9. A field that was left empty still takes its place as an
    // empty entry, which keeps the later indices right.
    return {spriteMaskParent1to2, spriteMaskParent2to3, spriteMaskParent3to4, spriteMaskParent4to5,
            spriteMaskParent5to6, spriteMaskParent6to7, spriteMaskParent7to8, spriteMaskParent8to9};
}

}  // namespace careday
