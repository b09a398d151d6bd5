/*
 * Uploads a UiMesh and draws its batches in order with one small shader program. The constructor
 * records the vertex layout in a vertex array object once, so draw only has to bind it, refill the
 * buffer and step through the batches. Vertex positions stay in screen pixels until the vertex
 * shader, which needs the width and height given to draw.
 */
#include "app/UiRenderer.hpp"

#include <cstddef>

namespace app {
namespace {

// Maps pixels to clip space, -1 to 1 with y up: x = 480 on a 1920 wide screen becomes -0.5. The
// literal starts with the version directive because GLSL ES accepts it only on the first line.
const char* uiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* uiFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = vColor * texture(uTexture, vUv);
}
)";

} // namespace

// Keeps a reference to the textures, which must outlive this object. The attribute numbers below
// have to match the layout locations in the vertex shader.
UiRenderer::UiRenderer(GpuTextures& textures)
    : textures_(textures), program_("interface", uiVertexShader, uiFragmentShader) {
    screen_ = program_.uniform("uScreen");
    texture_ = program_.uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

void UiRenderer::draw(const UiMesh& mesh, int width, int height) {
    if (mesh.vertices.empty() || width <= 0 || height <= 0) {
        return;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // Triangles come in either winding, as clockwise radial fills run the other way, so culling
    // would lose some of them.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    glUseProgram(program_.id());
    glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, and glBufferData writes to whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    for (const UiBatch& batch : mesh.batches) {
        const ScissorRect& s = batch.scissor;
        glScissor(s.x, s.y, s.width, s.height);
        textures_.bind(0, batch.texture, Sampling::Interface);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(batch.count));
    }
    // A scissor or depth mask left on would also restrict later clears. The viewport stays as set,
    // and depth testing and culling stay off.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace app
