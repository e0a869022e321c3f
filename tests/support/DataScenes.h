#pragma once
#include <memory>
#include <string>

#include "platform/data/SceneLoader.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Makes the world open scenes from scene files by name: the index, scene files
// and shared templates of dataDir (empty: the world's own data folder, whose
// catalog the media fields check). Errors of a scene that fails go to the log.
std::shared_ptr<SceneLoader> useDataScenes(TestWorld& world, const std::string& dataDir = {});

}  // namespace careday::test
