/*
 * Turns the state Bullet leaves in a vehicle's wheels into tyre grip, skid marks and sound. A step
 * first goes over the wheels, storing a grip factor for each one in contact and summing up
 * contact, gravel and slide; that sum then sets the two looped sounds, and the gear and crash
 * sounds follow from the vehicle and its body. The factors stay in grips_ until grip() reads them,
 * so a step has to come before the grips meant for it are read. Steps do nothing until start() has
 * found the vehicle, and update() ages the marks on the same clock that stamped them.
 */
#include "packages/vehicle/VehicleEffects.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/RenderFields.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/GroundSurface.hpp"
#include "packages/vehicle/Impacts.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace packages::vehicle {

namespace {

// A mark lies this far above the top of the ground surface there (groundAt), clear of its depth.
constexpr float markLift = 0.015f;
// The skid sounds this loud at the least slide, full at a skid share of 0.5.
constexpr float leastSkid = 0.4f;

double now() {
    return engine::Engine::current().time().time();
}

} // namespace

void VehicleEffects::reflect(engine::TypeBuilder<VehicleEffects>& t) {
    t.field("gearClip", &VehicleEffects::gearClip)
        .field("crashClip", &VehicleEffects::crashClip)
        .field("gravelClip", &VehicleEffects::gravelClip)
        .field("skidClip", &VehicleEffects::skidClip)
        .field("skidMarkMaterial", &VehicleEffects::skidMarkMaterial)
        .field("maxSkidMarks", &VehicleEffects::maxSkidMarks)
        .field("skidMarkWidth", &VehicleEffects::skidMarkWidth)
        .field("skidMarkSeconds", &VehicleEffects::skidMarkSeconds)
        .field("gearVolume", &VehicleEffects::gearVolume)
        .field("gravelVolume", &VehicleEffects::gravelVolume)
        .field("skidVolume", &VehicleEffects::skidVolume)
        .field("crashThreshold", &VehicleEffects::crashThreshold)
        .field("crashFull", &VehicleEffects::crashFull);
}

void VehicleEffects::start() {
    horseScene_ = isHorseScene();
    vehicle_ = getComponent<Vehicle>();
    // Returning here leaves the three sources empty; ready() then turns every step away, so marks_
    // is not made either.
    if (horseScene_ || !vehicle_) {
        return;
    }
    engine::GameObject& sounds = engine::Engine::current().createObject("VehicleSounds");
    sounds.setParent(&gameObject(), false);
    for (auto* source : {&gravel_, &skid_, &knocks_}) {
        auto& s = sounds.addComponent<engine::AudioSource>();
        s.playOnAwake = false;
        *source = &s;
    }
    gravel_->loop = true;
    skid_->loop = true;
    // Taken over now so that the first step doesn't mistake the vehicle's present gear or
    // direction for a change.
    gear_ = vehicle_->gear();
    direction_ = vehicle_->direction();
}

bool VehicleEffects::ready() {
    // started() comes first because horseScene_ and vehicle_ mean nothing before start(); the body
    // is required because crashSound() dereferences it.
    return started() && !horseScene_ && vehicle_ && vehicle_->rigidbody();
}

float VehicleEffects::grip(int wheel) const {
    // A wheel index outside the list gets the neutral factor 1, which also covers calls before the
    // first step.
    return wheel >= 0 && static_cast<std::size_t>(wheel) < grips_.size() ? grips_[wheel] : 1;
}

void VehicleEffects::step(const btRaycastVehicle& wheels) {
    if (!ready()) {
        return;
    }
    // Made at the first step because the wheel count is only known from Bullet's vehicle, and
    // before roll(), which uses marks_ unchecked. The mark settings are read this once, so later
    // changes to those fields have no effect.
    if (!marks_) {
        marks_ = std::make_unique<SkidMarks>(
            SkidMarks::Settings{.material = skidMarkMaterial,
                                .capacity = static_cast<std::size_t>(std::max(maxSkidMarks, 1)),
                                .width = skidMarkWidth,
                                .lifetime = skidMarkSeconds},
            static_cast<std::size_t>(wheels.getNumWheels()));
    }
    Rolling rolling = roll(wheels);
    float kmh = vehicle_->speed();
    // The share counts only wheels on the ground, and is 0 when none is. With the default volume,
    // 2 of 4 touching wheels on gravel at 12.5 km/h give 0.5 * 0.5 * 0.5 = 0.125.
    float share = rolling.touching > 0
                      ? static_cast<float>(rolling.onGravel) / static_cast<float>(rolling.touching)
                      : 0;
    loop(gravel_.get(), gravelClip,
         gravelVolume * share * engine::math::clamp01(kmh / gravelFullKmh));
    // A slide of 0.25 gives 0.4 + 0.6 * 0.5 = 0.7 of skidVolume.
    float skidding = rolling.slide > 0
                         ? leastSkid + (1 - leastSkid) * engine::math::clamp01(rolling.slide / 0.5f)
                         : 0;
    loop(skid_.get(), skidClip, skidVolume * skidding);
    shiftSound();
    crashSound();
}

