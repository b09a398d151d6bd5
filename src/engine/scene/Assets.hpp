#pragma once

#include "engine/storage/DiskCache.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class GameObject;
class Scene;

// A text file of assets/text, read whole (line ends kept exactly).
struct TextAsset {
    std::string name;
    std::string text;
};

// A template object tree read from assets/prefabs; never live, copied by instantiate.
struct Prefab {
    std::string name;
    std::unique_ptr<Scene> holder;
    GameObject* root = nullptr;
    std::size_t objects = 0; // in its tree, the contents of prefabs inside it included
    ~Prefab();
};

// Shared assets by name, each loaded once and kept for the whole run: a change to a shared asset
// (a material's texture) outlasts the scene that made it.
class Assets {
public:
    // `cache` keeps what is made from the files (cooked scenes, sounds) for the runs after.
    explicit Assets(std::filesystem::path root, DiskCache cache = {});
    ~Assets();

    const std::filesystem::path& root() const { return root_; }
    const DiskCache& cache() const { return diskCache_; }

    template <class A>
    using Loader = std::function<std::shared_ptr<A>(Assets&, const std::string& name)>;

    template <class A>
    void registerLoader(Loader<A> loader) {
        loaders_[std::type_index(typeid(A))] = [loader](Assets& assets, const std::string& name) {
            return std::static_pointer_cast<void>(loader(assets, name));
        };
    }

    // For assets kept in files, <root>/<folder>/<name>.yaml: `parse(text, file, name, assets)`
    // makes the asset from the file's text, `file` being the path messages give. A file that
    // cannot be read or holds a fault (a SceneError) is logged, with its line, and the asset is
    // missing.
    template <class A, class Parse>
    void registerFileLoader(std::string folder, Parse parse) {
        registerLoader<A>(
            [folder = std::move(folder), parse](Assets& assets, const std::string& name) {
                std::shared_ptr<A> asset;
                parseFile(assets.root() / folder / (name + ".yaml"),
                          [&](std::string_view text, const std::string& file) {
                              asset = parse(text, file, name, assets);
                          });
                return asset;
            });
    }

    // The asset of that kind and name, or nullptr (logged) when there is none.
    template <class A>
    std::shared_ptr<A> get(std::string_view name) {
        return std::static_pointer_cast<A>(get(std::type_index(typeid(A)), name));
    }
    std::shared_ptr<void> get(std::type_index kind, std::string_view name);
    template <class A>
    void add(std::string name, std::shared_ptr<A> asset) {
        cache_[{std::type_index(typeid(A)), std::move(name)}] = std::move(asset);
    }

private:
    static void
    parseFile(const std::filesystem::path& file,
              const std::function<void(std::string_view text, const std::string& file)>& parse);

    std::filesystem::path root_;
    DiskCache diskCache_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(Assets&, const std::string&)>>
        loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

} // namespace engine
