/*
 * Checks how UI draw items become triangles: buildUiMesh turns images and texts into vertices
 * grouped in batches, fillPolygon cuts out the filled part of an image, and appendToast adds the
 * items of a short message. Small helpers build the items on a 1280 by 720 screen with y upwards,
 * and others reduce the result to an area, a centre or a bounding box, so tests can compare shapes
 * instead of vertex lists. Texts need a TextCache, whose atlas becomes their batch's texture;
 * plain images do without one.
 */
#include "app/UiGeometry.hpp"

#include "app/TextCache.hpp"
#include "app/Toast.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using engine::Vec2;
using engine::ui::DrawItem;
using engine::ui::DrawKind;
using engine::ui::FillMethod;
using engine::ui::ImageType;
using engine::ui::TextAnchor;

DrawItem box(Vec2 corner, Vec2 size, engine::Color color = {1, 1, 1, 1}) {
    DrawItem item;
    item.corner = corner;
    // The item is a parallelogram: right and up are its edges, starting at the lower left corner.
    // Tests that turn an item change these two and leave rect as it is, so the drawn shape has to
    // come from the edges.
    item.right = {size.x, 0};
    item.up = {0, size.y};
    item.rect = {corner, corner + size};
    item.clip = {{0, 0}, {1280, 720}};
    item.color = color;
    return item;
}

// What origin means depends on the method: 0 is left and 1 right for Horizontal, 0 bottom and 1
// top for Vertical, and for Radial360 0 is the bottom, 1 the right and 2 the top.
DrawItem filled(FillMethod method, int origin, float amount, bool clockwise = true) {
    DrawItem item = box({0, 0}, {100, 100});
    item.imageType = ImageType::Filled;
    item.fillMethod = method;
    item.fillOrigin = origin;
    item.fillAmount = amount;
    item.fillClockwise = clockwise;
    return item;
}

// Area and centre of a fan around its first point.
struct Shape {
    float area = 0;
    Vec2 centre{0, 0};
};

// Splits the fan into triangles that share its first point and weighs each triangle's centre by
// its area. The unit square gives two triangles of area 0.5 with centres (2/3, 1/3) and (1/3,
// 2/3), so its centre is (0.5, 0.5).
Shape shapeOf(const std::vector<Vec2>& fan) {
    Shape s;
    // Written as i + 1 < size because size() is unsigned, and size() - 1 would wrap to a huge
    // number for an empty fan.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        // The absolute value makes the winding irrelevant, but the sum is the true area only for a
        // shape that can be fanned from its first point without overlap.
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        s.area += area;
        s.centre += (a + b + c) / 3.0f * area;
    }
    // An empty fan or one without area keeps its centre at (0, 0) instead of dividing by zero.
    if (s.area > 0) {
        s.centre /= s.area;
    }
    return s;
}

TEST(UiGeometryTest, ImageIsTwoTrianglesOverItsParallelogramWithTheTextureUpright) {
    DrawItem item = box({100, 50}, {0, 0});
    // Turned a quarter: its right edge points up the screen, its up edge to the left.
    item.right = {0, 40};
    item.up = {-20, 0};
    app::UiMesh mesh = app::buildUiMesh({item}, nullptr);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    ASSERT_EQ(mesh.batches.size(), 1u);
    EXPECT_EQ(mesh.batches[0].texture, nullptr);
    EXPECT_EQ(mesh.batches[0].count, 6u);
    // Six vertices cover four corners and their order is left open, so corners are looked up by
    // position. Exact comparison works because the coordinates are small whole numbers.
    auto find = [&](Vec2 p) {
        return std::find_if(mesh.vertices.begin(), mesh.vertices.end(),
                            [&](const app::UiVertex& v) { return v.position == p; });
    };
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    // Texture v runs downwards, so the item's own lower edge has v 1. From (100, 50), right leads
    // to (100, 90) with u 1, and up from there to (80, 90) with v 0.
    for (const Corner& c : {Corner{{100, 50}, {0, 1}}, Corner{{100, 90}, {1, 1}},
                            Corner{{80, 90}, {1, 0}}, Corner{{80, 50}, {0, 0}}}) {
        auto v = find(c.position);
        ASSERT_NE(v, mesh.vertices.end());
        EXPECT_EQ(v->uv, c.uv);
    }
}

