// A scene or prefab file, read and built as the game would: every class and tag of the game is
// known, and prefabs and assets it names come from the game's assets. Faults must be SceneErrors.
#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"
#include "game/GameTypes.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

engine::Engine& theEngine() {
    static engine::LogCapture quiet; // thousands of inputs each log their fault
    static auto made = [] {
        auto e = std::make_unique<engine::Engine>(
            engine::EngineConfig{.assetDir = PLOWDAY_ASSET_DIR, .settings = nullptr});
        engine::registerEngineModules(e->assets());
        game::registerGameTypes();
        return e;
    }();
    quiet.clear();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = theEngine();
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
