#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/UiThread.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace stationtest {

inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

inline constexpr float paused = 0.000001f;

// The stations' scene under the first level's name, and an empty level screen; the video-ad SDK
// fills its requests at the next frame, the ad network never does.
class StationTest : public testsupport::GameTest {
protected:
    StationTest() {
        engine.scenes().setBuildList({{"5Level1Fuel", sceneDir / "Stations.yaml"},
                                      {"3.1LevelsSelection", sceneDir / "Empty.yaml"}});
        engine.settings().setString("Sounds", "SoundOn");
        engine.settings().setString("Crop", "Wheat");
        auto never = packages::ads::SdkBehaviour{packages::ads::LoadOutcome::never(),
                                                 packages::ads::ShowEnd::Finished};
        packages::ads::networkScript(packages::ads::NetworkFormat::Interstitial)
            .setBehaviour(never);
        packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo)
            .setBehaviour(never);
        packages::ads::video::script().setBehaviour(
            {packages::ads::LoadOutcome::afterFrames(1), packages::ads::ShowEnd::Finished});
    }
    ~StationTest() override { packages::platform::waitForUiThread(); }

    void open() {
        ASSERT_TRUE(engine.scenes().loadSceneNow("5Level1Fuel")) << dump();
        step(2);
    }

    // Puts the vehicle there; the next physics step sees it.
    void driveTo(const std::string& place) {
        object("Vehicle").transform().setPosition(object(place).transform().position());
        step();
    }
    void driveAway() {
        object("Vehicle").transform().setPosition({20, 0, 30});
        step();
    }

    bool frozen() { return object("Vehicle").getComponent<packages::vehicle::Vehicle>()->frozen(); }
    int cash() { return engine.settings().getInt("v_Cash"); }
    float timeScale() { return engine.time().timeScale(); }
    engine::ui::Image& image(std::string_view path) {
        return *object(path).getComponent<engine::ui::Image>();
    }
    bool colliderOn(std::string_view path) {
        return object(path).getComponent<engine::BoxCollider>()->enabled();
    }
    // Frames of 1/60 s while play may be paused (the scaled clock then stands nearly still).
    void frames(int n) { step(n); }

    std::string dump() {
        std::string all;
        for (const auto& e : log.entries()) {
            all += e.text + "\n";
        }
        return all;
    }

    engine::LogCapture log;
};

} // namespace stationtest
