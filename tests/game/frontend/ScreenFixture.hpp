#pragma once

#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "packages/platform/UiThread.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace frontendtest {

// A screen of the game's build list opened on its own, on a 1280 x 720 screen, with its
// development copies of the click sound and the ad services; both SDKs fill at once.
class ScreenTest : public testsupport::GameTest {
protected:
    ScreenTest() {
        packages::registerLocalizationAssets(engine.assets());
        engine.input().setScreenSize(1280, 720);
        auto quick = packages::ads::SdkBehaviour{packages::ads::LoadOutcome::afterFrames(1),
                                                 packages::ads::ShowEnd::Finished};
        packages::ads::video::script().setBehaviour(quick);
        EXPECT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
    }
    ~ScreenTest() override { packages::platform::waitForUiThread(); }

    // Opens the screen and runs its first frame; the clicks are counted from there.
    void open(std::string_view scene) {
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene)) << scene;
        step();
        engine::AudioSystem::current().clearStarts();
    }

    // Taps a control as a player does; fails when a player could not reach it.
    void tap(std::string_view path) {
        ASSERT_TRUE(engine::ui::driver::click(path)) << path;
        step();
    }

    void backKey() {
        engine.input().pressKey(engine::Key::Escape);
        step();
        engine.input().releaseKey(engine::Key::Escape);
        step();
    }

    std::string scene() { return engine.scenes().activeSceneName(); }
    // Shown on screen: the object and every parent active.
    bool visible(std::string_view path) { return engine.find(path) != nullptr; }

    // Clicks since the last call.
    int newClicks() {
        int n = clicks();
        engine::AudioSystem::current().clearStarts();
        return n;
    }

    engine::SettingsStore& store() { return engine.settings(); }
};

} // namespace frontendtest
