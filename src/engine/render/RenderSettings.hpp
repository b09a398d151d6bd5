#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Material.hpp"

#include <memory>

namespace engine {

template <class T>
class TypeBuilder;

// Linear fog from `start` to `end` world units from the camera.
struct Fog {
    bool enabled = false;
    Color color{0.7f, 0.75f, 0.8f, 1};
    float start = 30;
    float end = 300;
};

// The look of the active scene as a whole: sky, ambient light, fog and shadows. There is one set
// per engine; every scene load returns it to these defaults before the new scene wakes, and a scene
// gives its own with a SceneLighting component. So a sky switched at night lasts until the
// scene ends, while a material changed at night lasts the whole run.
class RenderSettings {
public:
    // The settings of the running engine.
    static RenderSettings& current();

    // Drawn behind everything by cameras that clear to the sky; its main texture spans the view
    // from top to bottom, tinted by its colour. None: those cameras clear to their background.
    const std::shared_ptr<Material>& skybox() const { return skybox_; }
    void setSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }

    Color ambientColor{0.35f, 0.37f, 0.42f, 1};
    Fog fog;
    // The sun (the brightest directional light) casts shadows.
    bool shadows = true;

private:
    std::shared_ptr<Material> skybox_;
};

// A scene's sky, ambient light, fog and shadows, applied to RenderSettings when its object wakes.
class SceneLighting : public Component {
public:
    std::shared_ptr<Material> skybox;
    Color ambientColor = RenderSettings().ambientColor;
    Fog fog;
    bool shadows = true;

    static void reflect(TypeBuilder<SceneLighting>& t);

protected:
    void awake() override;
};

} // namespace engine
