/*
 * Exercises the hooks through which the vehicle package asks the game about the current level and
 * plays its click. The level answers follow the active scene's name and the stored crop, and the
 * click sounds through a ButtonClick object once a scene supplies one.
 */
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "support/GameFixture.hpp"
#include "support/TempFolder.hpp"

#include <string>

class VehicleHooks : public testsupport::GameTest {};

TEST_F(VehicleHooks, TheControllerLearnsTheLevelFromItsNameAndTheStoredCrop) {
    struct Case {
        const char* scene;
        const char* crop;
        bool horse;
        bool cornPicking;
    };
    // Corn picking needs a harvester scene and the crop "Corn" in exactly that case. The horse
    // answer depends on the name alone, so the last row gets both.
    const Case cases[] = {
        {"7Level3HorseSeeds", "Wheat", true, false},
        {"9Level4horse", "Wheat", false, false},
        {"12Level8Harvester", "Corn", false, true},
        {"12Level8Harvester", "Wheat", false, false},
        {"12Level8Harvester", "corn", false, false},
        {"8Level4SeedDrill", "Corn", false, false},
        {"12Level8HarvesterHorse", "Corn", true, true},
    };
    testsupport::TempFolder folder{"hooks"};
    testsupport::writeBytes(folder.path / "Empty.yaml", "objects: []\n");
    auto& hooks = packages::vehicle::hooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.crop);
        // Each name opens the same empty scene, so nothing but name and crop can change the
        // answers.
        engine.scenes().setBuildList({{c.scene, folder.path / "Empty.yaml"}});
        ASSERT_TRUE(engine.scenes().loadSceneNow(c.scene));
        // Stored after the load, so an answer fixed while the scene opened would be out of date.
        engine.settings().setString("Crop", c.crop);
        EXPECT_EQ(hooks.horseLevel(), c.horse);
        EXPECT_EQ(hooks.cornPickingLevel(), c.cornPicking);
    }
    EXPECT_EQ(hooks.playerTag, "Player");
}

TEST_F(VehicleHooks, TheControllerClicksThroughTheClickObject) {
    auto& hooks = packages::vehicle::hooks();

    hooks.click(); // no click object yet: nothing, and no fault
    load(R"(
objects:
  - name: ButtonClick
    components:
      - type: AudioSource
        fields: { playOnAwake: false }
      - type: ButtonClick
        fields: { clickSound: click }
)");
    step();
    // Drops sounds recorded so far, so the single start counted below belongs to the click.
    engine::AudioSystem::current().clearStarts();
    hooks.click();
    ASSERT_EQ(engine::AudioSystem::current().starts().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::current().starts()[0].clip, "click");
}
