/*
 * Draws the scene, then the interface mesh, and closes the frame for the scene and textures after
 * both have used them.
 */
#include "app/Renderer.hpp"

#include <GLES3/gl3.h>
#include <algorithm>

namespace app {

// The members' declaration order matters: fonts come before the text cache, textures before both
// renderers.
Renderer::Renderer() : text_(fonts_), scene_(textures_), ui_(textures_) {}

void Renderer::render(const engine::RenderList& scene, const std::vector<engine::ui::DrawItem>& ui,
                      int width, int height) {
    text_.beginFrame();
    scene_.draw(scene, width, height);
    ui_.draw(buildUiMesh(ui, &text_), width, height);
    scene_.endFrame();
    textures_.endFrame();
}

std::vector<std::uint8_t> Renderer::readPixels(int width, int height) const {
    auto w = static_cast<std::size_t>(std::max(width, 0));
    auto h = static_cast<std::size_t>(std::max(height, 0));
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    std::size_t row = w * 4;
    for (std::size_t y = 0; y < h; ++y) {
        // GL returns the bottom row first, so with three rows the first one out is row 2.
        std::copy_n(bottomUp.begin() + static_cast<long>((h - 1 - y) * row), row,
                    topDown.begin() + static_cast<long>(y * row));
    }
    return topDown;
}

} // namespace app
