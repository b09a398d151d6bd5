#pragma once

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>

namespace harvesttest {

// The scene files beside these tests.
inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

class HarvestTest : public testsupport::GameTest {
protected:
    // Opens a scene file under a level name and runs its first frame.
    void open(const char* file, const char* scene = "12Level8Harvester") {
        engine.scenes().setBuildList({{scene, sceneDir / file}});
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
        step();
    }
};

} // namespace harvesttest
