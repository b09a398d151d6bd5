/*
 * Drives a simulated tractor with keys and checks its speed limit, ground contact, engine start,
 * gears, steering, freezing and repeatability. Most tests settle a tractor on a flat box, hold
 * keys for a time counted in fixed 1/60 s steps, and compare speed, position or state afterwards.
 * speed() is in km/h and has no sign, while the rigidbody's velocity is in metres a second, so
 * tests of reversing use the velocity along the forward axis. The last test builds its own engines
 * in place of the fixture's, to compare two separate runs.
 */
#include "VehicleFixture.hpp"
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vehicletest {
namespace {

using engine::Key;

class Driving : public VehicleTest {
protected:
    // Holds a key for `s` seconds and returns the highest speed seen at any fixed step.
    float hold(Key key, float s, Vehicle& v) {
        engine.input().pressKey(key);
        float top = 0;
        // The added 0.5 rounds to the nearest step, so a product just under a whole number doesn't
        // lose one; 12 s gives 720 steps. Reading the speed after each step catches an overshoot
        // that the final speed would hide.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) {
            step(1, frame);
            top = std::max(top, v.speed());
        }
        engine.input().releaseKey(key);
        return top;
    }
};

// The parameter is the maximum speed in km/h.
class TopSpeed : public Driving, public testing::WithParamInterface<float> {};

TEST_P(TopSpeed, FullGasReachesTheMaximumSpeedAndKeepsToIt) {
    float limit = GetParam();
    // The limit is set before the tractor wakes, as scene data would be.
    Vehicle& v = runningTractor([&](Vehicle& t) { t.maxSpeed = limit; });
    float start = v.transform().position().z;
    float top = hold(Key::Up, 12, v);
    // The two bounds belong together: the tractor must end within 1 km/h of its limit, and its
    // peak may pass it by no more than 0.5.
    EXPECT_GT(v.speed(), limit - 1);
    EXPECT_LT(top, limit + 0.5f);
    EXPECT_GT(v.transform().position().z, start + 10); // forward is +z
}

INSTANTIATE_TEST_SUITE_P(Limits, TopSpeed, testing::Values(12.0f, 30.0f, 50.0f));

// The wheels meet boxes by their own exact test and other shapes through Bullet: on the top of
// a huge sphere the tractor stands as high as on the flat ground box.
TEST_F(Driving, TheWheelsStandAsHighOnAnyShapeOfGround) {
    Vehicle& onBox = runningTractor();
    float boxHeight = onBox.transform().position().y;
    // The first tractor and the box both go before the sphere comes, so that the second tractor
    // has nothing but the sphere to stand on.
    engine.destroyImmediate(onBox.gameObject());
    engine.destroyImmediate(*engine.find("Ground"));
    GameObject& hill = make("Hill");
    // A centre at -500 and a radius of 500 put the top at y = 0, level with the box. The wheels
    // stand about 1.6 m from the top point, where the sphere has dropped only 2.5 mm, well inside
    // the 0.01 tolerance.
    hill.transform().setPosition({0, -500, 0});
    hill.addComponent<engine::SphereCollider>().radius = 500;
    Vehicle& onSphere = tractor("Tractor_Combined");
    seconds(1);
    EXPECT_NEAR(onSphere.transform().position().y, boxHeight, 0.01f);
}

// The wheels look for what lies near them afresh at every step: a plank moved under a standing
// tractor lifts it onto its top, and the tractor settles back once it is taken away.
TEST_F(Driving, AGroundPieceMovedUnderTheWheelsCarriesThem) {
    Vehicle& v = runningTractor();
    float onGround = v.transform().position().y;
    GameObject& plank = make("Plank");
    // Centred at 0.1 and 0.2 thick, the plank rests on the ground with its top at 0.2, the height
    // the tractor must gain. It waits 100 m away at first.
    plank.transform().setPosition({0, 0.1f, 100});
    plank.addComponent<engine::BoxCollider>().size = {6, 0.2f, 8};
    seconds(0.5f);
    ASSERT_NEAR(v.transform().position().y, onGround, 0.01f);
    // At z = 0 the plank reaches from -4 to 4, under all four wheels, so the tractor rises level.
    plank.transform().setPosition({0, 0.1f, 0});
    seconds(1);
    EXPECT_NEAR(v.transform().position().y, onGround + 0.2f, 0.02f) << "on the plank";
    plank.transform().setPosition({0, 0.1f, 100});
    seconds(1);
    EXPECT_NEAR(v.transform().position().y, onGround, 0.02f) << "back on the ground";
}

TEST_F(Driving, ALowerMaximumWhileDrivingSlowsTheVehicleToIt) {
    Vehicle& v = runningTractor([](Vehicle& t) { t.maxSpeed = 30; });
    hold(Key::W, 8, v);
    ASSERT_GT(v.speed(), 29);
    // The gas is held while the limit drops, so the slowing comes from the limit and not from
    // coasting. The lower bound of 6 shows the tractor still drives.
    engine.input().pressKey(Key::W);
    v.maxSpeed = 8;
    seconds(4);
    EXPECT_LT(v.speed(), 8.5f);
    EXPECT_GT(v.speed(), 6);
}

TEST_F(Driving, TheEngineRunsOneSecondAfterItsStart) {
    ground();
    Vehicle& v = tractor("Tractor");
    auto& sound = v.gameObject().addComponent<engine::AudioSource>();
    // The source must stay silent until the vehicle plays it, or isPlaying() would prove nothing.
    sound.playOnAwake = false;
    v.engineSound = &sound;
    auto startClip = std::make_shared<engine::AudioClip>();
    auto idleClip = std::make_shared<engine::AudioClip>();
    startClip->samples.assign(22050 * 2, 0.0f);
    idleClip->samples.assign(22050, 0.0f);
    v.engineStartClip = startClip;
    v.engineIdleClip = idleClip;
    seconds(1);
    // A tractor named Tractor waits for startEngine(), while the Tractor_Combined of the other
    // tests runs without that call.
    ASSERT_FALSE(v.engineRunning());

    // Gas with the engine off moves nothing.
    hold(Key::Up, 1, v);
    EXPECT_LT(v.speed(), 0.5f);

    v.startEngine();
    EXPECT_TRUE(v.engineStarting());
    EXPECT_EQ(sound.clip, startClip);
    EXPECT_TRUE(sound.isPlaying());
    // 0.9 s and then 0.15 s more bracket the one-second start: not yet running at 0.9, running at
    // 1.05.
    seconds(0.9f);
    EXPECT_FALSE(v.engineRunning());
    seconds(0.15f);
    EXPECT_TRUE(v.engineRunning());
    EXPECT_FALSE(v.engineStarting());
    EXPECT_EQ(sound.clip, idleClip);
    EXPECT_TRUE(sound.loop);
    EXPECT_NEAR(sound.pitch(), v.idlePitch, 0.01f);

    // Revs rise with the speed.
    hold(Key::Up, 3, v);
    EXPECT_GT(sound.pitch(), v.idlePitch + 0.2f);

    // Stopped during its start, it never runs.
    v.stopEngine();
    EXPECT_FALSE(sound.isPlaying());
    v.startEngine();
    seconds(0.5f);
    // The stop comes halfway through the start. The second that follows passes the moment the
    // engine would have begun to run, so a start left pending would show.
    v.stopEngine();
    seconds(1);
    EXPECT_FALSE(v.engineRunning());
    EXPECT_FALSE(v.engineStarting());
}

TEST_F(Driving, HorseLevelsMakeNoEngineSound) {
    horseLevel = true;
    ground();
    // The horse is made hidden so that its sound source and clips are in place before it first
    // wakes.
    Vehicle& horse = tractor("Rider_Horse", {0, 1, 0}, false);
    auto& sound = horse.gameObject().addComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    horse.engineSound = &sound;
    horse.engineStartClip = std::make_shared<engine::AudioClip>();
    horse.engineIdleClip = std::make_shared<engine::AudioClip>();
    horse.gameObject().setActive(true);
    seconds(1);
    EXPECT_TRUE(horse.engineRunning());
    float top = hold(Key::Up, 4, horse);
    EXPECT_GT(top, 20);
    // On a horse level stopping and starting leave no trace: it still runs, and the source was
    // never even given a clip.
    horse.stopEngine();
    horse.startEngine();
    seconds(1.5f);
    EXPECT_TRUE(horse.engineRunning());
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.clip, nullptr);
}

