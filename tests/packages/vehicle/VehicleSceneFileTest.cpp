/*
 * Builds a whole level rig from YAML text and drives it with its on-screen controls, checking that
 * references, numbers and wired calls written in a scene work together at run time. Input type and
 * hooks are set first, then load builds the objects and wakes them, and only then is the hidden
 * rig shown. The single test is one continuous drive: start, settling on the wheels, full speed,
 * steering, camera button. Later checks rely on the state the earlier steps left behind, such as
 * the gas still being held while the rig steers.
 */
#include "VehicleFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/SceneFile.hpp"

namespace vehicletest {
namespace {

// A level rig as a scene file writes it: wheel objects, models, sound, camera, on-screen
// controls with a camera button, and a dashboard.
constexpr const char* rigScene = R"yaml(
objects:
  - name: Ground
    position: [0, -0.5, 0]
    components:
      - type: BoxCollider
        fields: { size: [400, 1, 400] }
  - name: Rig_Combined
    tag: Player
    active: false
    position: [0, 1, 0]
    components:
      - type: BoxCollider
        fields: { size: [1.8, 1, 3.6] }
      - type: Rigidbody
        fields: { mass: 1500, centerOfMass: [0, -0.6, 0] }
      - type: AudioSource
        fields: { playOnAwake: false }
      - type: Vehicle
        fields:
          greenCar: Rig_Combined/green
          blueCar: Rig_Combined/blue
          openCar: Rig_Combined/open
          frontWheels: [Rig_Combined/FL, Rig_Combined/FR]
          rearWheels: [Rig_Combined/RL, Rig_Combined/RR]
          frontWheelRadius: 0.5
          rearWheelRadius: 0.5
          maxSpeed: 25
          gearSpeeds: [16, 8]
          engineSound: Rig_Combined
          engineStartClip: engineStart
          engineIdleClip: engineIdle
    children:
      - name: green
      - name: blue
      - name: open
      - name: FL
        position: [-0.9, -0.5, 1.3]
      - name: FR
        position: [0.9, -0.5, 1.3]
      - name: RL
        position: [-0.9, -0.5, -1.3]
      - name: RR
        position: [0.9, -0.5, -1.3]
  - name: Cam
    components:
      - type: ChaseCamera
        fields: { distance: 7, height: 4, view: Far }
  - name: Canvas
    components:
      - type: Canvas
    children:
      - name: drivingUI
        components:
          - type: DrivingControls
            fields:
              gasButton: Canvas/drivingUI/Gas
              rightButton: Canvas/drivingUI/Right
              steeringWheel: Canvas/drivingUI/Wheel
        children:
          - name: Gas
            position: [500, -200, 0]
            components: [{type: RectTransform}, {type: Image}, {type: Button}]
          - name: Right
            position: [-350, -200, 0]
            components: [{type: RectTransform}, {type: Image}, {type: Button}]
          - name: Wheel
            position: [-400, 100, 0]
            components:
              - {type: RectTransform, fields: {sizeDelta: [200, 200]}}
              - {type: Image}
              - {type: SteeringWheel, fields: {maxAngle: 180}}
          - name: CamButton
            position: [0, 250, 0]
            components:
              - {type: RectTransform}
              - {type: Image}
              - type: Button
                fields: { onClick: [{target: Cam, call: "ChaseCamera.changeView()"}] }
  - name: Dash
    components:
      - type: Dashboard
        fields: { speedText: Dash/Speed }
    children:
      - name: Speed
        components: [{type: Text}]
)yaml";

class SceneFile : public VehicleTest {
protected:
    void load(const char* yaml) {
        engine::scenefile::Builder builder(engine::scenefile::parse(yaml, "rig.yaml"),
                                           engine.scenes().activeScene(), engine.assets());
        // The build is finished before any object wakes, so that hooks run on waking find the
        // fields and references already set.
        builder.finish();
        for (GameObject* root : engine.scenes().activeScene().roots()) {
            // Roots that are already live are passed over, so that none is woken twice.
            if (!root->live()) {
                engine::Lifecycle::bringToLife(*root);
            }
        }
    }
    // The path must name an existing object, as the result is dereferenced directly.
    GameObject& find(const char* path) { return *engine.find(path); }
};

TEST_F(SceneFile, ARigFromASceneFileDrivesOnItsWheelsAndControls) {
    engine::LogCapture log;
    // Mobile input is what makes a controllable vehicle bind the driving controls and the
    // dashboard, both needed below.
    vehicle::settings().vehicleInputType = vehicle::InputType::Mobile;
    // Index 3 selects the open model, checked after the start.
    vehicle::hooks().modelIndex = [] { return 3; };
    int clicks = 0;
    vehicle::hooks().click = [&] { ++clicks; };
    load(rigScene);
    // Root 0 is Ground and root 1 the rig, in the order of the scene text. This holds only while
    // the scene has no roots of its own before load.
    GameObject& rig = *engine.scenes().activeScene().roots()[1];
    rig.setActive(true);
    // Gives the vehicle time to start, the springs time to settle and the start clip time to hand
    // over to the idle clip.
    seconds(1);
    Vehicle& v = *rig.getComponent<Vehicle>();
    EXPECT_EQ(vehicle::current(), &v);
    EXPECT_TRUE(v.engineRunning());
    // The scene lists 16 before 8; the vehicle puts them in rising order and logs a warning.
    EXPECT_THAT(v.gearSpeeds, testing::ElementsAre(8, 16));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "gear speeds"));
    EXPECT_TRUE(rig.findChild("open")->activeSelf());
    EXPECT_FALSE(rig.findChild("green")->activeSelf());
    auto& sound = *rig.getComponent<engine::AudioSource>();
    ASSERT_TRUE(sound.clip);
    EXPECT_EQ(sound.clip->name, "engineIdle");
    EXPECT_TRUE(sound.isPlaying());

    // Carried by its wheel objects; the springs give a little under the load.
    EXPECT_NEAR(rig.transform().position().y, 0.92f, 0.03f);
    // The ground's top is at y = 0, so a wheel of radius 0.5 has its centre near 0.5. With the
    // body at 0.92 that is 0.5 - 0.92 = -0.42 in the rig's space, a little above the -0.5 written
    // in the scene.
    float wheelY = rig.findChild("FL")->transform().localPosition().y;
    EXPECT_GT(wheelY, -0.5f);
    EXPECT_LT(wheelY, -0.4f);

    auto gas = ui::driver::press("Canvas/drivingUI/Gas");
    ASSERT_TRUE(gas);
    seconds(6);
    // The scene's maxSpeed is 25; the bounds ask for a rig that gets close to it and overshoots by
    // less than 0.5.
    EXPECT_GT(v.speed(), 24);
    EXPECT_LT(v.speed(), 25.5f);
    // At this speed both gear speeds, 8 and 16, have been passed.
    EXPECT_EQ(v.gear(), 2);
    // The dashboard shows the speed rounded to the nearest whole number, so 24.6 reads as 25.
    EXPECT_EQ(find("Dash/Speed").getComponent<ui::Text>()->text,
              engine::format::decimal(static_cast<int>(std::lround(v.speed()))));

    // The front wheels turn with the steering, the rear ones only roll.
    auto right = ui::driver::press("Canvas/drivingUI/Right");
    // Long enough for the steering to reach its full angle, which the front axle check expects.
    seconds(0.5f);
    // Takes the rig's own rotation out of a world direction, so that the turn it is driving does
    // not count as steering.
    engine::Quat toRig = glm::inverse(rig.transform().rotation());
    // Axles: turned by the steering only, the spin leaves them.
    Vec3 frontAxle = toRig * rig.findChild("FR")->transform().right();
    Vec3 rearAxle = toRig * rig.findChild("RR")->transform().right();
    // Turned right by an angle a, an axle points along (cos a, 0, -sin a) in the rig's space; for
    // 30 degrees z would be -0.5.
    EXPECT_NEAR(frontAxle.z, -std::sin(glm::radians(v.maxSteerAngle)), 1e-3f);
    EXPECT_NEAR(rearAxle.z, 0, 1e-4f);
    Vec3 rear = toRig * rig.findChild("RR")->transform().forward();
    // One frame is enough to see the roll: at 25 km/h, about 6.9 m/s, a wheel of radius 0.5 spins
    // at nearly 14 radians a second.
    step(1, frame);
    Vec3 rolled = toRig * rig.findChild("RR")->transform().forward();
    EXPECT_GT(glm::length(rolled - rear), 0.05f);
    ui::driver::release(*right);
    ui::driver::release(*gas);

    // The wired camera button: far, then cab, with the click.
    auto& camera = *find("Cam").getComponent<vehicle::ChaseCamera>();
    EXPECT_EQ(camera.distance, 7);
    EXPECT_TRUE(ui::driver::click("Canvas/drivingUI/CamButton"));
    EXPECT_EQ(camera.view, vehicle::CameraView::Cab);
    // Gas and Right were pressed and released earlier, yet the hook has counted only the camera
    // button.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vehicletest
