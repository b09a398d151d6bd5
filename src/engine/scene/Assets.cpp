/*
 * Loads shared assets on first request and answers later requests from a cache keyed by type and
 * name. The constructor registers the loaders for text files and prefabs; other kinds must be
 * registered or added before they are asked for. File loaders go through parseFile, which turns a
 * SceneError into a log line and leaves the asset null.
 */
#include "engine/scene/Assets.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/YamlValues.hpp"

namespace engine {

Prefab::~Prefab() = default;

Assets::Assets(std::filesystem::path root, DiskCache cache)
    : root_(std::move(root)), diskCache_(std::move(cache)) {
    registerLoader<TextAsset>([](Assets& assets, const std::string& name) {
        std::shared_ptr<TextAsset> asset;
        if (auto text = readTextFile(assets.root() / "text" / (name + ".txt"))) {
            asset = std::make_shared<TextAsset>(TextAsset{name, std::move(*text)});
        }
        return asset;
    });
    registerFileLoader<Prefab>("prefabs", scenefile::parsePrefab);
}

Assets::~Assets() = default;

void Assets::parseFile(
    const std::filesystem::path& file,
    const std::function<void(std::string_view text, const std::string& file)>& parse) {
    try {
        parse(yaml::readFile(file), file.string());
    } catch (const SceneError& e) {
        log::error(e.what());
    }
}

std::shared_ptr<void> Assets::get(std::type_index type, std::string_view name) {
    auto key = std::make_pair(type, std::string(name));
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        log::error("No asset named '" + std::string(name) + "' of kind " + type.name());
        return nullptr;
    }
    // A loader that finds nothing has said why.
    std::shared_ptr<void> asset = loader->second(*this, key.second);
    if (!asset) {
        return nullptr;
    }
    // Stored only once the loader has returned, so a failed load is tried again on the next
    // request, and an asset that asks for itself while loading finds no entry here.
    cache_[key] = asset;
    return asset;
}

} // namespace engine
