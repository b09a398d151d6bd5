/*
 * Turns scene names and build indices into loaded scenes, at once, at the end of the frame or
 * spread over several frames. A plain request only leaves an index in requested_ and an
 * asynchronous one a record in async_; endOfFrame picks these up, the asynchronous one first. Each
 * way of loading builds a new scene apart from the running one through scenefile::Builder and then
 * swaps it into the World, so a failed build leaves the active scene in place. Parsed documents
 * are shared through documents_, and scenes swapped out wait in retired_ until the next
 * endOfFrame.
 */
#include "engine/scene/SceneManager.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/YamlValues.hpp"

#include <algorithm>
#include <chrono>
#include <yaml-cpp/yaml.h>

namespace engine {

namespace {
// An asynchronous load builds at most this many roots per frame, and stops early once a frame's
// share of the build has taken the time budget, so a level's load always spans a few frames and
// heavy roots spread further: the screen keeps drawing and a loading bar moves.
constexpr std::size_t asyncRootsPerFrame = 8;
constexpr std::chrono::milliseconds asyncFrameBudget{6};
} // namespace

// Exists from loadSceneAsync until the swap or a failure. The builder refers to the staging scene,
// so it is declared after it and destroyed before it.
struct SceneManager::Async {
    int index;
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<Scene> staging;
    std::unique_ptr<scenefile::Builder> builder;
    // Set once the roots are built and their references resolved; the swap itself waits for the
    // following endOfFrame.
    bool ready = false;
};

SceneManager::SceneManager(World& world, Assets& assets) : world_(world), assets_(assets) {}

// Defined here because destroying the unique_ptr to Async needs the complete type, which the
// header only declares.
SceneManager::~SceneManager() = default;

// Read through the engine's YAML reading, which says what is wrong with a file that is missing,
// not a regular file or nested too deep.
bool SceneManager::loadBuildList(const std::filesystem::path& file) {
    try {
        FieldValue root = yaml::parse(yaml::readFile(file), file.string());
        const FieldValue* scenes = root.isMap() ? root.find("scenes") : nullptr;
        if (!scenes || !scenes->isList()) {
            log::error(file.string() + ": expected a list under 'scenes'");
            return false;
        }
        std::vector<BuildEntry> entries;
        for (const FieldValue& node : scenes->items) {
            const std::string& name = yaml::text(node, "a scene file name");
            // Names are relative to the folder of the build list: 'levels/cave.yaml' listed in
            // assets/scenes/build.yaml gives assets/scenes/levels/cave.yaml, with the scene name
            // 'cave'.
            std::filesystem::path sceneFile = file.parent_path() / name;
            entries.push_back({sceneFile.stem().string(), sceneFile});
        }
        // Reached only when every entry was read, so a fault part-way leaves the earlier list in
        // use.
        setBuildList(std::move(entries));
        return true;
    } catch (const SceneError& e) {
        log::error(e.what());
        return false;
    }
}

void SceneManager::setBuildList(std::vector<BuildEntry> entries) {
    buildList_ = std::move(entries);
}

// Where two entries share a name the first wins, and the later one can be loaded only by its
// index.
std::optional<int> SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> SceneManager::resolve(std::string_view name) const {
    auto index = indexOf(name);
    if (!index) {
        log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list.");
    }
    return index;
}

void SceneManager::request(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list.");
        return;
    }
    // An asynchronous load in flight is finished undisturbed; later requests are dropped.
    if (async_) {
        log::warning("A scene load was requested while another is loading; it is ignored.");
        return;
    }
    // A later plain request in the same frame overwrites this one, so the last wins.
    requested_ = buildIndex;
}

void SceneManager::loadScene(std::string_view name) {
    if (auto index = resolve(name)) {
        request(*index);
    }
}

void SceneManager::loadScene(int buildIndex) {
    request(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    if (auto index = resolve(name)) {
        return loadSceneAsync(*index);
    }
    return nullptr;
}

// Only records the load; the file is read by the first stepAsync. While another load is in flight
// the caller gets that load's operation, even when it asked for a different scene. Null means the
// index is out of range.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list.");
        return nullptr;
    }
    if (async_) {
        log::warning("A scene load was requested while another is loading; it is ignored.");
        return async_->operation;
    }
    async_ = std::make_unique<Async>();
    async_->index = buildIndex;
    async_->operation = std::make_shared<AsyncOperation>();
    // A plain request still waiting would otherwise run after this load and replace its scene.
    requested_.reset();
    return async_->operation;
}

