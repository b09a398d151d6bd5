/*
 * Gives tests an engine they advance by hand and a Probe behaviour that writes each hook it
 * receives to one shared list. A test builds objects with make, attaches probes, moves time on
 * with step and reads the order of events with take, which empties the list as well. The list
 * outlives a single test, so the EngineTest constructor clears it and resets the engine's statics.
 */
#pragma once

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Everything probes see, in order: "label.hook".
inline std::vector<std::string>& events() {
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header shares the list.
    static std::vector<std::string> list;
    return list;
}

// A behaviour that records each of its hooks and has a few methods callable by name.
class Probe : public engine::Behaviour {
public:
    std::string label = "probe";
    engine::Ref<engine::GameObject> other;
    std::vector<engine::Ref<engine::GameObject>> others;
    engine::Ref<Probe> peer;
    int number = 0;
    // Set to destroy the own object from inside awake.
    bool destroyInAwake = false;

    // The strings are the names by which fields are set and methods called from outside the class;
    // renaming a member in C++ leaves them as they are.
    static void reflect(engine::TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label)
            .field("other", &Probe::other)
            .field("others", &Probe::others)
            .field("peer", &Probe::peer)
            .field("number", &Probe::number)
            .field("destroyInAwake", &Probe::destroyInAwake)
            .method("Ping", &Probe::Ping)
            .method("Pong", &Probe::Pong)
            .method("Add", &Probe::Add);
    }

    void Ping() { record("Ping"); }
    void Pong() { record("Pong"); }
    void Add(int n) { number += n; }

    // Uses the label as it is at that moment, so a label set late does not change entries already
    // written.
    void record(const std::string& what) { events().push_back(label + "." + what); }

protected:
    void awake() override {
        record("awake");
        // Recorded first, because the probe's own object is destroyed here; nothing may touch its
        // members afterwards.
        if (destroyInAwake) {
            engine::Engine::current().destroyImmediate(gameObject());
        }
    }
    void onEnable() override { record("onEnable"); }
    void start() override { record("start"); }
    void update() override { record("update"); }
    void fixedUpdate() override { record("fixedUpdate"); }
    void lateUpdate() override { record("lateUpdate"); }
    void onRenderFrame() override { record("renderFrame"); }
    void onDisable() override { record("onDisable"); }
    void onDestroy() override { record("onDestroy"); }
};

inline void registerTestTypes() {
    engine::registerEngineTypes();
    // Comes after the engine's types, since Probe is registered with Behaviour as its base.
    engine::registerType<Probe, engine::Behaviour>("Probe");
}

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(const std::filesystem::path& assetDir = {}) : engine(configFor(assetDir)) {
        registerTestTypes();
        engine::statics::resetAll();
        // Cleared last, so that a test begins with an empty list whatever the set-up did.
        events().clear();
    }

    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            engine.frame(dt);
        }
    }

    // An object built in the active scene and brought to life, optionally hidden or parented
    // before it wakes (as a scene file would have it).
    engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr,
                             bool active = true) {
        engine::GameObject& o = engine.scenes().activeScene().createObject(name, parent);
        // Set before the object is brought to life, so that one meant to be hidden is already
        // inactive when it wakes.
        o.setActive(active);
        if (!parent) {
            engine::Lifecycle::bringToLife(o);
        } else if (parent->live()) {
            engine::Lifecycle::bringToLife(o);
        }
        return o;
    }

    Probe& probe(engine::GameObject& o, const std::string& label) {
        auto component = std::make_unique<Probe>();
        // The label is set before the component is added, because hooks may run during the adding
        // and would otherwise be recorded as "probe".
        component->label = label;
        // Taken before the move: ownership passes to the object, but the probe stays at the same
        // address.
        Probe& p = *component;
        o.addComponent(std::move(component));
        return p;
    }

    // Hands over the events since the last call and leaves an empty list, so successive checks do
    // not overlap.
    std::vector<std::string> take() { return std::exchange(events(), {}); }

    // Static because it runs in the constructor's initialiser list, before the engine member
    // exists.
    static engine::EngineConfig configFor(const std::filesystem::path& assetDir) {
        engine::EngineConfig config;
        config.assetDir = assetDir;
        return config;
    }

    engine::Engine engine;
};

} // namespace testsupport
