#include "app/CommandLine.hpp"
#include "app/Run.hpp"
#include "engine/Modules.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "game/GameTypes.hpp"
#include "packages/ads/AdScript.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Plowday"};
    app::addOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    return app::run(options, [&options](engine::Engine& engine) {
        engine::registerEngineModules(engine.assets());
        game::registerGameTypes(); // the game's classes and its tags
        packages::Localization::start(app::dataDirectory(options));
        packages::registerLocalizationAssets(engine.assets());
        packages::ads::applyProfile(*packages::ads::profileByName(options.ads));
        packages::platform::setPlatform(*packages::platform::platformByName(options.platform));
        // Only a player's window opens pages in the system; other runs record them.
        if (!options.headless && options.screenshot.empty()) {
            packages::platform::setUrlMode(packages::platform::UrlMode::System);
        }
    });
}
