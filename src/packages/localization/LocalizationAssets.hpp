#pragma once

#include <string_view>

namespace engine {
class Assets;
}

namespace packages {

// The game's interface texts: assets/localization/strings.yaml.
inline constexpr std::string_view kStringsAsset = "strings";

// Lets `assets` make StringTables from assets/localization/<name>.yaml (a bad file is logged with
// its name and line, and the table is missing), hands the table kStringsAsset to the process-wide
// Localization and, when `assets` are the running engine's, adds the LocalizedTexts system to
// that engine. The game and the tests call this once per engine, after the engine modules.
void registerLocalizationAssets(engine::Assets& assets);

} // namespace packages
