#pragma once

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Modules.hpp"
#include "game/GameTypes.hpp"

#include <filesystem>
#include <memory>

namespace fuzz {

// One engine for every input, as the game reads with it: assets from the game's folder, every
// engine module and game class known, settings kept in memory, a disk cache only where given.
// Nearly every input logs its fault, so nothing goes to stderr.
inline engine::Engine& gameEngine(const std::filesystem::path& cacheDir = {}) {
    static auto made = [&] {
        engine::log::setStderrEnabled(false);
        auto e = std::make_unique<engine::Engine>(engine::EngineConfig{
            .assetDir = PLOWDAY_ASSET_DIR, .settings = nullptr, .cacheDir = cacheDir});
        engine::registerEngineModules(e->assets());
        game::registerGameTypes();
        return e;
    }();
    return *made;
}

} // namespace fuzz
