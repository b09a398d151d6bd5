#pragma once

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiDriver.hpp"
#include "levelbot/Arrival.hpp"
#include "levelbot/Script.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {

// A real level from the game's build list, entered as a player would after the menus, on a
// 1280 x 720 screen.
class LevelTest : public testsupport::GameTest {
protected:
    void open(int buildIndex, int currentLevel) {
        ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        engine.input().setScreenSize(1280, 720);
        levelbot::arriveFromMenus(engine, currentLevel);
        ASSERT_TRUE(engine.scenes().loadSceneNow(buildIndex));
        step();
    }

    void click(std::string_view path) { ASSERT_TRUE(engine::ui::driver::click(path)) << path; }

    void backKey() {
        engine.input().pressKey(engine::Key::Escape);
        step();
        engine.input().releaseKey(engine::Key::Escape);
        step();
    }

    // Runs a bot's script on the level until it ends (at most that many seconds).
    void play(levelbot::Script& script, float limit) {
        for (int i = 0; i < limit * 60 && script.tick(); ++i) {
            step();
        }
        EXPECT_TRUE(script.passed()) << script.failure();
    }

    packages::vehicle::Vehicle* vehicle(std::string_view path) {
        return object(path).getComponent<packages::vehicle::Vehicle>();
    }
};

} // namespace e2e
