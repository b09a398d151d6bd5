/*
 * Checks how a ridden horse picks its gait and what follows from it. The table test calls the pure
 * function gaitFor; the riding tests press keys, wait until the vehicle reaches a speed, gear or
 * direction, and then look at the horse's clip, the rider's flags, the hoof sound and the speed
 * cap. All of these follow the vehicle's state frame by frame, so a check comes at least one step
 * after the condition is met. The last test runs the component with no vehicle at all.
 */
#include "game/level/horse/horseAnimations.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Input.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "support/GameFixture.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

using engine::Key;
using game::horseAnimations;
using Gait = horseAnimations::Gait;

namespace {

struct GaitCase {
    float speed;
    int gear;
    int direction;
    Gait gait;
};

TEST(HorseGaitTable, TheFirstRowThatHoldsPicksTheGait) {
    // The order of the rules shows where several could hold: 0.19 km/h in gear 2 and reverse is
    // still standing, and 6 km/h in gear 2 and reverse walks back instead of galloping. Moving
    // with direction 0 matches no rule and gives None.
    const GaitCase cases[] = {
        {0, 0, 1, Gait::Standing},     {0.19f, 2, -1, Gait::Standing},
        {0.2f, 0, 1, Gait::Trot}, // exactly 0.2 is moving
        {12, 1, 1, Gait::Trot},        {3, 0, -1, Gait::WalkingBack},
        {6, 2, -1, Gait::WalkingBack}, // reversing in a high gear still walks back
        {22, 2, 1, Gait::Gallop},      {29, 3, 1, Gait::Gallop},
        {5, 0, 0, Gait::None},
    };
    for (const GaitCase& c : cases) {
        EXPECT_EQ(horseAnimations::gaitFor(c.speed, c.gear, c.direction), c.gait)
            << c.speed << " km/h, gear " << c.gear << ", direction " << c.direction;
    }
}

// The level's horse rig on flat ground in a horse level, ridden with the keyboard.
class HorseGait : public testsupport::GameTest {
protected:
    void SetUp() override {
        auto dir = std::filesystem::path(__FILE__).parent_path() / "scenes";
        engine.scenes().setBuildList({{"7Level3HorseSeeds", dir / "Paddock.yaml"}});
        ASSERT_TRUE(engine.scenes().loadSceneNow("7Level3HorseSeeds"));
        load("objects:\n  - { prefab: Horse, position: [0, 1.12, 0] }\n");
        object("Rider_Horse").setActive(true);
        // The key presses in these tests reach the vehicle only under keyboard input, and this
        // setting is shared, so it is set for each test.
        packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Keyboard;
        seconds(1);
    }

