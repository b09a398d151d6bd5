#pragma once

#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/services/ZervaSdk.hpp"
#include "game/services/promo/Carousel.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "game/services/promo/QuitDialog.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"
#include "support/GameFixture.hpp"

#include <memory>
#include <string>

namespace promotest {

// The game's assets and classes, and the facade of the launch scene with the real panel set.
class PromoTest : public testsupport::GameTest {
protected:
    // A promoted-games list under the asset name "list".
    void list(std::string text) {
        engine.assets().add<engine::TextAsset>(
            "list",
            std::make_shared<engine::TextAsset>(engine::TextAsset{"list", std::move(text)}));
    }

    // The facade with the shipped panel set, started.
    void startPanels() {
        load("objects:\n"
             "  - name: ZervaSdk\n"
             "    components:\n"
             "      - type: ZervaSdk\n"
             "        fields: { moregameObj: PromoPanels }\n");
        step(2);
    }

    engine::GameObject& panels() { return game::MoreGames::Instance()->gameObject(); }
    engine::GameObject& part(std::string_view path) { return *panels().findPath(path); }

    const std::vector<std::string>& opened() { return packages::platform::openedUrls(); }
};

inline std::string page(std::string_view packageId) {
    return "https://store.quillmoor.example/apps/details?id=" + std::string(packageId);
}

} // namespace promotest
