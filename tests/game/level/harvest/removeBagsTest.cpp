/*
 * Moves a rig into an unloading spot and checks the sequence that follows. The entry freezes the
 * vehicle, starts the fade and hides the driving UI; a second later the bags go, the stored panel
 * appears and the driving UI returns, but the vehicle stays frozen until the got-it button closes
 * the spot. Each wait is measured from the game time that enter returns.
 */
#include "game/level/harvest/removeBags.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path unloadScene =
    std::filesystem::path(__FILE__).parent_path() / "scenes" / "Unload.yaml";

class RemoveBagsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine.scenes().setBuildList({{"13Level8LoadWheat", unloadScene}});
        ASSERT_TRUE(engine.scenes().loadSceneNow("13Level8LoadWheat"));
        // Past the driving UI's own hide at the start.
        seconds(0.5f);
        object("Canvas/DrivingUI").setActive(true);
    }

    game::removeBags& spot() { return *object("Spot").getComponent<game::removeBags>(); }
    bool frozen() { return object("Rig").getComponent<packages::vehicle::Vehicle>()->frozen(); }
    bool fadingOut() { return game::fadeInOut::instance->fadeout; }

    // The rig, carrying that tag, drives in; returns the game time of the entry.
    double enter(const char* tag) {
        // The tag is set before the move because it decides whether the entry unloads.
        object("Rig").setTag(tag);
        object("Rig").transform().setPosition({0, 0, 0});
        step();
        return engine.time().time();
    }
    void leave() {
        object("Rig").transform().setPosition({50, 0, 0});
        step();
    }

    // Built with the fixture, before SetUp runs, so the error counts cover the scene load too.
    engine::LogCapture log;
};

TEST_F(RemoveBagsTest, OnlyTheActiveVehicleIsUnloadedAndThePanelFollowsASecondLater) {
    struct Case {
        const char* tag;
        bool unloads;
    };
    for (Case c : {Case{"Player", true}, Case{"GameController", true}, Case{"landTrolly", false},
                   Case{"Untagged", false}}) {
        // The framework has already called this once; calling it again reloads the scene, so no
        // frozen rig or hidden bags carry over from the previous tag.
        SetUp();
        double entry = enter(c.tag);
        EXPECT_EQ(fadingOut(), c.unloads) << c.tag;
        EXPECT_EQ(frozen(), c.unloads) << c.tag;
        EXPECT_EQ(shown("Canvas/DrivingUI"), !c.unloads) << c.tag;
        // The checks at 0.9 s and 1.05 s bracket the one-second delay.
        until(entry + 0.9);
        EXPECT_TRUE(shown("Rig/Bags")) << c.tag;
        EXPECT_FALSE(shown("Canvas/Stored")) << c.tag;
        until(entry + 1.05);
        EXPECT_EQ(shown("Rig/Bags"), !c.unloads) << c.tag;
        EXPECT_EQ(shown("Canvas/Stored"), c.unloads) << c.tag;
        EXPECT_FALSE(fadingOut()) << c.tag;
        EXPECT_TRUE(shown("Canvas/DrivingUI")) << c.tag;
        EXPECT_EQ(frozen(), c.unloads) << c.tag;
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(RemoveBagsTest, EveryEntryBeforeTheGotItUnloadsAgainAndTheGotItClosesTheSpot) {
    double first = enter("Player");
    until(first + 1.05);
    leave();
    // The panel and the bags are put back by hand, so that the second unloading has something to
    // change.
    object("Canvas/Stored").setActive(false);
    object("Rig/Bags").setActive(true);
    double second = enter("Player");
    EXPECT_TRUE(fadingOut());
    until(second + 1.05);
    EXPECT_TRUE(shown("Canvas/Stored"));
    EXPECT_FALSE(shown("Rig/Bags"));

    // Earlier sound starts are dropped, so the count below is the button's own click.
    engine::AudioSystem::current().clearStarts();
    spot().gotItButtonFtn();
    EXPECT_FALSE(shown("Canvas/Stored"));
    EXPECT_TRUE(shown("DetachZone"));
    EXPECT_FALSE(shown("Spot"));
    EXPECT_FALSE(frozen());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RemoveBagsTest, AnEmptyFieldIsLoggedAndOnlyItsStepIsLeftOut) {
    spot().cartBags = {};
    double entry = enter("Player");
    until(entry + 1.05);
    EXPECT_TRUE(shown("Canvas/Stored"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log.containsSubstring(engine::LogLevel::Error, "removeBags: cartBags names no object"));
}

} // namespace
