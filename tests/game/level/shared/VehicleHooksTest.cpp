#include "engine/audio/AudioSystem.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "support/GameFixture.hpp"

class VehicleHooks : public testsupport::GameTest {};

TEST_F(VehicleHooks, TheControllerReadsTheStoredCropAndClicksThroughTheClickObject) {
    auto& hooks = packages::vehicle::hooks();
    engine.settings().setString("Crop", "Corn");
    EXPECT_EQ(hooks.crop(), "Corn");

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
    engine::AudioSystem::current().clearStarts();
    hooks.click();
    ASSERT_EQ(engine::AudioSystem::current().starts().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::current().starts()[0].clip, "click");
}