TEST_F(Driving, GearsRiseWithSpeedAndBrakingAtAStandstillReverses) {
    Vehicle& v = runningTractor([](Vehicle& t) { t.maxSpeed = 40; });
    EXPECT_EQ(v.gear(), 0);
    EXPECT_EQ(v.direction(), 1);
    hold(Key::Up, 15, v);
    ASSERT_GT(v.speed(), 35);
    // Gears count from 0, so this is the one the dashboard shows as 4.
    EXPECT_EQ(v.gear(), 3);

    // Brake until standing, then on into reverse.
    engine.input().pressKey(Key::Down);
    int steps = 0;
    // Waits at most 600 steps, or 10 s, for the change of direction; the assertion after the loop
    // tells a change from a timeout.
    while (v.direction() == 1 && steps++ < 600) {
        step(1, frame);
    }
    ASSERT_EQ(v.direction(), -1);
    // Reverse may engage only once the tractor has almost stopped.
    EXPECT_LT(v.speed(), 1.5f);
    seconds(4);
    engine.input().releaseKey(Key::Down);
    // The sign comes from the velocity along the forward axis, as speed() is positive both ways.
    // The bounds agree: 3 m/s is 10.8 km/h.
    float backwards = glm::dot(v.rigidbody()->velocity(), v.transform().forward());
    EXPECT_LT(backwards, -3);
    EXPECT_GT(v.speed(), 10);
    EXPECT_EQ(v.gear(), 0);
    EXPECT_EQ(v.direction(), -1);

    // Gas brakes the reverse, then drives forwards again.
    hold(Key::Up, 6, v);
    EXPECT_EQ(v.direction(), 1);
    EXPECT_GT(glm::dot(v.rigidbody()->velocity(), v.transform().forward()), 3);
}

