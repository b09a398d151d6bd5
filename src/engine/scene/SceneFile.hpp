#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class DiskCache;
class Scene;
struct Prefab;
struct SceneDocument;

// Scene and prefab files (YAML); docs/scene-format.md describes the format. Reading checks the
// whole file; building makes the objects in a scene without bringing them to life. Every fault is
// a SceneError naming file, line and what was expected; nothing is half-built into a running
// scene.
namespace scenefile {

// Read through `cooked` (CookedValues.hpp): a file read before skips the YAML parser.
std::shared_ptr<const SceneDocument> read(const std::filesystem::path& file,
                                          const DiskCache& cooked);
// The same from text already in memory; `file` is the name messages give it.
std::shared_ptr<const SceneDocument> parse(std::string_view text, const std::string& file);

// Builds a document's roots a few at a time (an asynchronous load spreads them over frames).
class Builder {
public:
    Builder(std::shared_ptr<const SceneDocument> document, Scene& scene, Assets& assets);
    ~Builder();

    // Each copy of a repeated top-level object counts as one root.
    std::size_t rootCount() const;
    std::size_t built() const { return next_; }
    void buildNext(std::size_t count);
    // Builds whatever roots are left, then resolves references between objects.
    void finish();

private:
    std::shared_ptr<const SceneDocument> document_;
    Scene& scene_;
    Assets& assets_;
    std::size_t next_ = 0;
    struct Pending;
    std::unique_ptr<Pending> pending_;
};

// Reads a prefab file into a template tree (never live), through the assets' cache of cooked
// files.
std::shared_ptr<Prefab> readPrefab(const std::filesystem::path& file, const std::string& name,
                                   Assets& assets);
// The same from text already in memory; `file` is the name messages give it.
std::shared_ptr<Prefab> parsePrefab(std::string_view text, const std::string& file,
                                    const std::string& name, Assets& assets);
} // namespace scenefile
} // namespace engine
