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

// The mermaid hair salon's manager, scene "level1". A fixed chain of tool
// passes on the girl's hair: each pass arms one icon of the tool list, counts
// the pieces the dragged tool touches into the progress bar, ends with the
// full-screen effect and the completion sound, disarms the tool and starts a
// short blink sequence that arms the next one. The touches arrive from the
// overlap rows of level1Drag; the turn counters let the same handlers serve
// the later rounds of the chain. The scene plays its own sound sources; the
// looping tool sounds sound while their objects under `sound` are shown.
class level1 : public ObjectScript {
public:
    // The manager of the loaded scene, set at its first frame and never
    // cleared: after a scene load it tests absent until the next one sets it.
    static Ref<level1> instance;
    static Ref<level1> Instance() { return instance; }

    // Nothing is preset: numbers start at 0, flags false, references absent.
    // Set-up, picking and washing.
    int counter = 0;      // the running pass's count, shared by every pass
    int towelturn = 0;    // raised by the brush pass: a towel pass then leads to the dryer
    int brushTurn = 0;    // raised by the massage: the brush then lays the mask paste
    int pluckerturn = 0;  // raised by the change of pose: the picker then leads to the spray
    Ref<SceneObject> pickerTool;
    Ref<SceneObject> plate;                // children 0..3: the slots
    std::vector<Ref<SceneObject>> seaHorse;  // one per slot, in slot order
    Ref<SceneObject> shampooTool;
    Ref<SceneObject> spongeTool;
    Ref<SceneObject> showerTool;
    Ref<SceneObject> towelTool;
    Ref<SceneObject> brushTool;
    Ref<SceneObject> shampoodrops;
    Ref<SceneObject> soapParent;
    Ref<SceneObject> soapPaste;  // shown only inside the switched-on masks of the soap pieces
    Picture maskFront;           // the hair mask that soapPaste takes after the first towel pass
    Ref<SceneObject> waterdrops;
    Ref<SceneObject> waterParent;
    Ref<SceneObject> dust;
    Ref<SceneObject> dragged;  // the drag proxy; child 0 is its tip
    Ref<UiSlider> StatusSlider;
    Ref<EffectEmitter> fullScreenEffect;
    Ref<EffectEmitter> circularEffect;
    Ref<EffectEmitter> showerParticle;
    Ref<SoundSource> compSound;
    Ref<SoundSource> pickSound;
    Ref<SoundSource> dragPlaceSound;
    Ref<SceneObject> sound;  // looping tool sounds by child index: shown is sounding
    Ref<SceneObject> damagehair1;
    // What the drag script reads.
    Ref<UiScrollView> scroller;  // the tool list
    Ref<SoundSource> clickSound;
    Ref<SceneObject> handIndi;  // the hand indicator, with the clip "headIndi"
    Ref<SceneObject> headCollider;
    Ref<SceneObject> handmsg;  // the massage hand
    Ref<EffectEmitter> oildrop;
    Ref<EffectEmitter> growPart;
    Ref<SceneObject> backhair;
    Ref<SoundSource> steamerSound;
    Ref<MotionMachine> mermaid;  // flag "isMove"
    // Treatments.
    float fillValue = 0.0f;  // the fill of the contact passes, one value for all of them
    bool isSteamerWorking = false;
    int dryerTurn = 0;
    int scisorTurn = 0;
    int growTurn = 0;
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};  // the colour every fade is written through
    Ref<EffectEmitter> applyEffect;
    Ref<EffectEmitter> steamPart;
    Ref<SceneObject> dryerTool;
    Ref<SceneObject> scisor;
    Ref<SceneObject> growTool;
    Ref<SceneObject> water;
    Ref<SceneObject> steamerTool;
    Ref<SceneObject> steamerBtn;
    Ref<SceneObject> steamMachine;
    Picture machineOnBtn;
    Picture machineOffBtn;
    Ref<SceneObject> hairParent;
    std::vector<Ref<SceneObject>> hair;
    Ref<SceneObject> newhairParent;
    // Finishing and the level end.
    Ref<SceneObject> girl;
    Ref<SceneObject> tail;
    std::vector<Ref<SceneObject>> hairTool;  // the items the picker takes
    Ref<SceneObject> damagehair2;
    Ref<SceneObject> oilTool;
    Ref<SceneObject> oilDropsParent;
    Ref<SceneObject> maskpasteparent;
    Ref<SceneObject> maskpaste;
    Ref<SceneObject> combTool;
    Ref<SoundSource> combSound;
    Ref<EffectEmitter> scisorParticle;
    Ref<SceneObject> newHair;
    Ref<SceneObject> doneBtn;
    Ref<SoundSource> congratzSound;
    Ref<SceneObject> levelUp;
    bool isSound = false;  // true: the next press of the music button turns the music on
    Picture SoundOn;
    Picture SoundOff;
    Ref<SoundSource> bgSound;

    static void describe(ClassBuilder<level1>& c);

    void onFirstFrame() override;
    // The steamer's fill, while its button is held.
    void onFrame() override;

    // Overlap handlers, called by level1Drag with the touching object (the
    // proxy or its tip) and the touched one.
    void pickerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void plateCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void soapMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void waterdropsMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void towelMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void brushCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // An item the picker let go of before the plate goes back where it was
    // (called by the picker's release).
    void putBackPickedItem();

    Sequence pickerBlink();
    Sequence goaway();
    Sequence shampooToolBlink();
    Sequence spongeBlink();
    Sequence showerBlink();
    Sequence towelBlink();
    Sequence brushBlink();

    // Treatments: dryer, steamer, the first cut and its growth.
    Sequence dryerBlink();
    void dryerworking();  // once per physics step of contact
    void steamerButtonclick();
    void steamerOn();
    void steamerOFF();
    Sequence steamerDone();
    Sequence sicorBlink();
    void scissorworking(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence hairGrowBlink();
    void growworking(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // Finishing: the turn, the spray, oil, massage, mask paste, rinse, comb,
    // the repeated cuts and growths, and the level end.
    Sequence mermaidChangePos();
    void sprayworking();  // once per physics step of contact
    Sequence oilBlink();
    void oilworking(Ref<SceneObject> obh, Ref<SceneObject> collision);
    void handworking();  // once per physics step of contact
    void maskpasteworking(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void showerworking(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence combBlink();
    void combworking();  // once per physics step of contact
    void Againscissorworking(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void Againgrowworking(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // Bound to the done button, the level-up panel's buttons and the music button.
    void doneBtnclick();
    void lvlUpCall();
    void retry();
    void mainPage();
    void nextlevel();
    void SoundSwitch();

private:
    // Arming a tool switches its hit box and its hint on; disarming, both off.
    static void arm(const Ref<SceneObject>& tool, bool on);
    // A looping tool sound under `sound` sounds while its object is shown.
    void loopSound(int child, bool on);
    // One counted touch of a washing pass: the bar gains share and shows.
    void fillBar(float share);
    // What every washing pass does at its end; obj is the proxy or its tip.
    void endWashingPass(const Ref<SceneObject>& obj, const Ref<SceneObject>& tool);
    Ref<SceneObject> tip() const;
    // The proxy's picture goes, the proxy itself stays.
    void hideProxyPicture();
    // One step of a contact pass: the fill closes a hundredth of its gap to 1
    // and the bar takes it. True once the pass is full.
    bool fillStep();
    // Writes the picture's tint again with a new alpha, through cl.
    void fade(const Ref<SceneObject>& picture, float alpha);

    Ref<SceneObject> pickedItem;  // the item on the picker's tip, until it is on the plate
};

}  // namespace careday
