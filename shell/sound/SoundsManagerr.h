#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/media/SoundSource.h"

namespace careday {

// The sound bank of one scene: named sound slots and the voice clips. It plays
// nothing by itself; scripts reach it through `instance` and play, stop or poll
// a slot directly. A scene fills only the slots its scripts use; every slot is
// absent until the scene data sets it.
class SoundsManagerr : public ObjectScript {
public:
    // The bank of the current scene, set at its first frame and never cleared:
    // after a scene load it tests absent until the new scene's bank sets it.
    static Ref<SoundsManagerr> instance;
    static Ref<SoundsManagerr> Instance() { return instance; }

    Ref<SoundSource> TouchSound;
    Ref<SoundSource> PickSound;
    Ref<SoundSource> DropSound;
    Ref<SoundSource> CompletionSound;
    Ref<SoundSource> CombSound;
    Ref<SoundSource> ShampoSound;
    Ref<SoundSource> rubSound;
    Ref<SoundSource> ShowerSound;
    Ref<SoundSource> SteamerSound;
    Ref<SoundSource> DryerSound;
    Ref<SoundSource> SecssorSound;
    Ref<SoundSource> ApplySound;
    Ref<SoundSource> GuggleSound;
    Ref<SoundSource> TeethSound;
    Ref<SoundSource> LiquadSound;
    Ref<SoundSource> SugarSound;
    Ref<SoundSource> MachineSound;
    Ref<SoundSource> DrinkSound;
    Ref<SoundSource> EatSound;
    Ref<SoundSource> CoinSound;
    Ref<SoundSource> failSound;
    Ref<SoundSource> MusicSound;
    Ref<SoundSource> hitSound;
    Ref<SoundSource> JumpSound;
    Ref<SoundSource> bp;
    Ref<SoundSource> xray;
    Ref<SoundSource> syrop;
    Ref<SoundSource> heartbeat;
    std::vector<Ref<SoundSource>> ExpressionSound;  // the voice clips speakingSound picks from
    Ref<SoundSource> audioSource;

    static void describe(ClassBuilder<SoundsManagerr>& c);

    void onFirstFrame() override;

    // Plays one voice clip at random; a scene without usable clips stays quiet.
    void speakingSound();
};

}  // namespace careday
