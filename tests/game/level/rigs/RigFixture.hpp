#pragma once

#include "game/level/rigs/RigTypes.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>

namespace rigtest {

// The scene files beside these tests.
inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

class RigTest : public testsupport::GameTest {
protected:
    RigTest() { game::registerRigTypes(); }
};

} // namespace rigtest
