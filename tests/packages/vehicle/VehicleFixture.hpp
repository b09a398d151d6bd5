#pragma once

#include "engine/core/Tags.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/vehicle/ChaseCamera.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/DrivingControls.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "packages/vehicle/VehicleTypes.hpp"
#include "support/EngineFixture.hpp"

#include <functional>
#include <string>

namespace vehicletest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using packages::vehicle::Vehicle;
namespace ui = engine::ui;
namespace vehicle = packages::vehicle;

constexpr float frame = 1.0f / 60.0f;

// A 1500 kg tractor-sized box on four invisible wheels, its centre of mass low. Its wheels
// touch the ground 1 m below its origin when they carry it.
inline void tractorParts(GameObject& o) {
    o.addComponent<engine::BoxCollider>().size = {1.8f, 1, 3.6f};
    auto& body = o.addComponent<engine::Rigidbody>();
    body.mass = 1500;
    body.centerOfMass = {0, -0.6f, 0};
    auto& v = o.addComponent<Vehicle>();
    v.track = 1.8f;
    v.wheelBase = 2.6f;
    v.wheelHeight = -0.5f;
    v.wheelRadius = 0.5f;
}

// An engine with the game's assets, the engine modules, physics and the vehicle controller
// registered, the kind of level chosen by the test, and a 1280 x 720 screen (canvas units
// are pixels).
class VehicleTest : public testsupport::EngineTest {
protected:
    VehicleTest() : EngineTest(PLOWDAY_ASSET_DIR) {
        engine::registerEngineModules(engine.assets());
        engine::registerPhysicsTypes();
        packages::registerVehicleTypes();
        engine::tags::define({"Player"});
        vehicle::hooks().horseLevel = [this] { return horseLevel; };
        vehicle::hooks().cornPickingLevel = [this] { return cornPickingLevel; };
        vehicle::hooks().playerTag = "Player";
        engine.input().setScreenSize(1280, 720);
    }

    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f), frame); }

    // A static floor 400 m wide whose top is at y = 0.
    GameObject& ground() {
        GameObject& g = make("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<engine::BoxCollider>().size = {400, 1, 400};
        return g;
    }

    // A tractor standing on the ground, hidden until `show` (a level rig); `setUp` runs before
    // it wakes, as scene data would be.
    Vehicle& tractor(const std::string& name, Vec3 at = {0, 1, 0}, bool show = true,
                     const std::function<void(Vehicle&)>& setUp = {}) {
        GameObject& o = make(name, nullptr, false);
        o.transform().setPosition(at);
        tractorParts(o);
        Vehicle& v = *o.getComponent<Vehicle>();
        if (setUp) {
            setUp(v);
        }
        o.setActive(show);
        return v;
    }

    // A running tractor on the ground, settled on its wheels, the current vehicle.
    Vehicle& runningTractor(const std::function<void(Vehicle&)>& setUp = {}) {
        ground();
        Vehicle& v = tractor("Tractor_Combined", {0, 1, 0}, true, setUp);
        seconds(1);
        return v;
    }

    GameObject& canvas() {
        GameObject& o = make("Canvas");
        o.addComponent<ui::Canvas>();
        return o;
    }

    // A pinned rectangle: `position` from the parent's middle to its own middle.
    GameObject& element(const std::string& name, GameObject& parent, Vec2 position,
                        Vec2 size = {100, 100}) {
        GameObject& o = make(name, &parent);
        o.addComponent<ui::RectTransform>().sizeDelta = size;
        o.transform().setLocalPosition({position.x, position.y, 0});
        o.addComponent<ui::Image>();
        return o;
    }

    ui::Button& button(const std::string& name, GameObject& parent, Vec2 position) {
        return element(name, parent, position).addComponent<ui::Button>();
    }

    // Canvas/drivingUI with gas, brake, left, right and a steering wheel, hidden until `show`.
    vehicle::DrivingControls& drivingUI(bool show = true) {
        GameObject& root = make("drivingUI", &canvas(), false);
        root.addComponent<ui::RectTransform>().sizeDelta = {1280, 720};
        auto& c = root.addComponent<vehicle::DrivingControls>();
        c.gasButton = &button("Gas", root, {500, -200});
        c.brakeButton = &button("Brake", root, {350, -200});
        c.leftButton = &button("Left", root, {-500, -200});
        c.rightButton = &button("Right", root, {-350, -200});
        c.steeringWheel =
            &element("Wheel", root, {-400, 100}, {200, 200}).addComponent<vehicle::SteeringWheel>();
        root.setActive(show);
        return c;
    }

    bool horseLevel = false;
    bool cornPickingLevel = false;
};

} // namespace vehicletest
