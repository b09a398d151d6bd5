/*
 * Checks how canvas scaling, anchors, parent transforms and masks turn into rectangles on the
 * screen, in pixels with y pointing up. Each test starts from canvas() and reads its result back
 * through frames, the draw list or raycasts. The screen size is engine state, and frames read
 * after a change follow the new size.
 */
#include "UiFixture.hpp"

#include <cmath>

namespace uitest {
namespace {

using engine::ui::Rect;

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The match value blends the two ratios by exponent, not by average: 1280 x 1440 has ratio 1
    // for the width and 2 for the height, so 0.5 gives 2 to the power 0.5, about 1.414, where an
    // average would give 1.5.
    const Case cases[] = {
        {1280, 720, 0.5f, 1.0f},  {2560, 1440, 0.5f, 2.0f}, {640, 360, 0.5f, 0.5f},
        {1280, 1440, 0.0f, 1.0f}, {1280, 1440, 1.0f, 2.0f}, {1280, 1440, 0.5f, std::sqrt(2.0f)},
        {0, 0, 0.5f, 1.0f}, // no screen size yet: the reference size
    };
    GameObject& root = canvas();
    auto& c = *root.getComponent<ui::Canvas>();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
        engine.input().setScreenSize(k.width, k.height);
        c.matchWidthOrHeight = k.match;
        EXPECT_FLOAT_EQ(c.scaleFactor(), k.scale);
        Rect screen = c.rootFrame().bounds();
        Vec2 expected = k.width ? Vec2(k.width, k.height) : Vec2(1280, 720);
        EXPECT_NEAR(screen.width(), expected.x, 1e-3f);
        EXPECT_NEAR(screen.height(), expected.y, 1e-3f);
    }
    c.referenceResolution = {0, 720};
    EXPECT_EQ(c.scaleFactor(), 1.0f);
}

TEST_F(LayoutTest, AnExpandingCanvasKeepsTheWholeReferenceLayoutOnScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    // Expand takes the smaller ratio: 2400 x 1080 gives 1.875 and 1.5, so 1.5; 1024 x 768 gives
    // 0.8 and about 1.07, so 0.8.
    const Case cases[] = {{1280, 720, 1},
                          {1600, 720, 1},
                          {2400, 1080, 1.5f},
                          {1024, 768, 0.8f},
                          {720, 1280, 0.5625f}};
    auto& c = *canvas().getComponent<ui::Canvas>();
    c.screenMatchMode = ui::ScreenMatchMode::Expand;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
        engine.input().setScreenSize(k.width, k.height);
        EXPECT_FLOAT_EQ(c.scaleFactor(), k.scale);
        // local is in canvas units, not pixels: 2400 x 1080 at scale 1.5 is 1600 x 720, so the
        // spare room goes to the width.
        Rect units = c.rootFrame().local;
        EXPECT_GE(units.width(), 1280 - 1e-3f);
        EXPECT_GE(units.height(), 720 - 1e-3f);
    }
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span times the parent's size plus sizeDelta, and position runs from
    // the anchors to the pivot. Stretched: 1280 - 20 wide around x 640 gives 10 to 1270. Pivot off
    // the middle: the left edge is 640 - 0.25 * 100 = 615, and pivot y 1 puts the top edge at 360.
    const Case cases[] = {
        {"pinned middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {{600, 355}, {700, 405}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {{10, 10}, {1270, 710}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 100}, {{5, 5}, {105, 105}}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 100},
         {{1170, 610}, {1270, 710}}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {{0, 640}, {1280, 720}}},
        {"pivot off the middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 1},
         {0, 0},
         {100, 40},
         {{615, 320}, {715, 360}}},
    };
    GameObject& root = canvas();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject& o = make(k.name, &root);
        auto& rt = o.addComponent<ui::RectTransform>();
        rt.anchorMin = k.anchorMin;
        rt.anchorMax = k.anchorMax;
        rt.pivot = k.pivot;
        rt.sizeDelta = k.sizeDelta;
        rt.setAnchoredPosition(k.position);
        EXPECT_EQ(ui::frameOf(o)->bounds(), k.expected);
    }
    // Twice the screen: every rectangle doubles.
    engine.input().setScreenSize(2560, 1440);
    EXPECT_EQ(ui::frameOf(*root.findChild("pinned middle"))->bounds(),
              (Rect{{1200, 710}, {1400, 810}}));
}

