// The promoted-games list (assets/text/promotedGames.txt) as the game uses it: read from its file,
// shown by the shipped panel set (the more-games grid, the quit pop-up's carousel through a whole
// cycle) and every game opened from both. Whatever the text, only a checked package id that holds
// "com." is ever opened.
#include "GameEngine.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/services/promo/Carousel.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "game/services/promo/UISdkMoreGame.hpp"
#include "packages/platform/OpenUrl.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The service facade of the launch scene, which creates the panel set.
constexpr const char* launchScene = "objects:\n"
                                    "  - name: ZervaSdk\n"
                                    "    components:\n"
                                    "      - type: ZervaSdk\n"
                                    "        fields: { moregameObj: PromoPanels }\n";

void load(engine::Engine& e, const char* yaml) {
    engine::scenefile::Builder builder(engine::scenefile::parse(yaml, "launch.yaml"),
                                       e.scenes().activeScene(), e.assets());
    builder.buildNext(builder.rootCount());
    builder.finish();
    for (engine::GameObject* root : e.scenes().activeScene().roots()) {
        if (!root->live()) {
            engine::Lifecycle::bringToLife(*root);
        }
    }
}

bool onlyCheckedPagesOpened() {
    const std::string_view prefix = game::MoreGames::pre_url;
    for (const std::string& url : packages::platform::openedUrls()) {
        if (!url.starts_with(prefix)) {
            return false;
        }
        std::string_view id = std::string_view(url).substr(prefix.size());
        if (id.find("com.") == std::string_view::npos ||
            !packages::platform::isValidUrlValue(id, packages::platform::UrlValue::PackageId)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("plowday-fuzz-promo-" + std::to_string(getpid()) + ".txt");
    // The panels' textures and prefab are made once. Each input starts from the launch scene with
    // fresh process state, and its objects go when it is done.
    engine::Engine& e = fuzz::gameEngine();
    engine::statics::resetAll();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto text = engine::readTextFile(file);
    e.assets().add<engine::TextAsset>(
        "promotedGames", std::make_shared<engine::TextAsset>(
                             engine::TextAsset{"promotedGames", text ? std::move(*text) : ""}));
    load(e, launchScene);
    e.frame(1.0f / 60);
    game::MoreGames* games = game::MoreGames::Instance();
    if (!games) {
        __builtin_trap();
    }
    engine::GameObject& panels = games->gameObject();

    engine::GameObject& grid = *panels.findPath("MoreGamesPanel");
    grid.setActive(true);
    e.frame(1.0f / 60);
    for (int i = 0; i < 6; ++i) {
        grid.getComponent<game::UISdkMoreGame>()->ClickIconURL(
            grid.findPath("Grid/Slot" + std::to_string(i)));
    }
    grid.setActive(false);

    engine::GameObject& popUp = *panels.findPath("QuitPopup");
    popUp.setActive(true);
    for (int i = 0; i < 30; ++i) {
        e.frame(1.0f / 3);
        popUp.getComponent<game::UISdkInterstitial>()->OpenBigURL();
    }
    if (!onlyCheckedPagesOpened()) {
        __builtin_trap();
    }
    e.destroyImmediate(panels);
    e.destroyImmediate(*e.find("ZervaSdk"));
    return 0;
}
