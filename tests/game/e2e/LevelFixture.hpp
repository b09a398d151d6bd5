#pragma once

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {

// A real level from the game's build list, entered as a player would after the menus: the main
// menu's defaults stored and the on-screen controls chosen, on a 1280 x 720 screen.
class LevelTest : public rigtest::RigTest {
protected:
    void open(int buildIndex) {
        ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        engine.input().setScreenSize(1280, 720);
        auto& store = engine.settings();
        store.setString("Sounds", "SoundOn");
        store.setInt("v_Cash", 5000);
        store.setString("Crop", "Wheat");
        store.setString("tractor", "red");
        store.setString("ControlMode", "Buttons");
        packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Mobile;
        ASSERT_TRUE(engine.scenes().loadSceneNow(buildIndex));
        step();
    }

    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }

    void click(std::string_view path) { ASSERT_TRUE(engine::ui::driver::click(path)) << path; }

    void backKey() {
        engine.input().pressKey(engine::Key::Escape);
        step();
        engine.input().releaseKey(engine::Key::Escape);
        step();
    }

    packages::vehicle::Vehicle* vehicle(std::string_view path) {
        return object(path).getComponent<packages::vehicle::Vehicle>();
    }
};

} // namespace e2e
