#pragma once

#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/UiThread.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace landtest {

inline const std::filesystem::path fieldScene =
    std::filesystem::path(__FILE__).parent_path() / "Field.yaml";

// The field scene under a plain level name and under the harvester scene's name; the video-ad
// SDK fills its requests, the ad network never does.
class LandTest : public testsupport::GameTest {
protected:
    LandTest() {
        engine.scenes().setBuildList({{"5Level1", fieldScene}, {"12Level8Harvester", fieldScene}});
        auto never = packages::ads::SdkBehaviour{packages::ads::LoadOutcome::never(),
                                                 packages::ads::ShowEnd::Finished};
        packages::ads::networkScript(packages::ads::NetworkFormat::Interstitial)
            .setBehaviour(never);
        packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo)
            .setBehaviour(never);
        packages::ads::video::script().setBehaviour(
            {packages::ads::LoadOutcome::afterFrames(1), packages::ads::ShowEnd::Finished});
    }
    ~LandTest() override { packages::platform::waitForUiThread(); }

    // Loads the field scene and runs its starts and the SDKs' first fills.
    void open(const char* scene = "5Level1") {
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
        step(2);
    }

    game::LandChecker& field() { return *object("Field").getComponent<game::LandChecker>(); }
    packages::vehicle::Vehicle& rig() {
        return *object("Rig").getComponent<packages::vehicle::Vehicle>();
    }
    // The rig's working collider takes the tag; the spare one keeps its own.
    void work(std::string_view tag) { object("Rig/Blade").setTag(tag); }
    // Straight along the field; the speed reads exactly this from the next physics step on.
    void drive(float kmh) {
        object("Rig").getComponent<engine::Rigidbody>()->setVelocity({0, 0, kmh / 3.6f});
    }
    void lowerCultivator(bool down) { game::CultvtrMove::isCultvtDown = down; }

    // One physics step per frame.
    void physicsSteps(int n) { step(n, engine::Time::fixedDeltaTime); }

    std::string progressText() {
        return object("Canvas/Progress").getComponent<engine::ui::Text>()->text;
    }
    int patches() { return static_cast<int>(engine.findGameObjectsWithTag("cultFields").size()); }
    bool fadingOut() { return game::fadeInOut::instance->fadeout; }
    int cash() { return engine.settings().getInt("v_Cash"); }
};

} // namespace landtest
