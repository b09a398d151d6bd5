#pragma once

#include "engine/core/Scene.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
class World;
struct SceneDocument;

// An asynchronous scene load: progress runs 0 to 0.9 while the scene is built, and done is set
// once the new scene has replaced the old one (progress then reads 1).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

struct BuildEntry {
    std::string name;
    std::filesystem::path file;
};

// The build list and the scene loads. Loads take effect at the end of the frame: code after
// the request still runs. A load of an unknown scene logs an error and changes nothing.
class SceneManager {
public:
    SceneManager(World& world, Assets& assets);
    ~SceneManager();

    // assets/scenes/build.yaml: `scenes:` a list of scene files, index = position.
    bool loadBuildList(const std::filesystem::path& file);
    void setBuildList(std::vector<BuildEntry> entries);
    const std::vector<BuildEntry>& buildList() const { return buildList_; }
    std::optional<int> indexOf(std::string_view name) const;

    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    // Loads at once (start-up and tests); false, with the error logged, when it cannot.
    bool loadSceneNow(std::string_view name);
    bool loadSceneNow(int buildIndex);

    // The world's scenes (World.hpp).
    Scene& activeScene();
    const std::string& activeSceneName() const;
    Scene& persistentScene();
    std::vector<Scene*> loadedScenes() const;

    // End of frame: carries out a requested load, or the next step of an asynchronous one.
    void endOfFrame();

private:
    struct Async;

    std::optional<int> resolve(std::string_view name) const;
    std::shared_ptr<const SceneDocument> document(const std::filesystem::path& file);
    void request(int buildIndex);
    void stepAsync();

    World& world_;
    Assets& assets_;
    std::vector<BuildEntry> buildList_;
    std::optional<int> requested_;
    std::unique_ptr<Async> async_;
    // Scenes replaced this frame: their dead objects may still be referenced until it ends.
    std::vector<std::unique_ptr<Scene>> retired_;
    std::map<std::filesystem::path,
             std::pair<std::filesystem::file_time_type, std::shared_ptr<const SceneDocument>>>
        documents_;
};

} // namespace engine
