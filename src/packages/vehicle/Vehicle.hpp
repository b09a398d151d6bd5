#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "packages/vehicle/VehicleLights.hpp"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class PhysicsWorld;
class Rigidbody;
} // namespace engine

namespace packages::vehicle {

class DrivingControls;
class VehicleEffects;

// What the player asks of a vehicle in one physics step.
struct DriveInput {
    // 1 full gas, -1 full brake (or reverse gas once the vehicle stands).
    float throttle = 0;
    // -1 full left, 1 full right.
    float steering = 0;
    bool handbrake = false;
};

// A raycast vehicle (Bullet's btRaycastVehicle) on the Rigidbody of its object: each wheel is a
// ray down from its hard point with a spring and damper, and the tyres push the body along.
//
// Wheels: `frontWheels` steer and `rearWheels` drive; each wheel object's place under the vehicle
// is the wheel's centre at rest, and the object is turned and sprung with the wheel every frame
// (wheel objects carry no colliders). Without wheel objects (the horse) four invisible wheels sit
// at +-track / 2 across and +-wheelBase / 2 along, wheelHeight above the object's origin.
// Places are in the object's own frame (scaled with it); radii and lengths are metres.
//
// The body should carry its centre of mass low (the Rigidbody's centerOfMass): together with the
// low roll influence it keeps a tractor on its wheels in a sharp turn at full speed. The body is
// kept awake, and while it is kinematic (frozen) the vehicle neither drives nor steers it.
//
// Only the current vehicle takes the player's input, and only when `controllable`: the keyboard
// (arrows or WASD, space for the handbrake) with the keyboard input type, the on-screen controls
// it is bound to with the mobile one, and there the keys where no control is held (a desktop
// window has both). Inputs are read in every fixed step. Gas while rolling
// backwards, or brake while rolling forwards, brakes; below 1 km/h it changes the direction.
//
// Starting the vehicle (the first time its object is shown), in this order: exactly one of
// greenCar, blueCar, openCar is shown by the model hook (2 blue, 3 open, else green); it becomes
// the current vehicle; the engine runs at once when the object's name ends in "_Combined" (the
// tractor rigs with an implement) or "_Horse" (the horse and the horse cart), otherwise it is off
// (the plain tractor); and when controllable with the mobile input type, the scene's on-screen
// controls and dashboard (hidden ones too) are bound to it.
//
// The headlights are the VehicleLights in the vehicle's children (the horse has none, and its
// light actions do nothing). A vehicle that becomes current takes over the beam of the one
// before, whose lights go off, so the HUD's headlight button keeps telling the truth.
//
// The handbrake brakes the rear wheels and lets their tyres slide with less grip. In horse
// levels (isHorseScene) it makes no engine sound and leaves the tyre grip alone. Elsewhere the
// VehicleEffects on its object, if any, sets each tyre's grip by its surface and lays the skid
// marks and plays the gear, crash and wheel sounds.
class Vehicle : public engine::Behaviour {
public:
    bool controllable = true;
    // The three tractor models; any may be empty.
    engine::Ref<engine::GameObject> greenCar;
    engine::Ref<engine::GameObject> blueCar;
    engine::Ref<engine::GameObject> openCar;

    std::vector<engine::Ref<engine::GameObject>> frontWheels;
    std::vector<engine::Ref<engine::GameObject>> rearWheels;
    float frontWheelRadius = 0.45f;
    float rearWheelRadius = 0.7f;
    // The invisible wheels of a vehicle without wheel objects.
    float track = 1.6f;
    float wheelBase = 2.4f;
    float wheelHeight = 0;
    float wheelRadius = 0.4f;

    // Suspension: travel at rest (metres), spring and dampers per unit of the body's mass.
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 30;
    float suspensionCompression = 4;
    float suspensionRelaxation = 5;
    // Tyre grip (a friction coefficient) and how much of the side force rolls the body (0 none).
    float frictionSlip = 1.5f;
    float rollInfluence = 0.1f;

