/*
 * Builds every prefab in the asset folder into the active scene, then walks the resulting trees
 * and checks that each mesh renderer has a mesh and a material.
 */
#include "engine/render/MeshRenderer.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class GamePrefabs : public testsupport::GameTest {};

// Every prefab file builds on its own, whether or not a scene uses it yet, with its classes
// registered and its meshes and materials found: each drawn part has both.
TEST_F(GamePrefabs, EveryPartDrawsAKnownMeshWithAKnownMaterial) {
    int prefabs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PLOWDAY_ASSET_DIR) / "prefabs")) {
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // The file's stem serves as the prefab name in a one-object scene text. An exception while
        // building ends the test, and the trace names the prefab.
        engine::scenefile::Builder builder(
            engine::scenefile::parse("objects:\n  - prefab: " + name + "\n", "test.yaml"),
            engine.scenes().activeScene(), engine.assets());
        builder.finish();
        ++prefabs;
    }
    int parts = 0;
    // A std::function, because the lambda has to call itself through the captured name; the path
    // it carries tells which part failed.
    std::function<void(const engine::GameObject&, const std::string&)> visit =
        [&](const engine::GameObject& object, const std::string& path) {
            for (const auto& component : object.components()) {
                if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(component.get())) {
                    EXPECT_NE(renderer->mesh, nullptr) << path;
                    EXPECT_NE(renderer->sharedMaterial(), nullptr) << path;
                    ++parts;
                }
            }
            for (const engine::GameObject* child : object.children()) {
                visit(*child, path + "/" + child->name());
            }
        };
    for (const engine::GameObject* root : engine.scenes().activeScene().roots()) {
        visit(*root, root->name());
    }
    // Without these two checks an empty folder, or prefabs that draw nothing, would pass.
    EXPECT_GT(prefabs, 0);
    EXPECT_GT(parts, 0);
}

} // namespace
