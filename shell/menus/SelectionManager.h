#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The pony chooser ("selection"). On arrival it shows the full-screen ad a
// leaving scene asked for through "addd", and scrolls the pony cards in. A
// chosen card's number goes to "currentPony" and the salon opens a second
// later.
class SelectionManager : public ObjectScript {
public:
    Ref<SceneObject> scrollerr;       // the scrolling list of pony cards
    Ref<UiScrollbar> sb;              // its scrollbar, driven by the intro tween
    Ref<SoundSource> buttonsound;     // played by no behaviour
    Ref<SoundSource> selectionSoudn;  // a card is chosen
    Ref<EffectEmitter> startEffect;   // the burst on the chosen card

    static void describe(ClassBuilder<SelectionManager>& c);

    void onFirstFrame() override;

    // Bound to the home button and to every card's button.
    void home();
    void Next();
    // Receives the intro value tween.
    void tweenOnUpdateCallBack1(float newValue);

    Sequence waitt();
};

}  // namespace careday
