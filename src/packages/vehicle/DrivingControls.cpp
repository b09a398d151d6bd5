/*
 * Turns touches, held buttons and phone tilt into the throttle, steering and handbrake a vehicle
 * reads. The wheel follows one pointer at a time and builds its angle from changes in the
 * pointer's bearing. The controls show the steering widgets of the chosen mode each frame, and
 * read() picks its steering source by the same settings at the moment it is called.
 */
#include "packages/vehicle/DrivingControls.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <cmath>

namespace packages::vehicle {

namespace {

bool isHeld(const engine::Ref<engine::ui::Button>& button) {
    const engine::ui::Button* b = button.get();
    return b && b->isActiveAndEnabled() && b->held();
}

// Opposite buttons held together cancel out to 0.
float pair(bool positive, bool negative) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

// ---- SteeringWheel ----

void SteeringWheel::reflect(engine::TypeBuilder<SteeringWheel>& t) {
    t.field("maxAngle", &SteeringWheel::maxAngle).field("returnSpeed", &SteeringWheel::returnSpeed);
}

float SteeringWheel::value() const {
    // Negated because the angle grows counter-clockwise while steering right is positive: -100 of
    // 200 degrees gives 0.5.
    return maxAngle > 0 ? std::clamp(-angle_ / maxAngle, -1.0f, 1.0f) : 0;
}

std::optional<float> SteeringWheel::bearing(engine::Vec2 screen) const {
    std::optional<engine::ui::UiFrame> frame = engine::ui::frameOf(gameObject());
    if (!frame) {
        return std::nullopt;
    }
    engine::Vec2 d = screen - frame->toScreen(frame->local.center());
    // Too close to the middle a direction means nothing, so callers keep the last bearing.
    if (glm::length(d) < 1e-3f) {
        return std::nullopt;
    }
    return glm::degrees(std::atan2(d.y, d.x));
}

void SteeringWheel::onPointerDown(const engine::ui::PointerEvent& e) {
    if (pointer_) {
        return;
    }
    pointer_ = e.pointer;
    // Only the bearing is noted, so grabbing the wheel anywhere does not make it jump; drags add
    // differences from here.
    lastBearing_ = bearing(e.position).value_or(lastBearing_);
}

void SteeringWheel::onPointerDrag(const engine::ui::PointerEvent& e) {
    if (!pointer_ || *pointer_ != e.pointer) {
        return;
    }
    std::optional<float> now = bearing(e.position);
    if (!now) {
        return;
    }
    float limit = std::max(maxAngle, 0.0f);
    // The difference is wrapped to the short way round: from 170 to -170 it is -340, plus 180 is
    // -160, wrapped 200, less 180 gives 20.
    angle_ = std::clamp(angle_ + engine::math::normalizeDegrees(*now - lastBearing_ + 180) - 180,
                        -limit, limit);
    // Follows the pointer even at the limit, so turning back moves the wheel at once instead of
    // first undoing the overshoot.
    lastBearing_ = *now;
    turnImage();
}

void SteeringWheel::onPointerUp(const engine::ui::PointerEvent& e) {
    if (pointer_ && *pointer_ == e.pointer) {
        pointer_.reset();
    }
}

void SteeringWheel::update() {
    if (pointer_) {
        return;
    }
    float dt = engine::Engine::current().time().deltaTime();
    angle_ = engine::math::moveTowards(angle_, 0, std::max(returnSpeed, 0.0f) * dt);
    turnImage();
}

void SteeringWheel::onDisable() {
    // A pointer left set would make the wheel count as held once shown again: update would not
    // spring it back and onPointerDown would refuse new touches.
    pointer_.reset();
    angle_ = 0;
    turnImage();
}

void SteeringWheel::turnImage() {
    transform().setLocalEulerAngles({0, 0, angle_});
}

// ---- DrivingControls ----

void DrivingControls::reflect(engine::TypeBuilder<DrivingControls>& t) {
    t.field("gasButton", &DrivingControls::gasButton)
        .field("brakeButton", &DrivingControls::brakeButton)
        .field("leftButton", &DrivingControls::leftButton)
        .field("rightButton", &DrivingControls::rightButton)
        .field("handbrakeButton", &DrivingControls::handbrakeButton)
        .field("steeringWheel", &DrivingControls::steeringWheel)
        .field("tiltSensitivity", &DrivingControls::tiltSensitivity);
}

void DrivingControls::start() {
    if (!isCornPickingLevel()) {
        return;
    }
    // Hidden without setting leftHidden_ or rightHidden_, so showForMode does not bring the
    // steering buttons back when their mode is in use.
    for (const auto* button : {&gasButton, &brakeButton, &leftButton, &rightButton}) {
        if (engine::ui::Button* b = button->get()) {
            b->gameObject().setActive(false);
        }
    }
}

void DrivingControls::update() {
    const Settings& s = settings();
    // Tilt wins if both settings are on. read() tests in the same order, which keeps the control
    // shown the one that steers.
    bool wheel = !s.tiltSteering && s.wheelSteering;
    bool buttons = !s.tiltSteering && !s.wheelSteering;
    auto objectOf = [](auto& ref) { return ref.get() ? &ref->gameObject() : nullptr; };
    showForMode(objectOf(steeringWheel), wheel, wheelHidden_);
    showForMode(objectOf(leftButton), buttons, leftHidden_);
    showForMode(objectOf(rightButton), buttons, rightHidden_);
}

void DrivingControls::showForMode(engine::GameObject* control, bool inUse, bool& hiddenHere) {
    if (!control) {
        return;
    }
    if (!inUse && control->activeSelf()) {
        control->setActive(false);
        hiddenHere = true;
    } else if (inUse && hiddenHere) {
        control->setActive(true);
        hiddenHere = false;
    }
}

void DrivingControls::bind(Vehicle& vehicle) {
    vehicle_ = &vehicle;
}

DriveInput DrivingControls::read() const {
    if (!isActiveAndEnabled()) {
        return {};
    }
    DriveInput in;
    in.throttle = pair(isHeld(gasButton), isHeld(brakeButton));
    in.handbrake = isHeld(handbrakeButton);
    const Settings& s = settings();
    if (s.tiltSteering) {
        float sideways = engine::Engine::current().input().tilt().x;
        // With the default sensitivity of 2 a tilt of 0.25 steers half way and 0.5 or more fully.
        in.steering = std::clamp(sideways * tiltSensitivity, -1.0f, 1.0f);
    } else if (s.wheelSteering) {
        const SteeringWheel* wheel = steeringWheel.get();
        in.steering = wheel && wheel->isActiveAndEnabled() ? wheel->value() : 0;
    } else {
        in.steering = pair(isHeld(rightButton), isHeld(leftButton));
    }
    return in;
}

} // namespace packages::vehicle
