/*
 * Drives a tagged vehicle into the level's finish and checks what follows: the level completes and
 * pays cash, or it fades out and hops to the load-wheat scene, or nothing happens. The scene name,
 * the entering collider's tag and the stored text secondloadTex decide between them. Each drive
 * opens a scene through the shared fixture, moves the vehicle with driveIn, lets simulated time
 * pass and then reads the canvas, the cash and the active scene. One test runs the harvester and
 * load-wheat scenes in turn, so that the flag written by one steers the other.
 */
#include "LevelEndFixture.hpp"
#include "engine/core/Call.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/levelend/LevelComplete.hpp"
#include "game/level/shared/fadeInOut.hpp"

#include <string>

namespace {

// Complete stands for the end panel and its 1500 cash, Hop for the fade and the load of
// 13Level8LoadWheat.
enum class Outcome { Complete, Hop, Nothing };

class FinishTriggerTest : public levelendtest::LevelEndTest {
protected:
    // The vehicle, tagged so, drives into the finish; with the hitch its second collider,
    // tagged "GameController", enters in the same step.
    void driveIn(const char* tag, bool hitch = false) {
        engine::GameObject& vehicle = object("Vehicle");
        vehicle.setTag(tag);
        object("Vehicle/Hitch").setActive(hitch);
        // One frame passes with the tag and hitch set and the vehicle still where it was, so the
        // move into the finish comes as a change in a later frame.
        step();
        vehicle.transform().setPosition({0, 0, 0});
        step();
    }
    // The instance is tested first, so a scene without a fader reads as not fading instead of
    // dereferencing null.
    bool fadingOut() { return game::fadeInOut::instance && game::fadeInOut::instance->fadeout; }
    void call(const char* method) {
        // The method is reached by component and method name rather than by a direct C++ call, so
        // the lookup by name is tested as well.
        engine::Call wiring{&object("Finish"), "LevelComplete", method, {}};
        ASSERT_TRUE(wiring.invoke());
    }
};

TEST_F(FinishTriggerTest, TheVehicleCompletesTheLevelOrHopsToTheLoadWheatScene) {
    struct Case {
        const char* name;
        const char* scene;
        const char* flagAtStart;
        const char* flagLater; // stored once the trigger has started; null: left alone
        const char* tag;
        bool hitch;
        Outcome outcome;
    };
    for (Case c : {
             Case{"plain level", "7Level3", "nothing", nullptr, "Player", false, Outcome::Complete},
             Case{"plain level by the rig's collider", "7Level3", "true", nullptr, "Untagged", true,
                  Outcome::Complete},
             Case{"plain level, other tag", "7Level3", "nothing", nullptr, "harvester", false,
                  Outcome::Nothing},
             Case{"harvester, first pass", "12Level8Harvester", "nothing", nullptr, "Player", false,
                  Outcome::Hop},
             Case{"harvester, flag empty", "12Level8Harvester", "", nullptr, "GameController",
                  false, Outcome::Hop},
             Case{"harvester, crop left", "12Level8Harvester", "true", nullptr, "Player", false,
                  Outcome::Hop},
             Case{"harvester, crop done", "12Level8Harvester", "false", nullptr, "Player", false,
                  Outcome::Complete},
             Case{"harvester, done then flag turned", "12Level8Harvester", "false", "true",
                  "Player", false, Outcome::Complete},
             Case{"harvester, left then flag turned", "12Level8Harvester", "true", "false",
                  "Player", false, Outcome::Hop},
             Case{"harvester, untagged", "12Level8Harvester", "true", nullptr, "Untagged", false,
                  Outcome::Nothing},
         }) {
        // The flag must be stored before the scene opens, because the trigger goes by the value it
        // found at its start. The two flagLater cases change it 0.2 s in and still expect the
        // outcome of the first value.
        engine.settings().setString("secondloadTex", c.flagAtStart);
        engine.settings().setInt("v_Cash", 0);
        open(c.scene);
        seconds(0.2f);
        if (c.flagLater) {
            engine.settings().setString("secondloadTex", c.flagLater);
        }
        // Any nonzero count would do: a hop must reset it to 0, and the other outcomes must leave
        // the 57 alone.
        game::LandChecker::harvestCount = 57;

        driveIn(c.tag, c.hitch);
        bool hop = c.outcome == Outcome::Hop;
        EXPECT_EQ(fadingOut(), hop) << c.name;
        EXPECT_EQ(shown("Canvas/HUD"), !hop) << c.name;
        EXPECT_EQ(game::LandChecker::harvestCount.get(), hop ? 0 : 57) << c.name;
        // Three frames are 0.05 s, and the wait below brings it to about 0.15 s after the entry,
        // so the panel has to appear between those two moments.
        step(3);
        EXPECT_FALSE(shown("Canvas/Complete")) << c.name << ": too early";
        seconds(0.1f);
        EXPECT_EQ(shown("Canvas/Complete"), c.outcome == Outcome::Complete) << c.name;
        EXPECT_EQ(cash(), c.outcome == Outcome::Complete ? 1500 : 0) << c.name;
        // This adds up to about 0.85 s after the entry and the next wait to 1.05 s, so the hop's
        // scene load has to fall in between.
        seconds(0.7f);
        EXPECT_EQ(scene(), c.scene) << c.name << ": too early";
        seconds(0.2f);
        EXPECT_EQ(scene(), hop ? "13Level8LoadWheat" : c.scene) << c.name;
    }
}

TEST_F(FinishTriggerTest, TwoTaggedCollidersOfOneRigCompleteTheLevelOnce) {
    engine.settings().setInt("v_Cash", 0);
    open();
    driveIn("Player", true);
    seconds(0.5f);
    EXPECT_TRUE(shown("Canvas/Complete"));
    // Completing once for each collider would pay twice and leave 3000.
    EXPECT_EQ(cash(), 1500);
}

TEST_F(FinishTriggerTest, TheWayBackLoadsTheHarvesterScene) {
    open();
    call("LoadharvesterLevel");
    step();
    EXPECT_EQ(scene(), "12Level8Harvester");
}

TEST_F(FinishTriggerTest, LevelEightEndsAfterTheSecondLoadWheatVisit) {
    engine.settings().setString("secondloadTex", "nothing");
    engine.settings().setInt("v_Cash", 0);
    // Pass 1 starts with "nothing", hops, and the visit stores "true". Pass 2 finds "true", hops
    // again, and the visit stores "false". Pass 3 finds "false" and completes the level.
    for (int pass = 1; pass <= 3; ++pass) {
        open("12Level8Harvester");
        seconds(0.2f);
        driveIn("Player");
        // Longer than the roughly one second a hop takes, so the scene change is over when the
        // name is read.
        seconds(1.2f);
        if (pass == 3) {
            EXPECT_EQ(scene(), "12Level8Harvester");
            EXPECT_TRUE(shown("Canvas/Complete"));
            EXPECT_EQ(cash(), 1500);
            break;
        }
        ASSERT_EQ(scene(), "13Level8LoadWheat") << pass;
        step();
        EXPECT_EQ(engine.settings().getString("secondloadTex"), pass == 1 ? "true" : "false");
    }
}

} // namespace
