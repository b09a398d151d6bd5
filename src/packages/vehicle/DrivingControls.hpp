#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Controls.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <optional>

namespace packages::vehicle {

// An on-screen steering wheel: an image the player turns by dragging around its middle. It turns
// as far as maxAngle degrees either way and springs back to the middle at returnSpeed degrees
// per second (of game time) once let go.
class SteeringWheel : public engine::Behaviour, public engine::ui::PointerHandler {
public:
    float maxAngle = 200;
    float returnSpeed = 400;

    static void reflect(engine::TypeBuilder<SteeringWheel>& t);

    // -1 turned fully left (counter-clockwise) to 1 fully right.
    float value() const;
    // Degrees, counter-clockwise positive, as the image is turned.
    float angle() const { return angle_; }
    bool held() const { return pointer_.has_value(); }

    void onPointerDown(const engine::ui::PointerEvent& e) override;
    void onPointerDrag(const engine::ui::PointerEvent& e) override;
    void onPointerUp(const engine::ui::PointerEvent& e) override;

protected:
    void update() override;
    void onDisable() override;

private:
    // The pointer's direction from the wheel's middle, degrees counter-clockwise.
    std::optional<float> bearing(engine::Vec2 screen) const;
    void turnImage();

    std::optional<engine::ui::PointerId> pointer_;
    float lastBearing_ = 0;
    float angle_ = 0;
};

// The on-screen driving controls, on the root of the driving UI that the level shows and hides.
// A bound vehicle reads them in its fixed steps: gas and brake held give the throttle; steering
// comes from the phone's tilt (sideways tilt in g, times tiltSensitivity) with tiltSteering, from
// the steering wheel with wheelSteering, else from the left and right buttons held. Hidden
// controls give no input. The steering controls of the other modes are hidden while a mode is in
// use (no wheel that does nothing in Buttons mode), and shown again when their mode comes back;
// any other showing and hiding is the scene's and the HUD's business, and a control they hid
// stays hidden. In the corn-picking level the controls hide gas, brake, left and right when
// they start.
class DrivingControls : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> gasButton;
    engine::Ref<engine::ui::Button> brakeButton;
    engine::Ref<engine::ui::Button> leftButton;
    engine::Ref<engine::ui::Button> rightButton;
    engine::Ref<engine::ui::Button> handbrakeButton;
    engine::Ref<SteeringWheel> steeringWheel;
    float tiltSensitivity = 2;

    static void reflect(engine::TypeBuilder<DrivingControls>& t);

    void bind(Vehicle& vehicle);
    Vehicle* vehicle() const { return vehicle_.get(); }
    DriveInput read() const;

protected:
    void start() override;
    void update() override;

private:
    // Hides `control` while its mode is not in use; shows it again only if it was hidden here.
    void showForMode(engine::GameObject* control, bool inUse, bool& hiddenHere);

    engine::Ref<Vehicle> vehicle_;
    bool wheelHidden_ = false;
    bool leftHidden_ = false;
    bool rightHidden_ = false;
};

} // namespace packages::vehicle
