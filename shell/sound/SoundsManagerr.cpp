/*
 * Publishes a scene's sound bank through a static reference and plays random voice clips from it.
 * The scene data fills the slots under the names bound in describe, and the bank puts itself into
 * `instance` at its first frame, so scripts can count on it only after that. Other sounds are
 * played by the scripts themselves, straight from the slots.
 */
#include "shell/sound/SoundsManagerr.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"

namespace careday {

Ref<SoundsManagerr> SoundsManagerr::instance;

void SoundsManagerr::describe(ClassBuilder<SoundsManagerr>& c) {
    // The strings are the names under which the slots are bound, so renaming a member should leave
    // its string as it is, odd spelling included.
    c.field("TouchSound", &SoundsManagerr::TouchSound)
        .field("PickSound", &SoundsManagerr::PickSound)
        .field("DropSound", &SoundsManagerr::DropSound)
        .field("CompletionSound", &SoundsManagerr::CompletionSound)
        .field("CombSound", &SoundsManagerr::CombSound)
        .field("ShampoSound", &SoundsManagerr::ShampoSound)
        .field("rubSound", &SoundsManagerr::rubSound)
        .field("ShowerSound", &SoundsManagerr::ShowerSound)
        .field("SteamerSound", &SoundsManagerr::SteamerSound)
        .field("DryerSound", &SoundsManagerr::DryerSound)
        .field("SecssorSound", &SoundsManagerr::SecssorSound)
        .field("ApplySound", &SoundsManagerr::ApplySound)
        .field("GuggleSound", &SoundsManagerr::GuggleSound)
        .field("TeethSound", &SoundsManagerr::TeethSound)
        .field("LiquadSound", &SoundsManagerr::LiquadSound)
        .field("SugarSound", &SoundsManagerr::SugarSound)
        .field("MachineSound", &SoundsManagerr::MachineSound)
        .field("DrinkSound", &SoundsManagerr::DrinkSound)
        .field("EatSound", &SoundsManagerr::EatSound)
        .field("CoinSound", &SoundsManagerr::CoinSound)
        .field("failSound", &SoundsManagerr::failSound)
        .field("MusicSound", &SoundsManagerr::MusicSound)
        .field("hitSound", &SoundsManagerr::hitSound)
        .field("JumpSound", &SoundsManagerr::JumpSound)
        .field("bp", &SoundsManagerr::bp)
        .field("xray", &SoundsManagerr::xray)
        .field("syrop", &SoundsManagerr::syrop)
        .field("heartbeat", &SoundsManagerr::heartbeat)
        .field("ExpressionSound", &SoundsManagerr::ExpressionSound)
        .field("audioSource", &SoundsManagerr::audioSource);
    c.method("speakingSound", &SoundsManagerr::speakingSound);
}
CAREDAY_REGISTER(SoundsManagerr);

// If several banks run a first frame, the last one to do so is the one scripts reach.
void SoundsManagerr::onFirstFrame() { instance = refAs<SoundsManagerr>(); }

void SoundsManagerr::speakingSound() {
    // The voice is a flourish on top of a finished step: no list, an empty one
    // or a clip that is gone must never cost the caller the rest of its step.
    try {
        const int count = static_cast<int>(ExpressionSound.size());
        // With an empty list count is 0 and no index can pass the check below: even 0 fails it, as
        // 0 >= 0.
        const int i = game().random().rangeInt(0, count);
        // Thrown only to reach the handler below, which ends the call quietly; the fault does not
        // get out to the caller.
        if (i < 0 || i >= count) throw ScriptFault("no voice clip " + std::to_string(i));
        // Starts the clip without stopping one begun by an earlier call.
        ExpressionSound[static_cast<std::size_t>(i)]->play();
    } catch (const std::exception&) {
        // Swallowed on purpose: nothing plays and the caller goes on.
    }
}

}  // namespace careday
