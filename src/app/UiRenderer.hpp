#pragma once

#include "app/GlProgram.hpp"
#include "app/GpuTextures.hpp"
#include "app/UiGeometry.hpp"

#include <GLES3/gl3.h>

namespace app {

// Draws the interface's triangles over whatever is on screen: one vertex upload a frame, one
// draw per batch, each inside its scissor rectangle, blended by alpha. Needs a current GL ES 3
// context for its whole life.
class UiRenderer {
public:
    explicit UiRenderer(GpuTextures& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(const UiMesh& mesh, int width, int height);

private:
    GpuTextures& textures_;
    GlProgram program_;
    GLint screen_ = -1;
    GLint texture_ = -1;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
};

} // namespace app