TEST_F(LayoutTest, ParentsScaleAndTurnWhatIsUnderThem) {
    GameObject& root = canvas();
    GameObject& panel = element("Panel", root, {0, 0}, {200, 200});
    panel.transform().setLocalScale({2, 2, 1});
    GameObject& corner = make("Corner", &panel);
    auto& rt = corner.addComponent<ui::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {50, 50};
    // The local position counts from the anchor point, here the panel's bottom-left corner at
    // (440, 160): 10 units at scale 2 put the left edge at 460, and 50 units become 100 pixels.
    corner.transform().setLocalPosition({10, 0, 0});
    // The corner's offset and size are in the panel's units, twice as large on screen.
    EXPECT_EQ(ui::frameOf(corner)->bounds(), (Rect{{460, 160}, {560, 260}}));

    // A child without a RectTransform covers its parent.
    GameObject& cover = make("Cover", &panel);
    EXPECT_EQ(ui::frameOf(cover)->bounds(), (Rect{{440, 160}, {840, 560}}));

    // A quarter turn carries the child's offset round with it.
    GameObject& wheel = element("Wheel", root, {0, 0}, {100, 100});
    wheel.transform().setLocalEulerAngles({0, 0, 90});
    // The turn is counterclockwise: the offset (40, 0) becomes (0, 40), so the knob's middle lands
    // on (640, 400). Without the turn it would be at (680, 360).
    GameObject& knob = element("Knob", wheel, {40, 0}, {10, 10});
    Vec2 knobMiddle = ui::frameOf(knob)->toScreen({0, 0});
    EXPECT_NEAR(knobMiddle.x, 640, 1e-3f);
    EXPECT_NEAR(knobMiddle.y, 400, 1e-3f);
    EXPECT_NEAR(ui::frameOf(knob)->rotationDegrees(), 90, 1e-3f);
    EXPECT_TRUE(ui::frameOf(knob)->contains({640, 402}));
    EXPECT_FALSE(ui::frameOf(knob)->contains({680, 360}));
    // The window draws it turned: the bottom edge now points up the screen.
    wheel.addComponent<ui::Image>();
    // The wheel's Image is the only graphic here, so it is the front item. Its bottom-left (-50,
    // -50) turns to (50, -50), which is (690, 310) on screen; right and up are whole edges, 100
    // long, and rect keeps the unturned width.
    ui::DrawItem drawn = ui::drawList().front();
    EXPECT_NEAR(drawn.rotation, 90, 1e-3f);
    EXPECT_NEAR(drawn.corner.x, 690, 1e-3f);
    EXPECT_NEAR(drawn.corner.y, 310, 1e-3f);
    EXPECT_NEAR(drawn.right.x, 0, 1e-3f);
    EXPECT_NEAR(drawn.right.y, 100, 1e-3f);
    EXPECT_NEAR(drawn.up.x, -100, 1e-3f);
    EXPECT_NEAR(drawn.rect.width(), 100, 1e-3f);

    // Squashed flat: nothing to hit, no crash.
    panel.transform().setLocalScale({0, 2, 1});
    // A zero scale has no inverse to bring a screen point back into local units; this point was
    // the rectangle's own corner before.
    EXPECT_FALSE(ui::frameOf(corner)->contains({460, 160}));
}

TEST_F(LayoutTest, TheCarouselStripMovesByItsLocalPosition) {
    // A window one page wide that clips a strip of three pages; page i sits at x 892 * (i - 1).
    GameObject& root = canvas();
    GameObject& window = element("Window", root, {0, 0}, {892, 400});
    window.addComponent<ui::Image>();
    window.addComponent<ui::Mask>();
    GameObject& strip = element("Strip", window, {0, 0}, {892 * 3, 400});
    for (int i = 0; i < 3; ++i) {
        GameObject& page = element("Page" + std::to_string(i), strip,
                                   {892.0f * static_cast<float>(i - 1), 0}, {892, 400});
        page.addComponent<ui::RawImage>();
    }
    struct Case {
        float x;
        const char* shown;
    };
    // Moving the strip by 892 cancels Page0's offset of -892, so that page fills the window; -892
    // does the same for Page2.
    for (const Case& k : {Case{892, "Page0"}, Case{0, "Page1"}, Case{-892, "Page2"}}) {
        SCOPED_TRACE(k.shown);
        strip.transform().setLocalPosition({k.x, 0, 0});
        GameObject* shown = strip.findChild(k.shown);
        EXPECT_EQ(middle(*shown), Vec2(640, 360));
        EXPECT_EQ(events().raycast({640, 360}), shown);
        // Outside the window the neighbouring pages are clipped away: nothing is hit.
        EXPECT_EQ(events().raycast({640 - 500, 360}), nullptr);
        EXPECT_EQ(events().raycast({640 + 500, 360}), nullptr);
    }
    // The draw list clips every page to the window.
    Rect windowRect{{194, 160}, {1086, 560}};
    // The last case left the strip at x -892, so Page0 and Page1 lie wholly outside the window and
    // are still listed. The count also keeps the loop from passing on an empty list.
    int pages = 0;
    for (const auto& item : ui::drawList()) {
        if (item.kind == ui::DrawKind::RawImage) {
            ++pages;
            EXPECT_EQ(item.clip, windowRect);
        }
    }
    EXPECT_EQ(pages, 3);
}

} // namespace
} // namespace uitest