// Each wheel's grip by the surface under it, and the marks of those that slide.
VehicleEffects::Rolling VehicleEffects::roll(const btRaycastVehicle& wheels) {
    const auto count = static_cast<std::size_t>(wheels.getNumWheels());
    // Only newly added entries become 1; a wheel in the air keeps the factor of the last surface
    // it touched.
    grips_.resize(count, 1);
    const bool fast = vehicle_->speed() > slidingKmh;
    const double time = now();
    Rolling rolling;
    for (std::size_t i = 0; i < count; ++i) {
        const btWheelInfo& w = wheels.getWheelInfo(static_cast<int>(i));
        if (!w.m_raycastInfo.m_isInContact) {
            marks_->lift(i);
            continue;
        }
        engine::Vec3 contact = engine::bullet::fromBullet(w.m_raycastInfo.m_contactPointWS);
        GroundAt under = groundAt(contact);
        grips_[i] = gripOn(under.surface);
        ++rolling.touching;
        rolling.onGravel += under.surface == Surface::Gravel ? 1 : 0;
        if (fast && w.m_skidInfo < slidingBelow) {
            // Bullet's skid info is 1 at full grip and falls as the tyre slides, so 0.8 counts as
            // a slide of 0.2.
            rolling.slide = std::max(rolling.slide, 1 - static_cast<float>(w.m_skidInfo));
            contact.y = std::max(contact.y, under.top) + markLift;
            marks_->slide(i, contact, time);
        } else {
            marks_->lift(i);
        }
    }
    return rolling;
}

void VehicleEffects::shiftSound() {
    const Vehicle& v = *vehicle_;
    if ((v.gear() != gear_ || v.direction() != direction_) && v.engineRunning()) {
        oneShot(gearClip, gearVolume);
    }
    // Stored even when no sound was made, so a change with the engine off isn't sounded late once
    // it runs.
    gear_ = v.gear();
    direction_ = v.direction();
}

void VehicleEffects::crashSound() {
    std::optional<Impact> impact = lastImpact(*vehicle_->rigidbody());
    double time = now();
    if (impact && impact->speedChange > crashThreshold && time >= quietUntil_) {
        // With the default thresholds a change of 4.75 m/s gives 3.25 / 6.5 = 0.5, played at 0.3 +
        // 0.35 = 0.65. The lower bound on the divisor keeps it positive when crashFull is not
        // above crashThreshold.
        float loudness = engine::math::clamp01((impact->speedChange - crashThreshold) /
                                               std::max(crashFull - crashThreshold, 0.001f));
        oneShot(crashClip, 0.3f + 0.7f * loudness);
        quietUntil_ = time + crashQuietSeconds;
    }
}

// A loop sounds while it has a volume, and stops when it falls silent.
void VehicleEffects::loop(engine::AudioSource* source,
                          const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    if (!source || !clip || !source->isActiveAndEnabled()) {
        return;
    }
    if (volume <= 0.01f) {
        if (source->isPlaying()) {
            source->stop();
        }
        return;
    }
    source->setVolume(volume);
    if (!source->isPlaying()) {
        // The clip is set only when the loop starts, so calling this every step adjusts the volume
        // without restarting the sound.
        source->clip = clip;
        source->play();
    }
}

void VehicleEffects::oneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    engine::AudioSource* source = knocks_.get();
    if (source && clip && source->isActiveAndEnabled()) {
        source->playOneShot(clip, volume);
    }
}

void VehicleEffects::update() {
    if (marks_) {
        marks_->fade(now());
    }
}

} // namespace packages::vehicle
