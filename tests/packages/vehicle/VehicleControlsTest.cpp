/*
 * Builds an on-screen driving panel and checks what it makes of pedals, buttons, tilt, a dragged
 * wheel and keys. The input tests press elements by path or screen point through the UI driver,
 * then compare what read() returns. The last tests put a running tractor on the ground and follow
 * the input on to its speed and to the dashboard. Steering modes live in the shared vehicle
 * settings, so a test sets the ones it depends on and steps a frame where the panel has to react.
 */
#include "VehicleFixture.hpp"
#include "engine/core/Format.hpp"

#include <cmath>

namespace vehicletest {
namespace {

using vehicle::DriveInput;

// The panel is built and one frame has run before a test body starts. wheelMiddle follows from the
// fixture's layout: the middle of the 1280 x 720 screen is (640, 360) and the wheel sits at (-400,
// 100) from it, which gives (240, 460).
class Controls : public VehicleTest {
protected:
    Controls() : controls(drivingUI()) { step(); }

    // The steering wheel's middle on screen.
    static constexpr Vec2 wheelMiddle{240, 460};

    vehicle::DrivingControls& controls;
};

TEST_F(Controls, HeldPedalsGiveTheThrottle) {
    auto gas = ui::driver::press("Canvas/drivingUI/Gas");
    ASSERT_TRUE(gas);
    EXPECT_EQ(controls.read().throttle, 1);
    auto brake = ui::driver::press("Canvas/drivingUI/Brake");
    // With both pedals held neither wins: they cancel to 0. Letting go of the gas then leaves the
    // brake alone at -1.
    EXPECT_EQ(controls.read().throttle, 0);
    ui::driver::release(*gas);
    EXPECT_EQ(controls.read().throttle, -1);
    ui::driver::release(*brake);
    EXPECT_EQ(controls.read().throttle, 0);
}

// The sources have a fixed rank: tilt beats the wheel, and the wheel beats the buttons. Giving the
// sources different values (-0.6, 0 and 1) shows which one was read.
TEST_F(Controls, SteeringComesFromTheChosenSource) {
    auto right = ui::driver::press("Canvas/drivingUI/Right");
    engine.input().setTilt({-0.3f, 0, -0.95f});
    step();
    struct Case {
        bool tilt;
        bool wheel;
        float steering;
    };
    // The wheel stands in the middle, the tilt steers left, the right button is held.
    for (Case c : {Case{false, false, 1}, Case{true, false, -0.6f}, Case{true, true, -0.6f},
                   Case{false, true, 0}}) {
        // The trace number names the failing case: 10 is tilt alone, 11 both, 1 the wheel alone, 0
        // the buttons.
        SCOPED_TRACE(c.tilt * 10 + c.wheel);
        vehicle::settings().tiltSteering = c.tilt;
        vehicle::settings().wheelSteering = c.wheel;
        EXPECT_NEAR(controls.read().steering, c.steering, 1e-6f);
    }
    ui::driver::release(*right);

    // Far tilts are held to full lock.
    vehicle::settings().tiltSteering = true;
    // A tilt of -0.3 steered -0.6 above; at that rate 0.9 would give 1.8, so the exact 1 shows the
    // clamp.
    engine.input().setTilt({0.9f, 0, -0.4f});
    step();
    EXPECT_EQ(controls.read().steering, 1);
}

TEST_F(Controls, TheWheelTurnsWithTheDragAndSpringsBack) {
    vehicle::settings().tiltSteering = false;
    vehicle::settings().wheelSteering = true;
    step();
    vehicle::SteeringWheel& wheel = *controls.steeringWheel;
    // A quarter turn clockwise, from the right of the middle down to below it.
    ui::PointerId p = ui::driver::pressAt(wheelMiddle + Vec2(80, 0));
    // The drag goes by way of the diagonal, so the wheel adds up two turns of 45 degrees rather
    // than one jump.
    ui::driver::moveTo(p, wheelMiddle + Vec2(60, -60));
    ui::driver::moveTo(p, wheelMiddle + Vec2(0, -80));
    EXPECT_NEAR(wheel.angle(), -90, 1e-3f);
    // Clockwise is a negative angle but positive steering, with full lock at 200 degrees: 90 / 200
    // = 0.45.
    EXPECT_NEAR(controls.read().steering, 90.0f / 200.0f, 1e-5f);
    // The same -90 degrees, read back in the 0 to 360 range.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270, 1e-3f);

    // On round past the stop: held at the full turn.
    for (Vec2 at : {Vec2(-80, 0), Vec2(0, 80), Vec2(80, 0), Vec2(0, -80), Vec2(-80, 0)}) {
        // Five more quarter turns would take the angle from -90 to -540; it has to stop at -200
        // and stay there while the pointer goes on round.
        ui::driver::moveTo(p, wheelMiddle + at);
    }
    EXPECT_EQ(wheel.angle(), -200);
    EXPECT_EQ(controls.read().steering, 1);
    step(10, frame); // held: no spring
    EXPECT_EQ(wheel.angle(), -200);

    ui::driver::release(p);
    // The spring turns back 400 degrees a second: 0.25 s takes -200 to about -100, and the next
    // 0.3 s is more than the rest needs, so the wheel must end on exactly 0 without swinging past.
    seconds(0.25f);
    EXPECT_NEAR(wheel.angle(), -100, 1);
    seconds(0.3f);
    EXPECT_EQ(wheel.angle(), 0);
    EXPECT_EQ(controls.read().steering, 0);
}

TEST_F(Controls, OnlyTheSteeringControlsOfTheModeInUseShow) {
    GameObject& wheel = controls.steeringWheel->gameObject();
    GameObject& left = controls.leftButton->gameObject();
    GameObject& right = controls.rightButton->gameObject();
    struct Case {
        bool tilt;
        bool wheel;
        bool wheelShown;
        bool arrowsShown;
    };
    // Tilt hides both the wheel and the arrows, even when the wheel setting is on as well.
    for (Case c : {Case{true, false, false, false}, Case{false, true, true, false},
                   Case{false, false, false, true}, Case{true, true, false, false}}) {
        SCOPED_TRACE(c.tilt * 10 + c.wheel);
        vehicle::settings().tiltSteering = c.tilt;
        vehicle::settings().wheelSteering = c.wheel;
        step();
        EXPECT_EQ(wheel.activeSelf(), c.wheelShown);
        EXPECT_EQ(left.activeSelf(), c.arrowsShown);
        EXPECT_EQ(right.activeSelf(), c.arrowsShown);
    }

    // A wheel the level hid itself (the horse has none) stays hidden in the wheel's mode.
    vehicle::settings().tiltSteering = false;
    vehicle::settings().wheelSteering = true;
    step();
    // The wheel is hidden from outside while its mode is on. The steps after the two changes of
    // setting let the panel see the mode leave and return; it may bring back only what it hid
    // itself.
    wheel.setActive(false);
    vehicle::settings().wheelSteering = false;
    step();
    vehicle::settings().wheelSteering = true;
    step();
    EXPECT_FALSE(wheel.activeSelf());
}

TEST_F(Controls, HiddenControlsGiveNoInput) {
    auto gas = ui::driver::press("Canvas/drivingUI/Gas");
    controls.gameObject().setActive(false);
    DriveInput in = controls.read();
    EXPECT_EQ(in.throttle, 0);
    EXPECT_EQ(in.steering, 0);
    controls.gameObject().setActive(true);
    EXPECT_EQ(controls.read().throttle, 0); // the hidden button let its pointer go
    // The pointer was already let go when the button was hidden, so this late release must do no
    // harm.
    ui::driver::release(*gas);
}

// A desktop window has a keyboard beside the touch screen: keys drive too, and a held
// on-screen control wins over them.
TEST_F(Controls, WithTheMobileInputTypeKeysDriveWhereNoControlIsHeld) {
    vehicle::settings().vehicleInputType = vehicle::InputType::Mobile;
    Vehicle& v = runningTractor();
    // Nothing here binds the tractor: the panel has found the current vehicle by itself.
    ASSERT_EQ(controls.vehicle(), &v);
    engine.input().pressKey(engine::Key::Up);
    seconds(3);
    float driven = v.speed();
    EXPECT_GT(driven, 20);

    auto brake = ui::driver::press("Canvas/drivingUI/Brake");
    seconds(1);
    // The Up key is still down, so losing 15 km/h in a second shows that the held brake overrules
    // it.
    EXPECT_LT(v.speed(), driven - 15);
    ui::driver::release(*brake);
    engine.input().releaseKey(engine::Key::Up);
}

TEST_F(Controls, TheBoundVehicleDrivesOnTheOnScreenGas) {
    vehicle::settings().vehicleInputType = vehicle::InputType::Mobile;
    // The dashboard stays inactive until its texts and needle are set, so it wakes with all of
    // them in place.
    GameObject& dash = make("Dashboard", nullptr, false);
    auto& dashboard = dash.addComponent<vehicle::Dashboard>();
    dashboard.speedText =
        &element("Speed", controls.gameObject(), {0, 300}).addComponent<ui::Text>();
    dashboard.gearText =
        &element("Gear", controls.gameObject(), {100, 300}).addComponent<ui::Text>();
    dashboard.needle = &element("Needle", controls.gameObject(), {200, 300});
    dash.setActive(true);
    Vehicle& v = runningTractor();
    ASSERT_EQ(controls.vehicle(), &v);

    seconds(1);
    EXPECT_LT(v.speed(), 0.5f);
    EXPECT_EQ(dashboard.speedText->text, "0");
    EXPECT_EQ(dashboard.gearText->text, "1");
    EXPECT_NEAR(dashboard.needle->transform().localEulerAngles().z, 120, 1);

    auto gas = ui::driver::press("Canvas/drivingUI/Gas");
    seconds(8);
    EXPECT_GT(v.speed(), 30);
    EXPECT_EQ(dashboard.speedText->text,
              engine::format::decimal(static_cast<int>(std::lround(v.speed()))));
    EXPECT_EQ(dashboard.gearText->text, engine::format::decimal(v.gear() + 1));
    EXPECT_NE(dashboard.gearText->text, "1");
    // The needle runs from 120 degrees at rest to -120 at 60 km/h. At 40 km/h that is 120 - 160 =
    // -40, which the transform reads back as 320, hence the normalizing on both sides.
    float share = v.speed() / 60;
    EXPECT_NEAR(engine::math::normalizeDegrees(dashboard.needle->transform().localEulerAngles().z),
                engine::math::normalizeDegrees(120 - 240 * share), 1);
    ui::driver::release(*gas);

    // Brake into reverse.
    auto brake = ui::driver::press("Canvas/drivingUI/Brake");
    seconds(10);
    EXPECT_EQ(v.direction(), -1);
    EXPECT_EQ(dashboard.gearText->text, "R");
    ui::driver::release(*brake);

    // Unbound, it leaves the readout as it was.
    dashboard.bind(nullptr);
    // The text is taken after the unbinding, so a later write by the dashboard would show as a
    // difference.
    std::string shown = dashboard.speedText->text;
    seconds(1);
    EXPECT_EQ(dashboard.speedText->text, shown);
}

} // namespace
} // namespace vehicletest
