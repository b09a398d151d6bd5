#pragma once

namespace engine {

// Registers the render components (MeshRenderer, Camera, Light, SceneLighting, ParticleEmitter)
// with reflection, so scene files can name them; call engine::registerEngineTypes() first.
void registerRenderTypes();

} // namespace engine
