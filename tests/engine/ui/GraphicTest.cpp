/*
 * Checks the colours and fill amounts that UI graphics store, and what ui::drawList() passes on
 * for them. Values go in through component members or through animatable properties looked up by
 * type and name, then are read back from the component and from its draw item. A draw list is a
 * snapshot, so the tests take a new one after each change they want to see.
 */
#include "UiFixture.hpp"

#include <cmath>
#include <limits>

namespace uitest {
namespace {

using engine::Color;
using engine::TypeRegistry;

class GraphicTest : public UiTest {
protected:
    // The property belongs to the type rather than to one component, so callers pass the component
    // to every get and set.
    const engine::FloatProperty& property(const char* type, const char* name) {
        const engine::FloatProperty* p = TypeRegistry::global().find(type)->findProperty(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }

    // The result points into the given list. Callers that pass a fresh ui::drawList() must read
    // the field in the same statement, because the list dies at its end. Null means no item
    // matches both object and kind.
    const ui::DrawItem* itemOf(const std::vector<ui::DrawItem>& list, const GameObject& o,
                               ui::DrawKind kind) {
        for (const auto& item : list) {
            if (item.object == &o && item.kind == kind) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(GraphicTest, ColourChannelsAreKeptExactlyAndNeverClamped) {
    GameObject& root = canvas();
    GameObject& fade = element("Fade", root, {0, 0}, {1280, 720});
    auto& image = fade.addComponent<ui::Image>();
    image.color = {0.25f, 0.5f, 0.75f, 1.0f};

    // A fade steps the alpha through the animatable channel until it passes its end.
    const auto& alpha = property("Image", "color.a");
    float expected = 1.0f;
    // The expected value repeats the same float steps, so the comparison can be exact. Rounding
    // leaves it just below zero after ten steps, which a clamp at 0 would hide.
    for (int i = 0; i < 10; ++i) {
        alpha.set(image, alpha.get(image) - 0.1f);
        expected -= 0.1f;
    }
    EXPECT_EQ(image.color.a, expected);
    EXPECT_FLOAT_EQ(image.color.a, -7.450581e-08f);
    EXPECT_EQ(image.color, (Color{0.25f, 0.5f, 0.75f, expected}));
    EXPECT_EQ(itemOf(ui::drawList(), fade, ui::DrawKind::Image)->color.a, expected);

    // Eleven steps up from about 0 end near 1.1, past the upper end as well.
    for (int i = 0; i < 11; ++i) {
        alpha.set(image, alpha.get(image) + 0.1f);
        expected += 0.1f;
    }
    EXPECT_EQ(image.color.a, expected);
    EXPECT_FLOAT_EQ(image.color.a, 1.1f);
    EXPECT_EQ(itemOf(ui::drawList(), fade, ui::DrawKind::Image)->color.a, expected);

    // The other channels are animatable the same way, on every graphic.
    property("Text", "color.r").set(image, 2.5f);
    // Looked up under RawImage but applied to an Image, so the accessor must work on what the
    // graphic types share.
    property("RawImage", "color.g").set(image, -3.0f);
    property("Image", "color.b").set(image, 0.1f);
    EXPECT_EQ(image.color, (Color{2.5f, -3.0f, 0.1f, expected}));
}

TEST_F(GraphicTest, FillAmountStaysWithinZeroToOneAndExactInside) {
    struct Case {
        float set;
        float read;
    };
    // 0.99999994f is the closest float below 1 and must not be rounded up. NaN needs its own case
    // because it fails every ordered comparison, so a plain min/max clamp can let it through.
    const Case cases[] = {{0.3f, 0.3f},
                          {0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {0.99999994f, 0.99999994f},
                          {1.5f, 1.0f},
                          {-0.2f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    GameObject& root = canvas();
    GameObject& bar = element("Bar", root, {0, 0}, {300, 30});
    auto& image = bar.addComponent<ui::Image>();
    image.type = ui::ImageType::Filled;
    const auto& fill = property("Image", "fillAmount");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.set);
        image.setFillAmount(k.set);
        EXPECT_EQ(image.fillAmount(), k.read);
        fill.set(image, k.set);
        EXPECT_EQ(fill.get(image), k.read);
        EXPECT_EQ(itemOf(ui::drawList(), bar, ui::DrawKind::Image)->fillAmount, k.read);
    }
}

TEST_F(GraphicTest, DrawListCarriesWhatTheWindowDraws) {
    // Canvas units double into pixels here: the 100 x 100 Timer covers 200 x 200 around the screen
    // centre (1280, 720), so x 1180 to 1380 and y 620 to 820.
    engine.input().setScreenSize(2560, 1440); // scale 2
    GameObject& root = canvas();
    auto sprite = std::make_shared<engine::Texture>();
    sprite->width = 200;
    sprite->height = 100;

    GameObject& timer = element("Timer", root, {0, 0}, {100, 100});
    auto& image = timer.addComponent<ui::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.type = ui::ImageType::Filled;
    image.fillMethod = ui::FillMethod::Vertical;
    image.fillOrigin = 7; // not an origin of a vertical fill
    image.setFillAmount(0.25f);

    GameObject& label = element("Label", timer, {0, 0}, {100, 40});
    auto& text = label.addComponent<ui::Text>();
    text.text = "Fuel\nfull";
    text.fontSize = 20;
    text.alignment = ui::TextAnchor::LowerRight;
    text.wrap = false;

    auto& off = element("Off", root, {200, 0}, {10, 10}).addComponent<ui::Image>();
    off.setEnabled(false);

    auto& lock = button("Lock", root, {-200, 0});
    lock.interactable = false;

    std::vector<ui::DrawItem> list = ui::drawList();
    // An assertion that stops the test, since the indexing below relies on three items.
    ASSERT_EQ(list.size(), 3u); // the disabled image is left out
    // A parent comes before its child, and Timer's whole subtree before the later sibling Lock.
    EXPECT_EQ(list[0].object, &timer);
    EXPECT_EQ(list[1].object, &label);
    EXPECT_EQ(list[2].object, &lock.gameObject());

    const ui::DrawItem& bar = list[0];
    // A 2:1 sprite in a square keeps its aspect: full width, half height, around the pivot.
    EXPECT_EQ(bar.rect, (ui::Rect{{1180, 670}, {1380, 770}}));
    // The corner plus the two edge vectors spans the same area as the rect, as nothing is turned:
    // 1180 + 200 and 670 + 100.
    EXPECT_EQ(bar.corner, Vec2(1180, 670));
    EXPECT_EQ(bar.right, Vec2(200, 0));
    EXPECT_EQ(bar.up, Vec2(0, 100));
    EXPECT_EQ(bar.rotation, 0.0f);
    EXPECT_EQ(bar.clip, (ui::Rect{{0, 0}, {2560, 1440}}));
    EXPECT_EQ(bar.texture, sprite);
    EXPECT_EQ(bar.imageType, ui::ImageType::Filled);
    EXPECT_EQ(bar.fillMethod, ui::FillMethod::Vertical);
    // The out-of-range 7 arrives as origin 0.
    EXPECT_EQ(bar.fillOrigin, 0);
    EXPECT_EQ(bar.fillAmount, 0.25f);

    const ui::DrawItem& words = list[1];
    EXPECT_EQ(words.kind, ui::DrawKind::Text);
    EXPECT_EQ(words.text, "Fuel\nfull");
    // Font size 20 times the scale of 2.
    EXPECT_EQ(words.fontPixels, 40.0f);
    EXPECT_EQ(words.alignment, ui::TextAnchor::LowerRight);
    EXPECT_FALSE(words.wrap);

    EXPECT_TRUE(list[2].disabled);
    EXPECT_FALSE(list[2].pressed);
    EXPECT_EQ(list[2].texture, nullptr); // no sprite: a plain rectangle

    // A mask that hides its own graphic still clips; hiding an object drops its subtree.
    timer.addComponent<ui::Mask>().showMaskGraphic = false;
    list = ui::drawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].object, &label);
    // The clip is Timer's full square, y 620 to 820, not the shorter 670 to 770 its sprite filled.
    EXPECT_EQ(list[0].clip, (ui::Rect{{1180, 620}, {1380, 820}}));
    timer.setActive(false);
    list = ui::drawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].object, &lock.gameObject());
}

} // namespace
} // namespace uitest
