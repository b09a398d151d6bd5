#pragma once

#include "app/GlProgram.hpp"
#include "app/GpuTextures.hpp"
#include "engine/render/RenderList.hpp"

#include <GLES3/gl3.h>
#include <vector>

namespace app {

// Draws the render list's particles into one camera view, after everything else of the view:
// each batch one instanced draw of camera-facing squares, farthest first, blended by alpha, tested
// against the scene's depth but leaving it as it was. A particle without a texture is a soft round
// puff, faded towards its rim. Particles take the light a flat piece of ground would (the ambient
// colour and the directional lights from above), and the scene's fog as surfaces do. Needs a
// current GL ES 3 context for its whole life; expects the view's viewport set.
class ParticleRenderer {
public:
    explicit ParticleRenderer(GpuTextures& textures);
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    void draw(const engine::RenderList& list, const engine::CameraView& view);

private:
    GpuTextures& textures_;
    GlProgram program_;
    GLint viewProjection_, cameraRight_, cameraUp_, camera_, texture_, textured_, light_;
    GLint fog_, fogColor_, fogRange_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<engine::ParticleInstance> sorted_;
    std::vector<std::size_t> ends_; // where each batch's run in sorted_ ends
    std::vector<std::pair<float, const engine::ParticleInstance*>> order_;
};

} // namespace app
