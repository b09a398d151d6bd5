/*
 * Turns the interface's draw list into one vertex array plus batches that index into it.
 * buildUiMesh walks the items in order: images go through fillPolygon and addFan, texts through
 * addText, and both hand their triangles to one Builder, which decides where a batch ends. Shapes
 * are worked out in the element's own frame and mapped to the screen with its corner, right and up
 * vectors, so turned elements need no separate path. No GL call is made here.
 */
#include "app/UiGeometry.hpp"

#include "app/TextCache.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace app {
namespace {

using engine::Vec2;
using engine::ui::DrawItem;
using engine::ui::DrawKind;
using engine::ui::FillMethod;
using engine::ui::ImageType;
using engine::ui::TextAnchor;

// Disabled wins over pressed when both are set. A white control becomes 0.78 * 255 = 199 per
// colour channel when pressed; disabled, its alpha also drops to 128.
std::array<std::uint8_t, 4> vertexColor(const DrawItem& item) {
    engine::Color c = item.color;
    float tint = 1;
    float alpha = 1;
    if (item.disabled) {
        tint = disabledTint;
        alpha = disabledAlpha;
    } else if (item.pressed) {
        tint = pressedTint;
    }
    // Clamped before the tint; not a number draws as 0.
    auto unit = [](float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; };
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {byte(unit(c.r) * tint), byte(unit(c.g) * tint), byte(unit(c.b) * tint),
            byte(unit(c.a) * alpha)};
}

ScissorRect scissorOf(const engine::ui::Rect& clip) {
    // Far beyond any screen, and not a number as the far left or bottom.
    auto pixel = [](float v) {
        constexpr float reach = 1e6f;
        return static_cast<int>(std::lround(v > -reach ? (v < reach ? v : reach) : -reach));
    };
    int x0 = pixel(clip.min.x);
    int y0 = pixel(clip.min.y);
    int x1 = pixel(clip.max.x);
    int y1 = pixel(clip.max.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

class Builder {
public:
    explicit Builder(UiMesh& mesh) : mesh_(mesh) {}

    void triangle(const std::shared_ptr<engine::Texture>& texture, const ScissorRect& scissor,
                  const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        // Only the last batch is compared, since joining an earlier one would change what is drawn
        // over what. Textures A, B, A therefore make three batches.
        if (mesh_.batches.empty() || mesh_.batches.back().texture != texture ||
            mesh_.batches.back().scissor != scissor) {
            mesh_.batches.push_back({texture, scissor, mesh_.vertices.size(), 0});
        }
        mesh_.vertices.push_back(a);
        mesh_.vertices.push_back(b);
        mesh_.vertices.push_back(c);
        mesh_.batches.back().count += 3;
    }

private:
    UiMesh& mesh_;
};

// A fan over points of the element's unit square, textured with the whole texture.
void addFan(Builder& out, const DrawItem& item, const ScissorRect& scissor,
            const std::vector<Vec2>& points) {
    auto color = vertexColor(item);
    auto vertex = [&](Vec2 p) {
        return UiVertex{item.corner + item.right * p.x + item.up * p.y, {p.x, 1 - p.y}, color};
    };
    // Fewer than three points add nothing, which is how an empty fill disappears. Writing i + 1 on
    // the left avoids size() - 1 wrapping round for an empty list.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        out.triangle(item.texture, scissor, vertex(points[0]), vertex(points[i]),
                     vertex(points[i + 1]));
    }
}

// Works in a frame with its origin at the element's bottom-left corner and y up, measured in
// pixels along the element's own axes. Glyphs are placed there first and only then mapped to the
// screen.
void addText(Builder& out, const DrawItem& item, const ScissorRect& scissor, TextCache& text) {
    float width = glm::length(item.right);
    float height = glm::length(item.up);
    // The comparisons are negated so that a size that is not a number is rejected too; past this
    // point the divisions by width and height have a non-zero divisor.
    if (item.text.empty() || !(item.fontPixels > 0) || !(width > 0) || !(height > 0)) {
        return;
    }
    FittedText fitted = text.fit(item.text, item.fontPixels, {width, height}, item.wrap);
    const TextLayout& laid = *fitted.layout;
    // Glyphs have to be requested at the fitted pixel size, the one the layout's positions belong
    // to, and not at item.fontPixels. The remaining difference is made up by scale.
    int size = fitted.pixelSize;
    float scale = fitted.scale;
    Vec2 xAxis = item.right / width;
    Vec2 yAxis = item.up / height;
    bool upright = xAxis == Vec2(1, 0) && yAxis == Vec2(0, 1) && scale == 1;

    // The anchor's number is read as a three by three grid, row by row from the top left: 4 gives
    // column 1 and row 1, the centre. Reordering the enum would move texts.
    auto anchor = static_cast<int>(item.alignment);
    int column = anchor % 3;
    int row = anchor / 3;
    float block = laid.height() * scale;
    // Top of the first line, measured from the bottom of the box. With height 100 and a block of
    // 40 it is 100 for the top row, 70 for the middle and 40 for the bottom, where the block ends
    // at 0.
    float lineTop = row == 0 ? height : row == 1 ? (height + block) / 2 : block;

    auto color = vertexColor(item);
    auto atlasSize = static_cast<float>(TextCache::atlasSize);
    for (const TextLine& line : laid.lines) {
        float baseline = lineTop - line.ascent * scale;
        float lineWidth = line.width * scale;
        float left = column == 0 ? 0 : column == 1 ? (width - lineWidth) / 2 : width - lineWidth;
        for (const PlacedGlyph& g : line.glyphs) {
            const AtlasGlyph* a = text.glyph(g.face, g.index, size);
            // Glyphs without pixels need no quad; the others keep their places, because each
            // position comes from the layout and not from the glyph before.
            if (!a || a->width == 0) {
                continue;
            }
            float gx = left + (g.x + static_cast<float>(a->left)) * scale;
            float gy = baseline + (g.y + static_cast<float>(a->top)) * scale;
            Vec2 topLeft = item.corner + xAxis * gx + yAxis * gy;
            // Unturned, unscaled glyphs snap to whole pixels, so each atlas pixel covers one
            // screen pixel. Turned or scaled ones are left alone, as rounding would shift them
            // unevenly along the line.
            if (upright) {
                topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
            }
            Vec2 across = xAxis * (static_cast<float>(a->width) * scale);
            Vec2 down = -yAxis * (static_cast<float>(a->height) * scale);
            float u0 = static_cast<float>(a->x) / atlasSize;
            float v0 = static_cast<float>(a->y) / atlasSize;
            float u1 = static_cast<float>(a->x + a->width) / atlasSize;
            float v1 = static_cast<float>(a->y + a->height) / atlasSize;
            UiVertex tl{topLeft, {u0, v0}, color};
            UiVertex tr{topLeft + across, {u1, v0}, color};
            UiVertex bl{topLeft + down, {u0, v1}, color};
            UiVertex br{topLeft + across + down, {u1, v1}, color};
            out.triangle(text.atlas(), scissor, bl, br, tr);
            out.triangle(text.atlas(), scissor, bl, tr, tl);
        }
        lineTop -= line.height * scale;
    }
}

// Where a radial fill starts, in degrees counter-clockwise from +x: bottom, right, top, left.
float radialStart(int origin) {
    // Origins outside 0 to 3 take the nearest entry, so 7 starts at the left.
    static constexpr std::array<float, 4> starts{-90, 0, 90, 180};
    return starts[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
}

// Follows a ray from the square's centre to its edge. Dividing by the larger component makes that
// one reach exactly 0.5: 0 degrees gives (1, 0.5) and 45 degrees gives (1, 1). The larger
// component is never near zero.
Vec2 squareEdgePoint(float degrees) {
    float a = glm::radians(degrees);
    Vec2 d{std::cos(a), std::sin(a)};
    float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f, 0.5f) + d * reach;
}

// Expects fillAmount already clamped to 0..1, as fillPolygon does. Half a clockwise fill from the
// bottom sweeps 180 degrees and passes corners at 45 and 135, so the edge points are (0.5, 0), (0,
// 0), (0, 1) and (0.5, 1): the left half.
std::vector<Vec2> radialPolygon(const DrawItem& item) {
    float sweep = item.fillAmount * 360.0f;
    float start = radialStart(item.fillOrigin);
    float turn = item.fillClockwise ? -1.0f : 1.0f;
    std::vector<float> steps{0};
    // Square corners inside the sweep become points of their own; without them the fan would cut
    // straight across. Adding 720 keeps the fmod argument positive, the lowest value being -405.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float along = std::fmod(turn * (corner - start) + 720.0f, 360.0f);
        if (along > 0 && along < sweep) {
            steps.push_back(along);
        }
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    std::vector<Vec2> points{{0.5f, 0.5f}};
    for (float along : steps) {
        points.push_back(squareEdgePoint(start + turn * along));
    }
    return points;
}

} // namespace