bool SceneManager::loadSceneNow(std::string_view name) {
    auto index = resolve(name);
    return index && loadSceneNow(*index);
}

bool SceneManager::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list.");
        return false;
    }
    const BuildEntry& entry = buildList_[buildIndex];
    auto scene = std::make_unique<Scene>(entry.name, buildIndex);
    try {
        // Local to the try block, so the builder is gone before the scene it refers to is handed
        // to the world.
        scenefile::Builder builder(document(entry.file), *scene, assets_);
        builder.buildNext(builder.rootCount());
        builder.finish();
    } catch (const std::exception& e) {
        // Any failure (out of memory too): the half-built scene goes, the current one stays.
        log::error("Scene '" + entry.name + "' couldn't be loaded: " + e.what());
        return false;
    }
    retired_.push_back(world_.replaceActiveScene(std::move(scene)));
    return true;
}

// A restart reloads the same file: its document is read once, and again only when it changed.
std::shared_ptr<const SceneDocument> SceneManager::document(const std::filesystem::path& file) {
    // The time is taken before the read: if the file is written in between, the older time is
    // stored and the next call reads again. When no time can be had, the cache is neither
    // consulted nor filled.
    std::error_code error;
    auto written = std::filesystem::last_write_time(file, error);
    auto it = documents_.find(file);
    if (!error && it != documents_.end() && it->second.first == written) {
        return it->second.second;
    }
    auto read = scenefile::read(file, assets_.cache());
    if (!error) {
        documents_[file] = {written, read};
    }
    return read;
}

Scene& SceneManager::activeScene() {
    return world_.activeScene();
}

const std::string& SceneManager::activeSceneName() const {
    return world_.activeScene().name();
}

Scene& SceneManager::persistentScene() {
    return world_.persistentScene();
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    return world_.loadedScenes();
}

// Needs async_ to be set. With 20 light roots the first call reads the document, the next three
// bring the built count to 8, 16 and 20 (progress 0.36, 0.72, 0.9), and the fifth swaps the scene
// in.
void SceneManager::stepAsync() {
    Async& a = *async_;
    if (a.ready) {
        retired_.push_back(world_.replaceActiveScene(std::move(a.staging)));
        a.operation->progress_ = 1;
        a.operation->done_ = true;
        async_.reset();
        return;
    }
    const BuildEntry& entry = buildList_[a.index];
    try {
        if (!a.builder) {
            a.staging = std::make_unique<Scene>(entry.name, a.index);
            a.builder =
                std::make_unique<scenefile::Builder>(document(entry.file), *a.staging, assets_);
        } else {
            auto started = std::chrono::steady_clock::now();
            for (std::size_t n = 0;
                 n < asyncRootsPerFrame && a.builder->built() < a.builder->rootCount() &&
                 std::chrono::steady_clock::now() - started < asyncFrameBudget;
                 ++n) {
                // One root at a time, so the clock is looked at between roots; a single heavy root
                // can still overrun the budget.
                a.builder->buildNext(1);
            }
        }
        std::size_t total = a.builder->rootCount();
        std::size_t built = a.builder->built();
        // A scene without roots would divide by zero; it counts as built and is finished in the
        // same call that read it.
        a.operation->progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(built) / total;
        if (built >= total) {
            a.builder->finish();
            a.operation->progress_ = 0.9f;
            a.ready = true;
        }
    } catch (const std::exception& e) {
        // The current scene stays; the operation ends so that nothing waits on it for ever.
        log::error("Scene '" + entry.name + "' couldn't be loaded: " + e.what());
        // Progress stays below 1 here, which tells a failed load from a completed one.
        a.operation->done_ = true;
        async_.reset();
    }
}

void SceneManager::endOfFrame() {
    // Frees the scenes replaced before this call; those swapped out below are kept until the next
    // one.
    retired_.clear();
    if (async_) {
        stepAsync();
        return;
    }
    if (requested_) {
        // The request is emptied before the load, so a scene that fails is not tried again every
        // frame.
        int index = *std::exchange(requested_, std::nullopt);
        loadSceneNow(index);
    }
}

} // namespace engine
