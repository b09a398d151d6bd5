#pragma once

#include "game/level/rigs/RigTypes.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rigtest {

// The scene files beside these tests.
inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

class RigTest : public testsupport::GameTest {
protected:
    RigTest() { game::registerRigTypes(); }

    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }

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
};

} // namespace rigtest
