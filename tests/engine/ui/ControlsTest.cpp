#include "UiFixture.hpp"

#include <limits>

namespace uitest {
namespace {

using engine::ArgKind;
using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public UiTest {
protected:
    ControlsTest() : root(canvas()), listener(make("Listener")) {
        values = &listener.addComponent<ValueProbe>();
    }

    // An entry that hands the new value to a ValueProbe method.
    ui::ValueEntry passing(const std::string& method, ArgKind kind) {
        ui::ValueEntry e;
        static_cast<ui::ClickEntry&>(e) = callEntry(listener, "ValueProbe", method);
        e.call.arg = kind == ArgKind::Int ? engine::CallArg(0) : engine::CallArg(0.0f);
        e.passesValue = true;
        return e;
    }

    GameObject& root;
    GameObject& listener;
    ValueProbe* values;
};

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsEachChange) {
    // 200 wide in the middle: x 540 is the minimum, 740 the maximum.
    GameObject& object = element("Power", root, {0, 0}, {200, 20});
    object.addComponent<ui::Image>();
    auto& fill = *element("Fill", object, {0, 0}, {0, 0}).getComponent<ui::RectTransform>();
    auto& slider = object.addComponent<ui::Slider>();
    slider.minValue = 2;
    slider.maxValue = 10;
    slider.fillRect = &fill;
    slider.onValueChanged.push_back(passing("Level", ArgKind::Float));

    ui::PointerId p = ui::driver::pressAt({590, 360}); // a quarter along
    EXPECT_EQ(slider.value(), 4.0f);
    ui::driver::moveTo(p, {640, 300}); // off the slider vertically still drags
    ui::driver::moveTo(p, {900, 360}); // past the end: the maximum
    ui::driver::moveTo(p, {950, 360}); // no change, no report
    ui::driver::release(p);
    EXPECT_THAT(values->floats, ElementsAre(4.0f, 6.0f, 10.0f));
    EXPECT_EQ(fill.anchorMin, Vec2(0, 0));
    EXPECT_EQ(fill.anchorMax, Vec2(1, 1));
    EXPECT_EQ(ui::frameOf(fill.gameObject())->bounds(), ui::frameOf(object)->bounds());

    // From code: clamped into the range, reported only on a change.
    slider.setValue(-5);
    slider.setValue(2);
    slider.setValueWithoutNotify(6);
    EXPECT_EQ(fill.anchorMax, Vec2(0.5f, 1));
    slider.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_THAT(values->floats, ElementsAre(4.0f, 6.0f, 10.0f, 2.0f, 2.0f));

    slider.interactable = false;
    ui::driver::release(ui::driver::pressAt({740 - 1, 360}));
    EXPECT_EQ(slider.value(), 2.0f);
}

TEST_F(ControlsTest, ADropdownOpensChoosesAndReportsOnce) {
    GameObject& object = element("Language", root, {0, 200}, {300, 40});
    object.addComponent<ui::Image>();
    auto& caption = element("Label", object, {0, 0}, {300, 40}).addComponent<ui::Text>();
    auto& dropdown = object.addComponent<ui::Dropdown>();
    dropdown.options = {"English", "Hindi", "Arabic", "Urdu"};
    dropdown.captionText = &caption;
    dropdown.onValueChanged.push_back(passing("Index", ArgKind::Int));
    // A button the open list partly covers.
    ui::Button& behind = button("Behind", root, {0, 0}, {300, 100});
    probe(behind.gameObject(), "behind");
    behind.onClick.push_back(callEntry(behind.gameObject(), "Probe", "Ping"));
    take();

    EXPECT_TRUE(ui::driver::click("Canvas/Language"));
    ASSERT_TRUE(dropdown.expanded());
    std::vector<ui::Rect> rows = events().optionRows(dropdown);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (ui::Rect{{490, 500}, {790, 540}}));
    EXPECT_EQ(rows[3], (ui::Rect{{490, 380}, {790, 420}}));
    std::vector<ui::DrawItem> list = ui::drawList();
    ASSERT_EQ(list.size(),
              3u + 8u); // dropdown, caption, button, then a background and a text a row
    EXPECT_EQ(list.back().text, "Urdu");
    EXPECT_TRUE(list[3].selected); // English, the current choice
    EXPECT_FALSE(list[5].selected);

    EXPECT_TRUE(ui::driver::clickAt(rows[3].center())); // over the button
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(caption.text, "Urdu");

    // Choosing the same option again changes nothing.
    EXPECT_TRUE(ui::driver::chooseOption("Canvas/Language", 3));
    // A press outside the open list only closes it, even on a button.
    EXPECT_TRUE(ui::driver::click("Canvas/Language"));
    EXPECT_TRUE(ui::driver::clickAt({640, 340}));
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_TRUE(ui::driver::clickAt({640, 340}));
    EXPECT_THAT(take(), ElementsAre("behind.Ping"));

    // From code: a change reports, the same value does not, and values are clamped.
    dropdown.setValue(2);
    dropdown.setValue(2);
    dropdown.setValue(99);
    dropdown.setValue(-4);
    dropdown.setValueWithoutNotify(1);
    EXPECT_EQ(caption.text, "Hindi");
    EXPECT_THAT(values->ints, ElementsAre(3, 2, 3, 0));

    // Hiding an open dropdown closes its list.
    EXPECT_TRUE(ui::driver::click("Canvas/Language"));
    object.setActive(false);
    EXPECT_FALSE(dropdown.expanded());
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsMark) {
    GameObject& object = element("Day", root, {0, 0}, {40, 40});
    object.addComponent<ui::Image>();
    auto& mark = element("Check", object, {0, 0}, {30, 30}).addComponent<ui::Image>();
    auto& toggle = object.addComponent<ui::Toggle>();
    toggle.graphic = &mark;
    toggle.onValueChanged.push_back(passing("Index", ArgKind::Int));
    ui::ValueEntry hide;
    static_cast<ui::ClickEntry&>(hide) = showEntry(listener, false);
    toggle.onValueChanged.push_back(hide);

    EXPECT_TRUE(ui::driver::click("Canvas/Day"));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    EXPECT_FALSE(listener.activeSelf());
    listener.setActive(true);
    EXPECT_TRUE(ui::driver::click("Canvas/Day"));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    toggle.setIsOn(true);
    toggle.interactable = false;
    EXPECT_TRUE(ui::driver::click("Canvas/Day"));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_THAT(values->ints, ElementsAre(0, 1));
}

} // namespace
} // namespace uitest
