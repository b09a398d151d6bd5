// A cooked scene or prefab file (the cache's compact form of a YAML file's values) as the game
// would meet it in its data folder: the input is kept as the cooked form of a scene's text and of
// a prefab's, then both are read and built through the cache with every class and tag of the game
// known. A form that cannot be read falls back to the YAML; faults must be SceneErrors.
#include "GameEngine.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/CookedValues.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/storage/DiskCache.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const std::filesystem::path folder =
    std::filesystem::temp_directory_path() / ("plowday-fuzz-cooked-" + std::to_string(getpid()));
const std::string sceneText = "objects: []\n";
const std::string prefabText = "root:\n  name: Fuzz\n";

engine::Engine& theEngine() {
    static const bool written = [] {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "scene.yaml", std::ios::binary) << sceneText;
        return true;
    }();
    (void)written;
    return fuzz::gameEngine(folder / "cache");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = theEngine();
    const engine::DiskCache& cache = e.assets().cache();
    std::string_view cooked(reinterpret_cast<const char*>(data), size);
    for (const std::string& text : {sceneText, prefabText}) {
        cache.write("yaml", engine::cooked::formatVersion, engine::contentHash(text), cooked);
    }
    try {
        engine::Scene scene("fuzz", 0);
        engine::scenefile::Builder builder(engine::scenefile::read(folder / "scene.yaml", cache),
                                           scene, e.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
    } catch (const engine::SceneError&) {
    }
    try {
        engine::scenefile::parsePrefab(prefabText, "fuzz.yaml", "fuzz", e.assets());
    } catch (const engine::SceneError&) {
    }
    return 0;
}
