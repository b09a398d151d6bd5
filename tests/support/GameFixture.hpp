#pragma once

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"
#include "game/GameTypes.hpp"
#include "support/EngineFixture.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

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

    // That much game time in frames of 1/60 s.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }

    // Runs frames until the scaled game clock reads at least `time`.
    void until(double time) {
        while (engine.time().time() < time) {
            step();
        }
    }

    // An object of the active scene by its path from a root, hidden ones too.
    engine::GameObject& object(std::string_view path) {
        std::string_view rootName = path.substr(0, path.find('/'));
        for (engine::GameObject* root : engine.scenes().activeScene().roots()) {
            if (root->name() != rootName) {
                continue;
            }
            engine::GameObject* found = rootName.size() == path.size()
                                            ? root
                                            : root->findPath(path.substr(rootName.size() + 1));
            if (found) {
                return *found;
            }
        }
        throw std::runtime_error("no object " + std::string(path));
    }
    bool shown(std::string_view path) { return object(path).activeSelf(); }

    // Clicks started since the audio starts were last cleared.
    int clicks() {
        int n = 0;
        for (const auto& s : engine::AudioSystem::current().starts()) {
            n += s.clip == "click";
        }
        return n;
    }
};

} // namespace testsupport