    packages::vehicle::Vehicle& horse() {
        return *object("Rider_Horse").getComponent<packages::vehicle::Vehicle>();
    }
    horseAnimations& gait() { return *object("Rider_Horse").getComponent<horseAnimations>(); }
    engine::Animation& clips() { return *object("Rider_Horse").getComponent<engine::Animation>(); }
    engine::AudioSource& hooves() {
        return *object("Rider_Horse").getComponent<engine::AudioSource>();
    }
    // The rider's flags that are set, by name.
    std::string riderFlags() {
        auto& rider = *object("Rider_Horse/Rider").getComponent<engine::Animator>();
        std::string set;
        // Set flags are joined with spaces, so comparing with a single name also proves that the
        // other three are off.
        for (const char* flag : {"idleAnim", "walkAnim", "gallopAnim", "walkBackAnim"}) {
            if (rider.getBool(flag)) {
                set += set.empty() ? flag : std::string(" ") + flag;
            }
        }
        return set;
    }
    // Runs frames until `done` holds, for at most `limit` seconds; false when it never did.
    bool until(const std::function<bool()>& done, float limit) {
        // Frames run at 60 a second, so a limit of 2 gives up to 120 steps. The condition is
        // tested after each step, never before the first.
        for (int i = 0; i < limit * 60; ++i) {
            step();
            if (done()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(HorseGait, StandingItIdlesWithTheHoovesMutedAndItsTopSpeedAt30) {
    EXPECT_TRUE(clips().isPlaying("Idle02"));
    EXPECT_EQ(riderFlags(), "idleAnim");
    EXPECT_TRUE(hooves().mute);
    EXPECT_FLOAT_EQ(horse().maxSpeed, 30);
}

TEST_F(HorseGait, ItTrotsGallopsAndWalksBackWithTheVehicleAndStandsAgain) {
    engine.input().pressKey(Key::Up);
    ASSERT_TRUE(until([&] { return horse().speed() >= 0.2f; }, 2));
    // The wait ends on the frame that reaches the threshold; one more frame lets the gait respond
    // to it.
    step();
    EXPECT_TRUE(clips().isPlaying("Trot"));
    EXPECT_LT(clips().weight("Trot"), 1) << "cross-faded in, not cut";
    EXPECT_TRUE(clips().isPlaying("Idle02")) << "fading out";
    EXPECT_EQ(riderFlags(), "walkAnim");
    EXPECT_FALSE(hooves().mute);
    EXPECT_FLOAT_EQ(gait().pitchVal(), 0.8f);
    float pitch = hooves().pitch();
    // A quarter of a second is enough for the cross-fade to finish, leaving Trot at full weight
    // and the idle clip stopped.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(clips().weight("Trot"), 1);
    EXPECT_FALSE(clips().isPlaying("Idle02"));
    EXPECT_LT(std::abs(hooves().pitch() - 0.8f), std::abs(pitch - 0.8f)) << "gliding toward 0.8";

    ASSERT_TRUE(until([&] { return horse().gear() >= 2; }, 10));
    step();
    EXPECT_TRUE(clips().isPlaying("Gallop"));
    EXPECT_EQ(riderFlags(), "gallopAnim");
    EXPECT_FLOAT_EQ(gait().pitchVal(), 1);
    EXPECT_FLOAT_EQ(horse().maxSpeed, 30);
    engine.input().releaseKey(Key::Up);

    engine.input().pressKey(Key::Down);
    // The horse is still moving forward when Down is pressed, so speed alone would pass too early.
    // Speed is positive in reverse as well; direction carries the sign.
    ASSERT_TRUE(until([&] { return horse().direction() == -1 && horse().speed() >= 2; }, 10));
    step();
    EXPECT_TRUE(clips().isPlaying("WalkBack"));
    EXPECT_EQ(riderFlags(), "walkBackAnim");
    EXPECT_FLOAT_EQ(horse().maxSpeed, 8);
    EXPECT_FLOAT_EQ(gait().pitchVal(), 0.6f);
    // A cap already below 8 stays while it walks back.
    horse().maxSpeed = 5;
    seconds(0.5f);
    EXPECT_FLOAT_EQ(horse().maxSpeed, 5);
    engine.input().releaseKey(Key::Down);

    engine.input().pressKey(Key::Space);
    ASSERT_TRUE(until([&] { return horse().speed() < 0.2f; }, 5));
    step();
    EXPECT_TRUE(clips().isPlaying("Idle02"));
    EXPECT_EQ(riderFlags(), "idleAnim");
    EXPECT_TRUE(hooves().mute);
    // Standing restores the cap to 30, even from the 5 set by hand above.
    EXPECT_FLOAT_EQ(horse().maxSpeed, 30);
    EXPECT_FLOAT_EQ(gait().pitchVal(), 0.6f) << "standing keeps the last moving gait's pitch";
    seconds(2);
    EXPECT_NEAR(hooves().pitch(), 0.6f, 0.05f);
    EXPECT_NEAR(hooves().volume(), 0.2f, 0.05f);
    engine.input().releaseKey(Key::Space);
}

class HorseWithoutVehicle : public testsupport::GameTest {};

TEST_F(HorseWithoutVehicle, WithNoCurrentVehicleTheFrameIsSkipped) {
    load(R"(
objects:
  - name: Horse
    components:
      - { type: AudioSource, fields: { clip: hooves, pitch: 1, volume: 1 } }
      - { type: horseAnimations, fields: { audioSource: Horse } }
)");
    seconds(1);
    auto& hooves = *object("Horse").getComponent<engine::AudioSource>();
    // Pitch and volume start at 1, so any glide toward the gait's values would show here. The
    // instance is still registered, although the frame does nothing.
    EXPECT_FLOAT_EQ(hooves.pitch(), 1);
    EXPECT_FLOAT_EQ(hooves.volume(), 1);
    EXPECT_FALSE(hooves.mute);
    EXPECT_FLOAT_EQ(object("Horse").getComponent<horseAnimations>()->pitchVal(), 0);
    EXPECT_EQ(horseAnimations::instance.get(), object("Horse").getComponent<horseAnimations>());
}

} // namespace
