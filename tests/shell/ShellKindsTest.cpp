/*
 * Builds one scene as JSON text, loads it into a world and reads every value back from the scripts
 * it created. The kBankSounds table drives both halves for the sound bank: it writes a sound
 * object and a slot for each entry, then checks that the slot's member holds the object of that
 * name. The hint and motion scripts are written out by hand, so a new field there needs a value in
 * the text and a matching check in the test. The world is never stepped, so the fields are read
 * just as the load left them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/SceneLoader.h"
#include "platform/media/SoundSource.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/PunchRotation.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/EyeClose.h"
#include "shell/motion/Fly.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "shell/motion/Rotate.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

// The bank's single sounds, by the name the scene data gives each.
const std::pair<const char*, Ref<SoundSource> SoundsManagerr::*> kBankSounds[] = {
    {"TouchSound", &SoundsManagerr::TouchSound},     {"PickSound", &SoundsManagerr::PickSound},
    {"DropSound", &SoundsManagerr::DropSound},       {"CompletionSound", &SoundsManagerr::CompletionSound},
    {"CombSound", &SoundsManagerr::CombSound},       {"ShampoSound", &SoundsManagerr::ShampoSound},
    {"rubSound", &SoundsManagerr::rubSound},         {"ShowerSound", &SoundsManagerr::ShowerSound},
    {"SteamerSound", &SoundsManagerr::SteamerSound}, {"DryerSound", &SoundsManagerr::DryerSound},
    {"SecssorSound", &SoundsManagerr::SecssorSound}, {"ApplySound", &SoundsManagerr::ApplySound},
    {"GuggleSound", &SoundsManagerr::GuggleSound},   {"TeethSound", &SoundsManagerr::TeethSound},
    {"LiquadSound", &SoundsManagerr::LiquadSound},   {"SugarSound", &SoundsManagerr::SugarSound},
    {"MachineSound", &SoundsManagerr::MachineSound}, {"DrinkSound", &SoundsManagerr::DrinkSound},
    {"EatSound", &SoundsManagerr::EatSound},         {"CoinSound", &SoundsManagerr::CoinSound},
    {"failSound", &SoundsManagerr::failSound},       {"MusicSound", &SoundsManagerr::MusicSound},
    {"hitSound", &SoundsManagerr::hitSound},         {"JumpSound", &SoundsManagerr::JumpSound},
    {"bp", &SoundsManagerr::bp},                     {"xray", &SoundsManagerr::xray},
    {"syrop", &SoundsManagerr::syrop},               {"heartbeat", &SoundsManagerr::heartbeat},
    {"audioSource", &SoundsManagerr::audioSource},
};

// A scene file that sets every scene-settable field of the shell's kinds by
// the authors' names, letter for letter, each to a value of its own.
std::string sceneSettingEveryField() {
    // Two pieces grow side by side: sounds holds the child objects, slots the bank's fields that
    // point at them. For TouchSound they gain an object with that name and id, and the slot
    // "TouchSound": "@TouchSound".
    std::string sounds, slots;
    for (const auto& [name, member] : kBankSounds) {
        // The comma at the end is always right, because Voice1 follows the last sound in the list.
        sounds += std::string(R"({"name": ")") + name + R"(", "id": ")" + name + R"(", "parts": [{"kind": "SoundSource"}]},)";
        // Here too the trailing comma is needed: ExpressionSound comes straight after the slots.
        slots += std::string("\"") + name + "\": \"@" + name + "\", ";
    }
    // A value starting with @ refers to an object's id, not its name, which is why Target is
    // reached as "@target". Fields of one script get different values, such as time 1.25 and delay
    // 0.5 in RotateHelper, so two swapped fields would show up in the checks.
    return R"({"objects": [
        {"name": "Bank", "children": [)" + sounds + R"(
            {"name": "Voice1", "id": "voice1", "parts": [{"kind": "SoundSource"}]},
            {"name": "Voice2", "id": "voice2", "parts": [{"kind": "SoundSource"}]}],
         "scripts": [{"kind": "SoundsManagerr", )" + slots + R"("ExpressionSound": ["@voice1", "@voice2"]}]},
        {"name": "Target", "id": "target"},
        {"name": "PoseA", "id": "poseA"},
        {"name": "PoseB", "id": "poseB"},
        {"name": "Eye", "id": "eye"},
        {"name": "Hints", "scripts": [
            {"kind": "ScaleHelper2", "enabled": false, "FinalScale": [1.5, 2.5, 3.5], "easeType": 5, "loopType": 2, "time": 0.75},
            {"kind": "RotateHelper", "enabled": false, "FinalScale": [0, 0, 12], "easeType": 7, "loopType": 1, "time": 1.25, "delay": 0.5},
            {"kind": "MoveHelperGen", "enabled": false, "FinalPosition": [3, -2, 0], "easeType": 9, "loopType": 2, "time": 2.5, "Pos": "@target"},
            {"kind": "PunchRotation", "enabled": false, "FinalRotation": [0, 0, 8], "speed": 1.4, "time": 0.6}]},
        {"name": "Motion", "scripts": [
            {"kind": "Rotate", "enabled": false, "speed": -2.5},
            {"kind": "Fly", "enabled": false, "poses": ["@poseA", "@poseB"]},
            {"kind": "EyeClose", "enabled": false, "closeEye": "@eye"},
            {"kind": "HeartBeatAnimationEffect", "enabled": false, "intensity": 1.3, "animSpeed": 2.0, "delay": 0.4}]}
    ]})";
}

// The object must exist and carry a T, since the result is dereferenced unchecked. The reference
// points at the script in the world and must not outlive it.
template <class T>
T& scriptOn(TestWorld& w, const char* object) {
    return w.get(object).find<T>().get();
}

// Scene data reaches these by the authors' names, letter for letter: a field
// renamed fails the load, and each name lands on its own member.
TEST(ShellKindsTest, SceneDataReachesEveryFieldByTheAuthorsName) {
    TestWorld w;
    TempDir empty;
    // The folder is empty, so the scene can come only from the text passed in.
    SceneLoader loader(empty.path());
    const SceneReport report = loader.loadText("scenes/ShellKinds.json", sceneSettingEveryField(), w.game());
    // Stops here on a load error and prints the report, since the reads below rely on every script
    // being there.
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);

    const SoundsManagerr& bank = scriptOn<SoundsManagerr>(w, "Bank");
    for (const auto& [name, member] : kBankSounds) {
        // An empty slot ends the test before the next line dereferences it. The brackets there are
        // needed because -> binds tighter than .*.
        ASSERT_TRUE(bank.*member) << name;
        // Each sound object bears its field's name, so a CombSound reference stored in ShampoSound
        // is caught by the name it brings along.
        EXPECT_EQ((bank.*member)->object().name(), name);
    }
    ASSERT_EQ(bank.ExpressionSound.size(), 2u);
    // The second voice is checked by name to show that the list keeps the order of the file.
    EXPECT_EQ(bank.ExpressionSound.at(1)->object().name(), "Voice2");

    const ScaleHelper2& pulse = scriptOn<ScaleHelper2>(w, "Hints");
    EXPECT_EQ(pulse.FinalScale, Vec3(1.5f, 2.5f, 3.5f));
    // The expected value goes through the same number conversion, so this proves that the 5
    // arrived, not which curve it selects.
    EXPECT_EQ(pulse.easeType, easeFromNumber(5));
    // Loop types are checked by their meaning instead: 2 has to become pingPong, and 1 in
    // RotateHelper has to become loop.
    EXPECT_EQ(pulse.loopType, LoopKind::pingPong);
    EXPECT_FLOAT_EQ(pulse.time, 0.75f);

    const RotateHelper& turn = scriptOn<RotateHelper>(w, "Hints");
    // Both helpers have a FinalScale, so each is given its own vector to tell them apart.
    EXPECT_EQ(turn.FinalScale, Vec3(0.0f, 0.0f, 12.0f));
    EXPECT_EQ(turn.easeType, easeFromNumber(7));
    EXPECT_EQ(turn.loopType, LoopKind::loop);
    EXPECT_FLOAT_EQ(turn.time, 1.25f);
    EXPECT_FLOAT_EQ(turn.delay, 0.5f);

    const MoveHelperGen& move = scriptOn<MoveHelperGen>(w, "Hints");
    EXPECT_EQ(move.FinalPosition, Vec3(3.0f, -2.0f, 0.0f));
    EXPECT_EQ(move.easeType, easeFromNumber(9));
    EXPECT_EQ(move.loopType, LoopKind::pingPong);
    EXPECT_FLOAT_EQ(move.time, 2.5f);
    // Compares object handles, so Pos must refer to the very object named Target and not just to
    // its position.
    EXPECT_EQ(move.Pos, w.object("Target"));

    const PunchRotation& punch = scriptOn<PunchRotation>(w, "Hints");
    EXPECT_EQ(punch.FinalRotation, Vec3(0.0f, 0.0f, 8.0f));
    EXPECT_FLOAT_EQ(punch.speed, 1.4f);
    EXPECT_FLOAT_EQ(punch.time, 0.6f);

    EXPECT_FLOAT_EQ(scriptOn<Rotate>(w, "Motion").speed, -2.5f);
    const Fly& fly = scriptOn<Fly>(w, "Motion");
    ASSERT_EQ(fly.poses.size(), 2u);
    // Each pose is compared by place in the list, so a reversed order fails.
    EXPECT_EQ(fly.poses.at(0), w.object("PoseA"));
    EXPECT_EQ(fly.poses.at(1), w.object("PoseB"));
    EXPECT_EQ(scriptOn<EyeClose>(w, "Motion").closeEye, w.object("Eye"));
    const HeartBeatAnimationEffect& beat = scriptOn<HeartBeatAnimationEffect>(w, "Motion");
    EXPECT_FLOAT_EQ(beat.intensity, 1.3f);
    EXPECT_FLOAT_EQ(beat.animSpeed, 2.0f);
    EXPECT_FLOAT_EQ(beat.delay, 0.4f);
}

}  // namespace