TEST_F(Driving, RightSteersTowardsPlusXWithoutRollingOver) {
    Vehicle& v = runningTractor([](Vehicle& t) { t.maxSpeed = 40; });
    hold(Key::Up, 10, v);
    engine.input().pressKey(Key::Up);
    engine.input().pressKey(Key::D);
    float lowestUp = 1;
    for (int i = 0; i < 240; ++i) {
        step(1, frame);
        // The y of the up vector is the cosine of the lean, so 0.85 allows about 32 degrees. The
        // lowest value is kept because a lean in mid-turn may be gone by the end.
        lowestUp = std::min(lowestUp, v.transform().up().y);
        if (i == 30) {
            EXPECT_GT(v.transform().forward().x, 0.05f);
        }
    }
    EXPECT_GT(lowestUp, 0.85f);
    // The handbrake brings it to a stop, still upright.
    engine.input().releaseKey(Key::Up);
    // D stays down, so the tractor brakes with its wheels still turned.
    engine.input().pressKey(Key::Space);
    seconds(6);
    EXPECT_LT(v.speed(), 1);
    EXPECT_GT(v.transform().up().y, 0.95f);
}

TEST_F(Driving, AFrozenVehicleHoldsWhileTheControlsPush) {
    Vehicle& first = runningTractor();
    Vehicle& second = tractor("Tractor_Combined", {20, 1, 0}, false);
    seconds(0.1f);
    ASSERT_EQ(vehicle::current(), &first);
    // Waking the second tractor makes it the current one in place of the first.
    second.gameObject().setActive(true);
    seconds(1);
    ASSERT_EQ(vehicle::current(), &second);

    // The freeze acts on the vehicle current at the call.
    vehicle::freezeCurrent();
    EXPECT_TRUE(second.frozen());
    EXPECT_FALSE(first.frozen());
    Vec3 held = second.transform().position();
    hold(Key::Up, 2, second);
    // Compared exactly: a frozen vehicle may not creep or settle by the smallest amount.
    EXPECT_EQ(second.transform().position(), held);
    EXPECT_EQ(second.speed(), 0);

    vehicle::releaseCurrent();
    EXPECT_FALSE(second.frozen());
    hold(Key::Up, 2, second);
    EXPECT_GT(second.transform().position().z, held.z + 2);
    // Only the current vehicle takes the player's input.
    EXPECT_LT(first.speed(), 0.5f);
}

// Same inputs, same motion, bit for bit: two runs in fresh engines.
std::vector<Vec3> drive() {
    // The runs have no fixture, so they register the types themselves. Statics are reset before
    // the engine is made, since a value left by the first run could change the second.
    testsupport::registerTestTypes();
    engine::registerPhysicsTypes();
    packages::registerVehicleTypes();
    engine::statics::resetAll();
    engine::Engine engine;
    GameObject& floor = engine.createObject("Ground");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>().size = {400, 1, 400};
    GameObject& o = engine.createObject("Tractor_Combined");
    o.setActive(false);
    o.transform().setPosition({0, 1, 0});
    tractorParts(o);
    o.setActive(true);
    std::vector<Vec3> track;
    for (int f = 0; f < 600; ++f) {
        if (f == 60) {
            engine.input().pressKey(Key::Up);
        }
        if (f == 200) {
            engine.input().pressKey(Key::Left);
        }
        if (f == 320) {
            engine.input().releaseKey(Key::Left);
            engine.input().pressKey(Key::Space);
        }
        // Long and short frames alternate, three of them making 1/18 s, so the test also covers
        // frames that don't match the physics step. The gas comes at about 1.1 s, the left turn at
        // 3.7 s and the handbrake at 5.9 s.
        engine.frame(f % 3 == 0 ? 1.0f / 30 : 1.0f / 90);
        track.push_back(o.transform().position());
    }
    return track;
}

TEST(VehicleDeterminism, EqualInputsGiveEqualPositions) {
    std::vector<Vec3> first = drive();
    std::vector<Vec3> second = drive();
    ASSERT_EQ(first.size(), second.size());
    // Rules out two tractors that are equal only because neither moved.
    EXPECT_GT(glm::length(first.back() - first.front()), 5);
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
}

} // namespace
} // namespace vehicletest