    // km/h in either direction; below 0 counts as 0.
    float maxSpeed = 40;
    // m/s^2 at full gas and full brake; rolling without gas slows by coastDeceleration.
    float acceleration = 4;
    float brakeDeceleration = 8;
    float coastDeceleration = 1;
    // Degrees of the front wheels at full lock, and full locks per second the wheel turns.
    float maxSteerAngle = 35;
    float steerSpeed = 2.5f;
    // Upshift speeds in km/h, ascending (an unordered list is sorted, with a warning); a gear
    // drops once the speed is 3 km/h under its threshold.
    std::vector<float> gearSpeeds{10, 20, 30};

    // The engine's sound: the start clip while it starts, then the idle clip looped, its pitch
    // rising with the speed from idlePitch to fullPitch at the maximum speed.
    engine::Ref<engine::AudioSource> engineSound;
    std::shared_ptr<const engine::AudioClip> engineStartClip;
    std::shared_ptr<const engine::AudioClip> engineIdleClip;
    float idlePitch = 0.8f;
    float fullPitch = 1.8f;

    static constexpr float engineStartSeconds = 1;

    Vehicle();
    ~Vehicle() override;

    static void reflect(engine::TypeBuilder<Vehicle>& t);

    // km/h, never negative.
    float speed() const;
    // 0 for the first gear (and in reverse).
    int gear() const { return gear_; }
    // 1 forward, -1 reverse.
    int direction() const { return direction_; }

    // The engine counts as running 1 s of game time after a start; a start while it runs or
    // starts changes nothing.
    void startEngine();
    // Engine off and no more gas, also during a start.
    void stopEngine();
    bool engineRunning() const;
    bool engineStarting() const;

    // The vehicle freeze: the body kinematic, or dynamic again. Needs the Rigidbody.
    void setFrozen(bool frozen);
    bool frozen() const;

    engine::Rigidbody* rigidbody() const { return body_.get(); }

    // The light actions.
    void lowBeam() { setBeam(Beam::Low); }
    void highBeam() { setBeam(Beam::High); }
    void lightsOff() { setBeam(Beam::Off); }
    void setBeam(Beam beam);
    Beam beam() const;

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDestroy() override;

private:
    struct Rig;
    struct WheelObject {
        engine::Ref<engine::GameObject> object;
        engine::Vec3 restPosition{0, 0, 0};
        engine::Quat restRotation{1, 0, 0, 0};
    };

    void showModel();
    void bindSceneControls();
    void takeOverLights();
    bool ensureRig();
    void buildRig(engine::PhysicsWorld& world);
    void dropRig();
    DriveInput readInput() const;
    void drive(const DriveInput& in, bool powered);
    void shiftGears(float kmh);
    void poseWheels();
    void updateSound();

    engine::Ref<engine::Rigidbody> body_;
    std::unique_ptr<Rig> rig_;
    std::vector<WheelObject> wheelObjects_;
    engine::Ref<DrivingControls> controls_;
    engine::Ref<VehicleLights> lights_;
    engine::Ref<VehicleEffects> effects_;
    float steering_ = 0; // -1 to 1, the wheels' current lock
    int gear_ = 0;
    int direction_ = 1;
    bool engineOn_ = false;
    double runningAt_ = 0; // game time from which a started engine runs
    bool idleSounding_ = false;
    bool horseScene_ = false;
};

// The vehicle the player drives now: the last one that started; none before any has.
Vehicle* current();

// The vehicle freeze and release, on whatever vehicle is current at the call; nothing without one.
void freezeCurrent();
void releaseCurrent();

// The HUD's headlight buttons: the light actions of whatever vehicle is current at the click.
class HeadlightSwitch : public engine::Behaviour {
public:
    static void reflect(engine::TypeBuilder<HeadlightSwitch>& t);

    void lowBeam();
    void highBeam();
    void lightsOff();
};

} // namespace packages::vehicle
