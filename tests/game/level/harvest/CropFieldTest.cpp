#include "HarvestFixture.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/harvest/H_headMove.hpp"
#include "game/level/harvest/destroyChecker.hpp"
#include "game/level/harvest/harvesterChecker.hpp"

#include <string>

using game::destroyChecker;
using game::H_headMove;
using game::LandChecker;

class CropFieldTest : public harvesttest::HarvestTest {
protected:
    void SetUp() override { open("Harvest.yaml"); }

    // The header collider drives onto patch n (0: off the field) and stays one physics step.
    void onto(int patch) {
        object("Harvester").transform().setPosition({10.0f * patch, 0, patch ? 0.0f : -20.0f});
        step();
    }
    // Out of every patch, so that the next move enters one afresh.
    void off() { onto(0); }
    bool standing(int patch) { return shown("Field/Patch" + std::to_string(patch)); }
    void headerDown(bool down) {
        // Pinned each frame: the header's own frame would recompute it from the angle.
        object("Harvester/Header").setActive(false);
        H_headMove::isharvestDown = down;
    }
};

TEST_F(CropFieldTest, APatchIsCutOnceByTheHarvesterWithItsHeaderDown) {
    headerDown(true);
    onto(1); // both halves of the header enter at once
    EXPECT_FALSE(standing(1));
    EXPECT_EQ(LandChecker::harvestCount, 1);
    off();
    onto(1);
    EXPECT_EQ(LandChecker::harvestCount, 1);

    // Another collider, or the header up, leaves the patch standing for a later pass.
    object("Spare").transform().setPosition({20, 0, 0});
    step();
    EXPECT_TRUE(standing(2));
    headerDown(false);
    onto(2);
    EXPECT_TRUE(standing(2));
    off();
    headerDown(true);
    onto(2);
    EXPECT_FALSE(standing(2));
    EXPECT_EQ(LandChecker::harvestCount, 2);
}

TEST_F(CropFieldTest, OnlyAnEntryCutsAPatchTheHarvesterAlreadyCovers) {
    headerDown(false);
    onto(3);
    headerDown(true);
    step(3);
    EXPECT_TRUE(standing(3));
    off();
    onto(3);
    EXPECT_FALSE(standing(3));
}

TEST_F(CropFieldTest, TheHundredthPatchHidesTheWholeFieldAndTheCountStopsThere) {
    LandChecker::harvestCount = 98;
    headerDown(true);
    onto(1);
    EXPECT_TRUE(shown("Field"));
    off();
    onto(2);
    EXPECT_EQ(LandChecker::harvestCount, 100);
    EXPECT_FALSE(shown("Field"));
    EXPECT_TRUE(standing(3)); // hidden with its field, not cut
}

TEST_F(CropFieldTest, ARestartKeepsAFullCountAndItsFieldStandsUncut) {
    LandChecker::harvestCount = 100;
    open("Harvest.yaml");
    headerDown(true);
    for (int patch = 1; patch <= 5; ++patch) {
        onto(patch);
        EXPECT_TRUE(standing(patch)) << patch;
    }
    EXPECT_TRUE(shown("Field"));
    EXPECT_EQ(LandChecker::harvestCount, 100);
}

TEST_F(CropFieldTest, TheFieldLivesOnlyInTheTwoLevelEightScenesAndOnlyOnceAtATime) {
    EXPECT_EQ(destroyChecker::instance.get(), object("Field").getComponent<destroyChecker>());
    for (const char* scene : {"13Level8LoadWheat", "14Level9SellWheat"}) {
        open("Harvest.yaml", scene);
        step();
        bool kept = std::string(scene) == "13Level8LoadWheat";
        EXPECT_EQ(static_cast<bool>(destroyChecker::instance), kept) << scene;
    }

    // A second field, started while the first lives, removes itself at once.
    open("Harvest.yaml");
    engine::Ref<engine::GameObject> copy(&engine.instantiate(object("Field")));
    step();
    EXPECT_FALSE(copy.get());
    EXPECT_EQ(destroyChecker::instance.get(), object("Field").getComponent<destroyChecker>());
}
