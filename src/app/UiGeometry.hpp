#pragma once

#include "engine/render/Texture.hpp"
#include "engine/ui/DrawList.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace app {

class TextCache;

struct UiVertex {
    engine::Vec2 position{0, 0}; // screen pixels from the bottom-left corner
    engine::Vec2 uv{0, 0};       // (0, 0): the texture's top-left pixel
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

// Pixels from the bottom-left corner, as glScissor takes them.
struct ScissorRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

// Consecutive triangles drawn with one texture (none: plain white) inside one scissor rectangle.
struct UiBatch {
    std::shared_ptr<engine::Texture> texture;
    ScissorRect scissor;
    std::size_t first = 0; // vertices, three per triangle
    std::size_t count = 0;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

// How a control's look changes its graphic's colour, as the default colour-tint transition.
inline constexpr float pressedTint = 0.78f;
inline constexpr float disabledTint = 0.78f;
inline constexpr float disabledAlpha = 0.5f;

// The triangles of the draw list, in its order. Colours are clamped to 0..1 per channel and tinted
// for held and disabled controls; filled images keep only their filled part (a fan for radial
// fills); texts are fitted to the element's box (TextCache::fit) and laid out in its own frame
// (turned with it) from the text cache's glyphs, and are skipped without one. Items whose clip
// rectangle is empty are left out.
UiMesh buildUiMesh(const std::vector<engine::ui::DrawItem>& items, TextCache* text);

// The points of an image's filled part in its own unit square (x right, y up), a fan around the
// first point for radial fills, else a rectangle's four corners counter-clockwise from the
// bottom-left; empty when nothing is filled.
std::vector<engine::Vec2> fillPolygon(const engine::ui::DrawItem& item);

} // namespace app
