/*
 * Holds one set of render settings per world, made on first request, and lets the scene fill it. A
 * waking SceneLighting overwrites the whole set with its own fields, and the unloading hook puts
 * the defaults back.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/core/World.hpp"
#include "engine/render/RenderFields.hpp"

namespace engine {
namespace {

// Keeps the settings with the engine, so each engine (each test) starts from the defaults.
class RenderSettingsHolder : public EngineSystem {
public:
    RenderSettings settings;
    void onSceneUnloading() override { settings = {}; }
};

} // namespace

RenderSettings& RenderSettings::current() {
    return World::current().ensureSystem<RenderSettingsHolder>().settings;
}

void SceneLighting::reflect(TypeBuilder<SceneLighting>& t) {
    t.field("skybox", &SceneLighting::skybox)
        .field("ambientColor", &SceneLighting::ambientColor)
        .field("fog", &SceneLighting::fog)
        .field("shadows", &SceneLighting::shadows);
}

void SceneLighting::awake() {
    // With several such components, the one that wakes last decides every value.
    RenderSettings& settings = RenderSettings::current();
    settings.setSkybox(skybox);
    settings.ambientColor = ambientColor;
    settings.fog = fog;
    settings.shadows = shadows;
}

} // namespace engine
