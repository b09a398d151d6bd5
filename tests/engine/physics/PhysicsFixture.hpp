/*
 * Shared ground for the physics tests: components that record trigger events or act at each fixed
 * step, and a fixture that builds bodies in one line. The fixture's helpers return references to
 * what they create, so a test can go on setting fields before it runs its first step.
 */
#pragma once

#include "engine/core/Tags.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "support/EngineFixture.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace physicstest {

using engine::Vec3;

// Every trigger callback it receives, as "enter Other", "stay Other" or "exit Other".
class TriggerLog : public engine::Behaviour {
public:
    std::vector<std::string> events;
    std::function<void(engine::Collider&)> onEnter;

    // Counts exact matches of the whole text, so "enter Crate" does not count "enter Crate2".
    long count(const std::string& event) const {
        return std::count(events.begin(), events.end(), event);
    }

protected:
    // The event is stored before onEnter runs, so the callback already finds it in the list.
    void onTriggerEnter(engine::Collider& other) override {
        events.push_back("enter " + other.gameObject().name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void onTriggerStay(engine::Collider& other) override {
        events.push_back("stay " + other.gameObject().name());
    }
    void onTriggerExit(engine::Collider& other) override {
        events.push_back("exit " + other.gameObject().name());
    }
};

// Calls `drive` with its object and the number of fixed steps before this one.
class Driver : public engine::Behaviour {
public:
    std::function<void(engine::GameObject&, int)> drive;
    // Counts steps even while no drive is set, so one assigned later starts at the current number,
    // not at 0.
    int steps = 0;

protected:
    void fixedUpdate() override {
        if (drive) {
            drive(gameObject(), steps);
        }
        // Raised after the call, so the first step passes 0.
        ++steps;
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    // The base constructor has run by now; the types and tags are in place before a test body adds
    // its first component.
    PhysicsTest() {
        engine::registerPhysicsTypes();
        engine::tags::define({"landCultivate", "Player"});
    }

    engine::GameObject& object(const std::string& name, Vec3 position,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = make(name, parent);
        // Under a parent the position is relative to that parent; for a root it is the world
        // position.
        o.transform().setLocalPosition(position);
        return o;
    }
    // Without a body() call on the same object the collider stays where it is put, as ground()
    // relies on.
    engine::BoxCollider& box(engine::GameObject& o, Vec3 size, bool trigger = false) {
        auto& c = o.addComponent<engine::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    engine::Rigidbody& body(engine::GameObject& o, bool kinematic = false) {
        auto& b = o.addComponent<engine::Rigidbody>();
        b.isKinematic = kinematic;
        return b;
    }
    // A static floor 100 m wide whose top is at y = 0.
    engine::GameObject& ground() {
        engine::GameObject& g = object("Ground", {0, -0.5f, 0});
        box(g, {100, 1, 100});
        return g;
    }
    TriggerLog& log(engine::GameObject& o) { return o.addComponent<TriggerLog>(); }
    // Adds a Driver at each call, so two calls on one object run both functions. What `f` captures
    // by reference must outlive the steps.
    Driver& drive(engine::GameObject& o, std::function<void(engine::GameObject&, int)> f) {
        auto& d = o.addComponent<Driver>();
        d.drive = std::move(f);
        return d;
    }
};

} // namespace physicstest
