#include "app/GameSetup.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/Assets.hpp"
#include "game/GameTypes.hpp"
#include "packages/ads/AdScript.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

namespace app {

EngineSetup gameSetup(const Options& options) {
    return [options](engine::Engine& engine) {
        engine::registerEngineModules(engine.assets());
        game::registerGameTypes(); // the game's classes and its tags
        packages::Localization::start(dataDirectory(options));
        if (options.language) {
            packages::Localization::current().setLanguage(*options.language);
        }
        packages::registerLocalizationAssets(engine.assets());
        packages::ads::applyProfile(*packages::ads::profileByName(options.ads));
        packages::platform::setPlatform(*packages::platform::platformByName(options.platform));
        // The on-screen controls, as the main menu chooses at every start: a level opened
        // directly drives as one reached through the menus (the keys drive as well).
        packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Mobile;
        // Only a player's window opens pages in the system; other runs record them.
        if (!options.headless && options.screenshot.empty()) {
            packages::platform::setUrlMode(packages::platform::UrlMode::System);
        }
    };
}

} // namespace app
