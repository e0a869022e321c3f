#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

using namespace careday;

namespace {

struct Kind {
    const char* name;
    std::vector<std::string> fields;  // as the scene data names them, in order
};

// Scene data reaches these by the authors' names, letter for letter.
TEST(ShellKindsTest, SceneSettableFieldsKeepTheAuthorsNames) {
    const Kind table[] = {
        {"SoundsManagerr",
         {"TouchSound",  "PickSound",   "DropSound",    "CompletionSound", "CombSound",       "ShampoSound",
          "rubSound",    "ShowerSound", "SteamerSound", "DryerSound",      "SecssorSound",    "ApplySound",
          "GuggleSound", "TeethSound",  "LiquadSound",  "SugarSound",      "MachineSound",    "DrinkSound",
          "EatSound",    "CoinSound",   "failSound",    "MusicSound",      "hitSound",        "JumpSound",
          "bp",          "xray",        "syrop",        "heartbeat",       "ExpressionSound", "audioSource"}},
        {"ScaleHelper2", {"FinalScale", "easeType", "loopType", "time"}},
        {"RotateHelper", {"FinalScale", "easeType", "loopType", "time", "delay"}},
        {"MoveHelperGen", {"FinalPosition", "easeType", "loopType", "time", "Pos"}},
        {"PunchRotation", {"FinalRotation", "speed", "time"}},
        {"Rotate", {"speed"}},
        {"Fly", {"poses"}},
        {"EyeClose", {"closeEye"}},
        {"HeartBeatAnimationEffect", {"intensity", "animSpeed", "delay"}},
    };
    for (const auto& kind : table) {
        SCOPED_TRACE(kind.name);
        const TypeInfo* info = Registry::instance().find(kind.name);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->isScript);
        std::vector<std::string> names;
        for (const auto& f : info->fields) names.push_back(f.name);
        EXPECT_EQ(names, kind.fields);
    }
}

}  // namespace
