/*
 * Checks the day and night controls of the demo scene, the gliding of the camera anchor and the
 * zoom. Tests change a control or the input, run a frame with step(), and then read the light, the
 * animator, the sky or a transform, because the scene reacts during the frame and not inside the
 * setter. Distances are worked out from the frame time.
 */
#include "DemoFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"

using demotest::DemoTest;
using demotest::green;
using game::demo::RequiredGameObjects;

namespace {

class DayNight : public DemoTest {
protected:
    DayNight() { open(); }
    engine::Light& sun() { return *object("Directional Light").getComponent<engine::Light>(); }
    engine::Animator& sunAnimator() {
        return *object("Directional Light").getComponent<engine::Animator>();
    }
    std::string sky() {
        const auto& skybox = engine::RenderSettings::current().skybox();
        // No skybox gives an empty name, so a comparison fails instead of crashing.
        return skybox ? skybox->name : "";
    }
};

TEST_F(DayNight, TheDaySwitchChoosesSkySunTintAndWhichControlsCanBeUsed) {
    EXPECT_TRUE(RequiredGameObjects::isDayTime);
    clickHouse("BlueVilla");
    EXPECT_EQ(colour("BlueVilla"), green);

    toggle("DayToggle").setIsOn(false);
    step();
    EXPECT_FALSE(RequiredGameObjects::isDayTime);
    EXPECT_EQ(sky(), "demoNightSky");
    EXPECT_FALSE(sun().enabled());
    EXPECT_FALSE(toggle("SunToggle").interactable);
    EXPECT_FALSE(slider().interactable);
    // Night hides the tint but keeps the selection, which is why the house is green again below
    // without another click.
    EXPECT_TRUE(selected("BlueVilla"));
    EXPECT_EQ(colour("BlueVilla"), ownColour("BlueVilla"));

    toggle("DayToggle").setIsOn(true);
    step();
    EXPECT_EQ(sky(), "sky");
    EXPECT_TRUE(sun().enabled());
    EXPECT_TRUE(toggle("SunToggle").interactable);
    EXPECT_TRUE(slider().interactable);
    EXPECT_EQ(colour("BlueVilla"), green);
}

TEST_F(DayNight, TheSunToggleAndSliderApplyAlsoWhileTheyCannotBeChanged) {
    EXPECT_TRUE(sunAnimator().getBool("Daytime"));
    EXPECT_FLOAT_EQ(sun().intensity, 1);
    toggle("SunToggle").setIsOn(false);
    slider().setValue(1.6f);
    step();
    EXPECT_FALSE(sunAnimator().getBool("Daytime"));
    EXPECT_FLOAT_EQ(sun().intensity, 1.6f);

    // At night both controls are not interactable, yet values set from code still reach the
    // animator and the light, even though the light is switched off.
    toggle("DayToggle").setIsOn(false);
    toggle("SunToggle").setIsOn(true);
    slider().setValue(0.4f);
    step();
    EXPECT_TRUE(sunAnimator().getBool("Daytime"));
    EXPECT_FLOAT_EQ(sun().intensity, 0.4f);
}

TEST_F(DayNight, ThePointerInAnEdgeBandGlidesTheAnchor) {
    struct Case {
        const char* what;
        engine::Vec2 pointer;
        engine::Vec3 start;
        engine::Vec3 step; // the anchor's move in one frame of 1/60 s
    };
    // One frame covers the fraction 2 * dt of a 10 unit move: 10 * 2 / 60 is about 0.333.
    const float d = 10 * 2 / 60.0f;
    const Case cases[] = {
        {"right band", {1270, 360}, {0, 0, 0}, {d, 0, 0}},
        {"left band", {5, 360}, {0, 0, 0}, {-d, 0, 0}},
        {"top band", {640, 710}, {0, 0, 0}, {0, 0, d}},
        {"bottom band", {640, 3}, {0, 0, 0}, {0, 0, -d}},
        {"right band at xMax", {1270, 360}, {40, 0, 0}, {0, 0, 0}},
        {"left band at xMin", {5, 360}, {-40, 0, 0}, {0, 0, 0}},
        {"top-right corner: z only", {1270, 710}, {0, 0, 0}, {0, 0, d}},
        {"middle", {640, 360}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting afresh keeps one case's glide out of the next. In the corner both bands apply
        // and z wins; at x 40 or -40 the anchor is already at its limit.
        anchor().setPosition(c.start);
        engine.input().setMousePosition(c.pointer);
        step();
        engine::Vec3 moved = anchor().position() - c.start;
        EXPECT_NEAR(moved.x, c.step.x, 1e-4f) << c.what;
        EXPECT_NEAR(moved.z, c.step.z, 1e-4f) << c.what;
        EXPECT_NEAR(moved.y, 0, 1e-6f) << c.what;
    }
}

TEST_F(DayNight, ALongFrameGlidesTheWholeTenUnits) {
    anchor().setPosition({0, 0, 0});
    engine.input().setMousePosition({1270, 360});
    // Frames are capped at a third of a second, so the game clock runs fast.
    engine.time().setTimeScale(2);
    // 0.3 s at time scale 2 is 0.6 s of game time, and 2 * 0.6 = 1.2 is cut to 1, so the move is
    // 10 units and not 12.
    step(1, 0.3f);
    EXPECT_NEAR(anchor().position().x, 10, 1e-4f);
}

TEST_F(DayNight, TheWheelZoomsBetweenHeightsTwoAndThirty) {
    float start = camera().position().y;
    EXPECT_NEAR(start, 20, 1e-3f);
    engine.input().addScroll(1);
    step();
    float once = camera().position().y;
    // A notch closes 5 * dt of the gap to the limit: 20 + (2 - 20) * 5 / 60 = 18.5.
    EXPECT_NEAR(once, start + (2 - start) * 5 / 60.0f, 1e-3f);
    step();
    // A frame without new scroll leaves the height alone, so a notch counts once.
    EXPECT_FLOAT_EQ(camera().position().y, once);
    // Each frame leaves 11/12 of the gap, so the height nears 2 without passing it; after 200
    // frames the rest is far below the 0.01 allowed.
    for (int i = 0; i < 200; ++i) {
        engine.input().addScroll(1);
        step();
        ASSERT_GE(camera().position().y, 2);
    }
    EXPECT_NEAR(camera().position().y, 2, 0.01f);
    for (int i = 0; i < 200; ++i) {
        engine.input().addScroll(-1);
        step();
        ASSERT_LE(camera().position().y, 30);
    }
    EXPECT_NEAR(camera().position().y, 30, 0.01f);
}

} // namespace
