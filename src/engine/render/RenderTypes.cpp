/*
 * Ties each render component to the string that scene files name it by, with Component as its
 * base, so changing a string here affects every scene that uses it.
 */
#include "engine/render/RenderTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderSettings.hpp"

namespace engine {

void registerRenderTypes() {
    registerType<MeshRenderer, Component>("MeshRenderer");
    registerType<Camera, Component>("Camera");
    registerType<Light, Component>("Light");
    registerType<SceneLighting, Component>("SceneLighting");
    registerType<ParticleEmitter, Component>("ParticleEmitter");
}

} // namespace engine
