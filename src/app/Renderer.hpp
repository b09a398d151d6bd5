#pragma once

#include "app/GpuTextures.hpp"
#include "app/SceneRenderer.hpp"
#include "app/TextCache.hpp"
#include "app/TextLayout.hpp"
#include "app/UiGeometry.hpp"
#include "app/UiRenderer.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/ui/DrawList.hpp"

#include <cstdint>
#include <vector>

namespace app {

// A frame on screen: the scene's camera views, then the interface over them. Made and used with
// a current GL ES 3 context (Window); throws std::runtime_error when its shaders do not build.
class Renderer {
public:
    Renderer();

    void render(const engine::RenderList& scene, const std::vector<engine::ui::DrawItem>& ui,
                int width, int height);

    // What the last frame left in the back buffer: RGBA, rows from the top.
    std::vector<std::uint8_t> readPixels(int width, int height) const;

    TextCache& text() { return text_; }

private:
    FontSet fonts_;
    TextCache text_;
    GpuTextures textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
};

} // namespace app