std::vector<Vec2> fillPolygon(const DrawItem& item) {
    if (item.kind != DrawKind::Image || item.imageType == ImageType::Simple) {
        return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    }
    float amount = engine::math::clamp01(item.fillAmount);
    // Also true for an amount that is not a number.
    if (!(amount > 0)) {
        return {};
    }
    // Origin 1 means the right or top end; other values count as left or bottom. A horizontal
    // amount of 0.25 from the end keeps x from 0.75 to 1, and as addFan takes texture coordinates
    // from these points, the image is cropped and not squeezed.
    bool fromEnd = item.fillOrigin == 1;
    switch (item.fillMethod) {
    case FillMethod::Horizontal: {
        float x0 = fromEnd ? 1 - amount : 0;
        float x1 = fromEnd ? 1 : amount;
        return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
        float y0 = fromEnd ? 1 - amount : 0;
        float y1 = fromEnd ? 1 : amount;
        return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case FillMethod::Radial360:
        break;
    }
    DrawItem clamped = item;
    clamped.fillAmount = amount;
    return radialPolygon(clamped);
}

UiMesh buildUiMesh(const std::vector<DrawItem>& items, TextCache* text) {
    UiMesh mesh;
    Builder out(mesh);
    for (const DrawItem& item : items) {
        ScissorRect scissor = scissorOf(item.clip);
        // Catches negative sizes as well, which glScissor would refuse with an error.
        if (scissor.width <= 0 || scissor.height <= 0) {
            continue;
        }
        if (item.kind == DrawKind::Text) {
            if (text) {
                addText(out, item, scissor, *text);
            }
            continue;
        }
        addFan(out, item, scissor, fillPolygon(item));
    }
    return mesh;
}

} // namespace app
