/*
 * Copies a bound vehicle's speed and gear into UI texts and a needle once per frame. bind stores a
 * reference that update looks up each time, and each display element is optional: one that is not
 * set is skipped.
 */
#include "packages/vehicle/Dashboard.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <cmath>

namespace packages::vehicle {

void Dashboard::reflect(engine::TypeBuilder<Dashboard>& t) {
    t.field("speedText", &Dashboard::speedText)
        .field("gearText", &Dashboard::gearText)
        .field("needle", &Dashboard::needle)
        .field("needleZeroAngle", &Dashboard::needleZeroAngle)
        .field("needleFullAngle", &Dashboard::needleFullAngle)
        .field("needleFullSpeed", &Dashboard::needleFullSpeed);
}

void Dashboard::bind(Vehicle* vehicle) {
    vehicle_ = vehicle;
}

Vehicle* Dashboard::vehicle() const {
    return vehicle_.get();
}

void Dashboard::update() {
    const Vehicle* v = vehicle_.get();
    if (!v) {
        return;
    }
    float kmh = v->speed();
    if (engine::ui::Text* text = speedText.get()) {
        text->text = engine::format::decimal(static_cast<int>(std::lround(kmh)));
    }
    if (engine::ui::Text* text = gearText.get()) {
        // gear() counts from 0, so gear 0 reads "1"; a negative direction shows "R" whatever the
        // gear.
        text->text = v->direction() < 0 ? "R" : engine::format::decimal(v->gear() + 1);
    }
    if (engine::GameObject* n = needle.get()) {
        // With the defaults, 30 km/h gives a share of 0.5 and an angle of 120 - 240 * 0.5 = 0. The
        // test keeps a full speed of 0 from being divided by.
        float share = needleFullSpeed > 0 ? engine::math::clamp01(kmh / needleFullSpeed) : 0;
        float angle = needleZeroAngle + (needleFullAngle - needleZeroAngle) * share;
        n->transform().setLocalEulerAngles({0, 0, angle});
    }
}

} // namespace packages::vehicle
