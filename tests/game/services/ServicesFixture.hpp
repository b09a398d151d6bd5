#pragma once

#include "engine/scene/Assets.hpp"
#include "game/services/ServiceTypes.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/Toasts.hpp"
#include "packages/platform/UiThread.hpp"
#include "support/EngineFixture.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace servicestest {

// An engine with the service types registered and both SDKs under the test's control.
class ServicesTest : public testsupport::EngineTest {
protected:
    explicit ServicesTest(const std::filesystem::path& assetDir = {}) : EngineTest(assetDir) {
        game::registerServiceTypes();
    }
    ~ServicesTest() override {
        packages::platform::waitForUiThread();
        engine::Clock::clearFixedNow();
    }

    // Whether each SDK fills its requests (at the next frame) or never.
    void fills(bool network, bool video) {
        auto behaviour = [](bool fill) {
            return packages::ads::SdkBehaviour{fill ? packages::ads::LoadOutcome::afterFrames(1)
                                                    : packages::ads::LoadOutcome::never(),
                                               packages::ads::ShowEnd::Finished};
        };
        packages::ads::networkScript(packages::ads::NetworkFormat::Interstitial)
            .setBehaviour(behaviour(network));
        packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo)
            .setBehaviour(behaviour(network));
        packages::ads::video::script().setBehaviour(behaviour(video));
    }

    game::ZervaSdk& createFacade(std::shared_ptr<engine::Prefab> panels = nullptr) {
        auto& sdk = engine.createObject("Services").addComponent<game::ZervaSdk>();
        sdk.moregameObj = panels;
        return sdk;
    }
    // Created, started, and the SDKs' first fills given a frame.
    game::ZervaSdk& startFacade(std::shared_ptr<engine::Prefab> panels = nullptr) {
        game::ZervaSdk& sdk = createFacade(std::move(panels));
        step(2);
        return sdk;
    }

    // The toast on screen once the UI thread is done and a frame has handed it over.
    std::optional<std::string> toast() {
        packages::platform::waitForUiThread();
        step();
        auto shown = packages::platform::currentToast();
        return shown ? std::optional<std::string>(shown->text) : std::nullopt;
    }

    std::size_t requests(packages::ads::NetworkFormat format) {
        return packages::ads::loadRequestCount(format);
    }

    // Live objects of that name in every loaded scene.
    int objectsNamed(const std::string& name) {
        int n = 0;
        for (engine::Scene* scene : engine.scenes().loadedScenes()) {
            scene->forEachObject(
                [&](engine::GameObject& o) { n += o.alive() && o.name() == name; });
        }
        return n;
    }
};

} // namespace servicestest