TEST(UiGeometryTest, ColoursAreClampedAndTintedForHeldAndDisabledControls) {
    struct Case {
        engine::Color color;
        bool pressed, disabled;
        std::array<std::uint8_t, 4> drawn;
    };
    // Half of 255 is 127.5 and rounds to 128, and NaN is drawn as 0. Clamping comes before the
    // tint: a red of 2 on a disabled control gives 199, where tinting first would still leave it
    // at 255. Held and disabled together also give 199, so the darkening is applied once, while
    // disabling alone halves alpha.
    for (const Case& c : {
             Case{{1, 0.5f, 0, 1}, false, false, {255, 128, 0, 255}},
             Case{{2, -1, 0.5f, 1.7f}, false, false, {255, 0, 128, 255}},
             Case{{1, 1, 1, -0.2f}, false, false, {255, 255, 255, 0}},
             Case{{NAN, 1, 1, 1}, false, false, {0, 255, 255, 255}},
             Case{{1, 1, 1, 1}, true, false, {199, 199, 199, 255}},
             Case{{2, 1, 1, 1}, false, true, {199, 199, 199, 128}},
             Case{{1, 1, 1, 1}, true, true, {199, 199, 199, 128}},
         }) {
        DrawItem item = box({0, 0}, {10, 10}, c.color);
        item.pressed = c.pressed;
        item.disabled = c.disabled;
        app::UiMesh mesh = app::buildUiMesh({item}, nullptr);
        ASSERT_FALSE(mesh.vertices.empty());
        EXPECT_EQ(mesh.vertices[0].color, c.drawn)
            << c.color.r << " " << c.color.a << " pressed " << c.pressed;
    }
}

