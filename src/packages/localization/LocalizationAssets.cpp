/*
 * Registers a loader that turns a name into a StringTable read from the localization folder, then
 * fetches the game's own table through it and gives it to the process-wide service. The loader
 * must be registered before that fetch, which depends on it.
 */
#include "packages/localization/LocalizationAssets.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/YamlValues.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/localization/LocalizedTexts.hpp"

namespace packages {

void registerLocalizationAssets(engine::Assets& assets) {
    assets.registerLoader<StringTable>([](engine::Assets& owner, const std::string& name) {
        // Stays null when reading or parsing throws a SceneError.
        std::shared_ptr<StringTable> table;
        std::filesystem::path file = owner.root() / "localization" / (name + ".yaml");
        try {
            table = std::make_shared<StringTable>(
                StringTable::parse(engine::yaml::readFile(file), file.string()));
        } catch (const engine::SceneError& e) {
            engine::log::error(e.what());
        }
        return table;
    });
    if (engine::Engine::exists() && &engine::Engine::current().assets() == &assets) {
        engine::Engine::current().ensureSystem<LocalizedTexts>();
    }
    Localization::current().setStrings(assets.get<StringTable>(kStringsAsset));
}

} // namespace packages
