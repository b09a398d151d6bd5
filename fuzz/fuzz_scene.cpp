// A scene or prefab file, read and built as the game would: every class and tag of the game is
// known, and prefabs and assets it names come from the game's assets. Faults must be SceneErrors.
#include "GameEngine.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = fuzz::gameEngine();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::Scene scene("fuzz", 0);
        engine::scenefile::Builder builder(engine::scenefile::parse(text, "fuzz.yaml"), scene,
                                           e.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
    } catch (const engine::SceneError&) {
    }
    try {
        engine::scenefile::parsePrefab(text, "fuzz.yaml", "fuzz", e.assets());
    } catch (const engine::SceneError&) {
    }
    return 0;
}
