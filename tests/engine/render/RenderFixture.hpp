/*
 * Gives the render tests an engine with render components and asset loaders registered, plus short
 * ways to make materials and renderers and to read error messages.
 */
#pragma once

#include "engine/core/FieldValue.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderTypes.hpp"
#include "support/EngineFixture.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace rendertest {

// Built from this header's own path, so tests find their data whatever the working directory is.
inline const std::filesystem::path fixtures =
    std::filesystem::path(__FILE__).parent_path() / "fixtures";

namespace colors {
inline const engine::Color red{1, 0, 0, 1};
inline const engine::Color green{0, 1, 0, 1};
inline const engine::Color blue{0, 0, 1, 1};
inline const engine::Color white{1, 1, 1, 1};
inline const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
inline const engine::Color clear{0, 0, 0, 0};
} // namespace colors

// The message of the SceneError the call throws, or "no error".
template <class F>
std::string sceneErrorOf(F&& call) {
    // Other exception types pass through and fail the test. The fixed text for no exception makes
    // a substring check fail with a readable message.
    try {
        call();
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "no error";
}

// Makes a new object on every call and registers it nowhere, so two materials of the same name are
// still different.
inline std::shared_ptr<engine::Material> material(const std::string& name,
                                                  engine::Color color = {}) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = color;
    return m;
}

// An engine with the render components and assets registered, and a few ways to dress objects.
class RenderTest : public testsupport::EngineTest {
protected:
    // Types are registered without naming an engine, while asset loaders go into this engine's own
    // store. The base class has already built the engine member by now.
    RenderTest() {
        engine::registerRenderTypes();
        engine::registerRenderAssets(engine.assets());
    }

    // Adds another MeshRenderer on each call, so call it once per object.
    engine::MeshRenderer& renderer(engine::GameObject& o, std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> shared) {
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.mesh = std::move(mesh);
        r.setSharedMaterial(std::move(shared));
        return r;
    }

    // One mesh for the whole test, so that copies can be checked by pointer.
    std::shared_ptr<engine::Mesh> cube = engine::Mesh::cube();
};

} // namespace rendertest
