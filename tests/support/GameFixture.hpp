#pragma once

#include "engine/Modules.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"
#include "game/GameTypes.hpp"
#include "support/EngineFixture.hpp"

namespace testsupport {

// An engine with every engine module and game class registered, and the game's assets.
class GameTest : public EngineTest {
protected:
    GameTest() : EngineTest(PLOWDAY_ASSET_DIR) {
        engine::registerEngineModules(engine.assets());
        game::registerGameTypes();
    }

    // Builds a scene from YAML text into the active scene and brings it to life.
    void load(const std::string& yaml) {
        engine::scenefile::Builder builder(engine::scenefile::parse(yaml, "test.yaml"),
                                           engine.scenes().activeScene(), engine.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
        for (engine::GameObject* root : engine.scenes().activeScene().roots()) {
            if (!root->live()) {
                engine::Lifecycle::bringToLife(*root);
            }
        }
    }
};

} // namespace testsupport