TEST(UiGeometryTest, FilledImagesKeepOnlyTheirFilledPart) {
    struct Case {
        const char* what;
        DrawItem item;
        // Area and centre are measured in the unit square with y upwards, not in the item's 100 by
        // 100 pixels: a quarter filled from the left spans x from 0 to 0.25, so its centre is at
        // 0.125.
        float area;
        Vec2 centre;
    };
    // The radial eighth is the triangle (0.5, 0.5), (0.5, 0), (0, 0): its area is 0.5 * 0.5 / 2 =
    // 0.125 and its centre (1/3, 1/6).
    std::vector<Case> cases{
        {"horizontal from the left",
         filled(FillMethod::Horizontal, 0, 0.25f),
         0.25f,
         {0.125f, 0.5f}},
        {"horizontal from the right",
         filled(FillMethod::Horizontal, 1, 0.25f),
         0.25f,
         {0.875f, 0.5f}},
        {"vertical from the bottom", filled(FillMethod::Vertical, 0, 0.5f), 0.5f, {0.5f, 0.25f}},
        {"vertical from the top", filled(FillMethod::Vertical, 1, 0.5f), 0.5f, {0.5f, 0.75f}},
        // From the bottom clockwise, half a turn is the left half.
        {"radial half from the bottom",
         filled(FillMethod::Radial360, 0, 0.5f),
         0.5f,
         {0.25f, 0.5f}},
        {"radial half the other way",
         filled(FillMethod::Radial360, 0, 0.5f, false),
         0.5f,
         {0.75f, 0.5f}},
        {"radial quarter from the top",
         filled(FillMethod::Radial360, 2, 0.25f),
         0.25f,
         {0.75f, 0.75f}},
        {"radial quarter from the right",
         filled(FillMethod::Radial360, 1, 0.25f),
         0.25f,
         {0.75f, 0.25f}},
        {"radial eighth from the bottom",
         filled(FillMethod::Radial360, 0, 0.125f),
         0.125f,
         {0.3333f, 0.1667f}},
        {"radial whole", filled(FillMethod::Radial360, 3, 1), 1, {0.5f, 0.5f}},
        {"amount past 1", filled(FillMethod::Horizontal, 0, 1.5f), 1, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Shape s = shapeOf(app::fillPolygon(c.item));
        EXPECT_NEAR(s.area, c.area, 1e-4f) << c.what;
        EXPECT_NEAR(s.centre.x, c.centre.x, 2e-3f) << c.what;
        EXPECT_NEAR(s.centre.y, c.centre.y, 2e-3f) << c.what;
    }
    // An amount of 0 gives no polygon at all rather than a flat one, so the mesh gets no vertices
    // either.
    EXPECT_TRUE(app::fillPolygon(filled(FillMethod::Radial360, 0, 0)).empty());
    EXPECT_TRUE(app::buildUiMesh({filled(FillMethod::Vertical, 0, 0)}, nullptr).vertices.empty());

    // Image type and amount still ask for a quarter here; the kind alone makes the polygon the
    // whole square.
    DrawItem raw = filled(FillMethod::Horizontal, 0, 0.25f);
    raw.kind = DrawKind::RawImage;
    EXPECT_NEAR(shapeOf(app::fillPolygon(raw)).area, 1, 1e-6f) << "raw images are never filled";
}

TEST(UiGeometryTest, BatchesBreakOnlyAtTextureOrClipChanges) {
    auto sprite = engine::Texture::solid(2, 2, {1, 0, 0, 1});
    DrawItem plain1 = box({0, 0}, {10, 10});
    DrawItem plain2 = box({20, 0}, {10, 10});
    DrawItem textured = box({40, 0}, {10, 10});
    textured.texture = sprite;
    DrawItem masked = box({60, 0}, {10, 10});
    masked.texture = sprite;
    // The clip's edges are rounded to whole pixels first and the size is taken between them: x
    // from 55 to 81 is 26 wide, y from 1 to 30 is 29 high. Rounding the height of 29.6 itself
    // would give 30.
    masked.clip = {{55.4f, 0.6f}, {80.5f, 30.2f}};
    DrawItem hidden = box({90, 0}, {10, 10});
    // Left and right edge are both 5, so this clip has no width and lets nothing through.
    hidden.clip = {{5, 5}, {5, 50}};

    app::UiMesh mesh = app::buildUiMesh({plain1, plain2, textured, masked, hidden}, nullptr);
    // The plain images share one batch, the sprite starts a second, and the masked item needs a
    // third for its clip although its texture is the same.
    ASSERT_EQ(mesh.batches.size(), 3u);
    EXPECT_EQ(mesh.batches[0].count, 12u);
    EXPECT_EQ(mesh.batches[0].scissor, (app::ScissorRect{0, 0, 1280, 720}));
    EXPECT_EQ(mesh.batches[1].texture, sprite);
    EXPECT_EQ(mesh.batches[2].scissor, (app::ScissorRect{55, 1, 26, 29}));
    // Two plain images take 12 vertices and the textured one 6, so the masked one starts at 18.
    EXPECT_EQ(mesh.batches[2].first, 18u);
    EXPECT_EQ(mesh.vertices.size(), 24u) << "an item clipped away draws nothing";
}

class UiTextTest : public ::testing::Test {
protected:
    static app::FontSet& fonts() {
        static app::FontSet set;
        return set;
    }
    // Each test has its own cache and so an atlas of its own, while the fonts are shared.
    UiTextTest() : cache(fonts()) {}

    // The box spans x from 100 to 500 and y from 100 to 200, with its middle at (300, 150); the
    // limits in the tests below follow from that.
    DrawItem text(const std::string& s, TextAnchor alignment) {
        DrawItem item = box({100, 100}, {400, 100});
        item.kind = DrawKind::Text;
        item.text = s;
        item.fontPixels = 24;
        item.alignment = alignment;
        return item;
    }

    // The screen box holding every glyph.
    static engine::ui::Rect inkBounds(const app::UiMesh& mesh) {
        // Starts inside out so that the first vertex sets both corners. A mesh without vertices
        // keeps min above max.
        engine::ui::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const app::UiVertex& v : mesh.vertices) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }

    app::TextCache cache;
};

