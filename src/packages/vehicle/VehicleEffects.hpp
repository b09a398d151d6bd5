#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "packages/vehicle/SkidMarks.hpp"

#include <memory>
#include <vector>

class btRaycastVehicle;

namespace engine {
class AudioSource;
struct Material;
} // namespace engine

namespace packages::vehicle {

class Vehicle;

// What a vehicle's wheels leave and sound besides the driving itself, on the Vehicle of its
// object, which hands it its Bullet wheels at every fixed step before it drives:
// - the tyre grip of each wheel by the ground surface under it (gripOn), for that step's drive;
// - skid marks behind each wheel that slides: one in contact whose tyre Bullet holds under its
//   full grip (a skid share below slidingBelow), with the vehicle faster than slidingKmh;
// - the gear-change sound once each time the gear band (Vehicle::gearSpeeds) or the direction
//   changes while the engine runs;
// - the crash sound when a knock (lastImpact) changes the body's speed by more than
//   crashThreshold m/s in one step, louder for a harder knock (full at crashFull), at most once
//   in crashQuietSeconds;
// - the tyres on gravel while rolling on gravel (the yard), louder with the speed and the share
//   of wheels there, and the skid while any wheel slides, louder the more it slides. The farm's
//   roads are grey asphalt: no crunch there, the engine carries the sound of the drive.
// The sounds play from three sources of a child "VehicleSounds" made at the start; like every
// sound they follow the listener, which the game's sound setting mutes. In horse levels it does
// nothing at all: the horse makes its own sounds and its cart keeps its grip.
class VehicleEffects : public engine::Behaviour {
public:
    std::shared_ptr<const engine::AudioClip> gearClip;
    std::shared_ptr<const engine::AudioClip> crashClip;
    std::shared_ptr<const engine::AudioClip> gravelClip;
    std::shared_ptr<const engine::AudioClip> skidClip;
    std::shared_ptr<engine::Material> skidMarkMaterial;
    int maxSkidMarks = 200;
    float skidMarkWidth = 0.35f;
    float skidMarkSeconds = 30;
    float gearVolume = 0.7f;
    float gravelVolume = 0.5f;
    float skidVolume = 0.6f;
    float crashThreshold = 1.5f;
    float crashFull = 8;

    static constexpr float slidingBelow = 0.97f;
    static constexpr float slidingKmh = 6;
    static constexpr float crashQuietSeconds = 0.5f;
    // The speed at which the gravel sounds at its full volume.
    static constexpr float gravelFullKmh = 25;

    static void reflect(engine::TypeBuilder<VehicleEffects>& t);

    // One fixed step of the vehicle's wheels, as Bullet left them after the last physics step.
    void step(const btRaycastVehicle& wheels);
    // The grip factor of that wheel on its surface as of the last step; 1 before any.
    float grip(int wheel) const;

    std::size_t skidMarkCount() const { return marks_ ? marks_->count() : 0; }
    engine::AudioSource* gravelSound() const { return gravel_.get(); }
    engine::AudioSource* skidSound() const { return skid_.get(); }

protected:
    void start() override;
    void update() override;

private:
    // What the wheels did in the last physics step.
    struct Rolling {
        int touching = 0;
        int onGravel = 0;
        float slide = 0; // the most any wheel slid, 0 to 1
    };

    bool ready();
    Rolling roll(const btRaycastVehicle& wheels);
    void shiftSound();
    void crashSound();
    void loop(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip,
              float volume);
    void oneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume);

    bool horseScene_ = false;
    engine::Ref<Vehicle> vehicle_;
    std::unique_ptr<SkidMarks> marks_;
    std::vector<float> grips_;
    engine::Ref<engine::AudioSource> gravel_;
    engine::Ref<engine::AudioSource> skid_;
    engine::Ref<engine::AudioSource> knocks_;
    int gear_ = 0;
    int direction_ = 1;
    double quietUntil_ = 0;
};

} // namespace packages::vehicle
