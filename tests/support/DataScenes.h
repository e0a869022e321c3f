#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/SceneLoader.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Makes the world open scenes from scene files by name: the index, scene files
// and shared templates of dataDir (empty: the world's own data folder, whose
// catalog the media fields check). Errors of a scene that fails go to the log.
std::shared_ptr<SceneLoader> useDataScenes(TestWorld& world, const std::string& dataDir = {});

// Steps the world a frame at a time until the active scene is `name`, for at
// most `seconds` (by default longer than any menu takes to change scene).
::testing::AssertionResult reaches(TestWorld& w, const std::string& name, double seconds = 3.0,
                                   double frame = 1.0 / 60.0);

}  // namespace careday::test