TEST_F(UiTextTest, TextsAreGlyphQuadsFromTheAtlasPlacedByTheirAlignment) {
    ASSERT_FALSE(fonts().empty());
    app::UiMesh left = app::buildUiMesh({text("Fuel 75%", TextAnchor::UpperLeft)}, &cache);
    ASSERT_EQ(left.batches.size(), 1u);
    EXPECT_EQ(left.batches[0].texture, cache.atlas());
    EXPECT_EQ(left.vertices.size(), 7u * 6) << "one quad per glyph but the space";
    engine::ui::Rect ink = inkBounds(left);
    // The slack is for the blank margin a glyph may have beside its ink.
    EXPECT_NEAR(ink.min.x, 100, 4);
    EXPECT_GT(ink.max.y, 180);
    EXPECT_LE(ink.max.y, 200);

    engine::ui::Rect right =
        inkBounds(app::buildUiMesh({text("Fuel 75%", TextAnchor::LowerRight)}, &cache));
    EXPECT_NEAR(right.max.x, 500, 4);
    EXPECT_LT(right.min.y, 110);
    EXPECT_GE(right.min.y, 100);
    EXPECT_NEAR(right.width(), ink.width(), 1);

    engine::ui::Rect middle =
        inkBounds(app::buildUiMesh({text("Fuel 75%", TextAnchor::MiddleCenter)}, &cache));
    EXPECT_NEAR(middle.center().x, 300, 3);
    EXPECT_NEAR(middle.center().y, 150, 6);

    // Without a cache a text is left out of the mesh and nothing fails.
    EXPECT_TRUE(app::buildUiMesh({text("Fuel", TextAnchor::UpperLeft)}, nullptr).vertices.empty());
}

TEST_F(UiTextTest, TurnedTextTurnsWithItsElementAndWrapsAtItsWidth) {
    DrawItem item = text("Water", TextAnchor::UpperLeft);
    item.right = {0, 400}; // a quarter turn counter-clockwise
    item.up = {-100, 0};
    // From the corner (100, 100) the turned edges cover x from 0 to 100 and y from 100 to 500, and
    // the ink has to stay within that.
    engine::ui::Rect ink = inkBounds(app::buildUiMesh({item}, &cache));
    EXPECT_GT(ink.height(), ink.width()) << "the line runs up the screen";
    EXPECT_GE(ink.min.x, 0);
    EXPECT_LE(ink.max.x, 100);
    EXPECT_GE(ink.min.y, 100);

    DrawItem narrow = text("Seeds Water Fuel", TextAnchor::UpperLeft);
    // Only the width changes. The first mesh relies on wrap being on by default, as text() does
    // not set it.
    narrow.right = {90, 0};
    engine::ui::Rect wrapped = inkBounds(app::buildUiMesh({narrow}, &cache));
    narrow.wrap = false;
    engine::ui::Rect single = inkBounds(app::buildUiMesh({narrow}, &cache));
    EXPECT_GT(wrapped.height(), single.height());
    // The box ends at 100 + 90 = 190; one pixel is allowed for rounding.
    EXPECT_LE(single.max.x, 191) << "without wrap the line shrinks into the box";
}

TEST_F(UiTextTest, ToastIsADarkBoxCentredNearTheBottomWithItsTextInside) {
    std::vector<DrawItem> items;
    app::appendToast(items, "Sorry,video is not ready ,please wait !", 1280, 720, cache);
    // The box has to come before its label, because later items are drawn over earlier ones.
    ASSERT_EQ(items.size(), 2u);
    const DrawItem& back = items[0];
    const DrawItem& label = items[1];
    EXPECT_EQ(back.kind, DrawKind::Image);
    EXPECT_LT(back.color.r, 0.3f);
    EXPECT_NEAR(back.corner.x + back.right.x / 2, 640, 1);
    // y counts from the bottom, so the box starts in the lowest fifth of the screen, below 144.
    EXPECT_LT(back.corner.y, 720 * 0.2f);
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
    EXPECT_GT(label.corner.x, back.corner.x);
    EXPECT_LT(label.corner.x + label.right.x, back.corner.x + back.right.x);

    engine::ui::Rect ink = inkBounds(app::buildUiMesh({label}, &cache));
    EXPECT_GT(ink.min.y, back.corner.y);
    EXPECT_LT(ink.max.y, back.corner.y + back.up.y);
    EXPECT_NEAR(ink.center().x, 640, 4);

    std::vector<DrawItem> wide;
    app::appendToast(wide, std::string(400, 'w'), 640, 360, cache);
    // The box may take 0.8 of the screen's width, here 512 of 640 pixels, with one more for
    // rounding.
    EXPECT_LE(wide[0].right.x, 640 * 0.8f + 1) << "a long text stays on screen";
    std::vector<DrawItem> none;
    // An empty message adds no items, so no empty dark box appears.
    app::appendToast(none, "", 640, 360, cache);
    EXPECT_TRUE(none.empty());
}

} // namespace
