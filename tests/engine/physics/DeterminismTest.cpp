/*
 * Runs one busy physics scene several times with different frame lengths and compares the recorded
 * motion bit by bit. simulate builds a new engine, drives it frame by frame and returns a Track
 * that its Recorder fills from within the fixed steps. Everything that pushes the bodies depends
 * on the step number, not on elapsed time, so runs can differ only through the engine itself.
 */
#include "PhysicsFixture.hpp"
#include "engine/core/Statics.hpp"

#include <cstring>

using engine::GameObject;
using engine::Rigidbody;
using physicstest::Driver;
using physicstest::TriggerLog;
using physicstest::Vec3;

namespace {

constexpr int recordedSteps = 240;

// Both lists are flat, one run of bodies after another: body b at step s is entry s * bodies + b.
struct Track {
    std::vector<Vec3> positions;
    std::vector<engine::Quat> rotations;
};

// Gives a collider but no Rigidbody; callers add one to whatever should move, and the ground stays
// without.
GameObject& boxObject(engine::Engine& engine, const char* name, Vec3 at, Vec3 size) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().size = size;
    return o;
}

// A yard with a tumbling stack, a blade sweeping through it, a tractor towing a trolley and a
// trigger that kicks whatever enters it; every body's pose is recorded at each fixed step.
Track simulate(float (*frameTime)(int frame)) {
    testsupport::registerTestTypes();
    engine::registerPhysicsTypes();
    // The runs share one process, so state left by an earlier one must not reach the next.
    engine::statics::resetAll();
    engine::Engine engine;
    boxObject(engine, "Ground", {0, -0.5f, 0}, {60, 1, 60});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 4; ++i) {
        // Centres 1.05 apart leave 5 cm between the 1 m crates, and each is shifted and turned a
        // little more than the one below, so the stack falls unevenly.
        GameObject& crate = boxObject(engine, "Crate", {0.1f * i, 0.5f + 1.05f * i, 0}, {1, 1, 1});
        crate.transform().setEulerAngles({0, 17.0f * i, 3.0f * i});
        bodies.push_back(&crate.addComponent<Rigidbody>());
    }
    GameObject& blade = boxObject(engine, "Blade", {-4, 1, 0}, {0.3f, 2, 3});
    blade.addComponent<Rigidbody>().isKinematic = true;
    blade.addComponent<Driver>().drive = [](GameObject& o, int s) {
        // At step 100 the blade is at x = 0, in the middle of the stack.
        o.transform().setPosition({-4 + 0.04f * static_cast<float>(s), 1, 0});
    };
    GameObject& tractor = boxObject(engine, "Tractor", {0, 0.6f, 6}, {1.5f, 1.2f, 2.5f});
    Rigidbody& puller = tractor.addComponent<Rigidbody>();
    puller.mass = 900;
    puller.centerOfMass = {0, -0.4f, 0};
    tractor.addComponent<Driver>().drive = [&](GameObject&, int s) {
        float turn = 0.01f * static_cast<float>(s);
        puller.addForce({4000 * std::cos(turn), 0, 4000 * std::sin(turn)});
    };
    GameObject& trolley = boxObject(engine, "Trolley", {0, 0.5f, 3.5f}, {1.5f, 1, 2});
    bodies.push_back(&trolley.addComponent<Rigidbody>());
    auto& hitch = trolley.addComponent<engine::ConfigurableJoint>();
    hitch.connectedBody = &puller;
    // The trolley's centre at z = 3.5 plus 1.25 is 4.75, which is also the tractor's rear face: 6
    // less half of 2.5.
    hitch.anchor = {0, 0, 1.25f};
    // The order fixes the indices used by the test: crates 0 to 3, trolley 4, tractor 5.
    bodies.push_back(&puller);
    GameObject& kicker = boxObject(engine, "Kicker", {3, 1, 0}, {2, 2, 2});
    kicker.getComponent<engine::BoxCollider>()->isTrigger = true;
    kicker.addComponent<TriggerLog>().onEnter = [](engine::Collider& other) {
        // The kinematic blade sweeps through this box as well and must not be kicked.
        if (Rigidbody* rb = other.attachedRigidbody(); rb && !rb->isKinematic) {
            rb->addForce({0, 4, 0}, engine::ForceMode::VelocityChange);
        }
    };

    Track track;
    engine.createObject("Recorder").addComponent<Driver>().drive = [&](GameObject&, int) {
        for (Rigidbody* rb : bodies) {
            track.positions.push_back(rb->transform().position());
            track.rotations.push_back(rb->transform().rotation());
        }
    };
    // A frame may run no fixed step or several, so the loop counts recorded poses instead of
    // frames: 240 steps of 6 bodies are 1440 entries.
    for (int frame = 0; track.positions.size() < recordedSteps * bodies.size(); ++frame) {
        engine.frame(frameTime(frame));
    }
    // A long last frame can record a step too many; cutting both lists gives runs of equal length.
    track.positions.resize(recordedSteps * bodies.size());
    track.rotations.resize(recordedSteps * bodies.size());
    return track;
}

// Compares memory, not values, so even 0 and -0 differ. The sizes are compared first because
// memcmp reads a.size() elements from both lists.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

TEST(PhysicsDeterminism, FrameTimesDoNotChangeTheMotionByASingleBit) {
    Track steady = simulate([](int) { return 1.0f / 60; });
    Track uneven = simulate([](int f) { return f % 2 == 0 ? 1.0f / 30 : 1.0f / 120; });
    // Repeats the first run exactly, to catch differences that do not come from frame times.
    Track again = simulate([](int) { return 1.0f / 60; });
    EXPECT_TRUE(sameBits(steady.positions, uneven.positions));
    EXPECT_TRUE(sameBits(steady.rotations, uneven.rotations));
    EXPECT_TRUE(sameBits(steady.positions, again.positions));
    // The scene really moved: the top crate was swept off the stack and the tractor drove off.
    const std::size_t bodies = steady.positions.size() / recordedSteps;
    // With 6 bodies, at(239, 5) reads entry 1439, the last one.
    auto at = [&](int step, std::size_t body) { return steady.positions[step * bodies + body]; };
    EXPECT_GT(glm::length(at(recordedSteps - 1, 3) - at(0, 3)), 1.0f);
    EXPECT_GT(glm::length(at(recordedSteps - 1, 5) - at(0, 5)), 1.0f);
}

} // namespace
