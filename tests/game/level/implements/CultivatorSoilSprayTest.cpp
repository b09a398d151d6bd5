/*
 * Drives a tractor with a cultivator over a generated ground and checks when soil particles fly
 * from the tines. Each case writes its surface and target angle into a scene text, waits for the
 * implement to settle, may press the drive key, and then reads the emitter. Soil below, a lowered
 * cultivator and a driving rig are needed together; the three negative cases each take away one of
 * them.
 */
#include "game/level/implements/CultivatorSoilSpray.hpp"

#include "ImplementFixture.hpp"
#include "engine/core/Input.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <string>

namespace {

struct Work {
    const char* name;
    const char* ground; // the surface under the rig
    float angle;        // the cultivator's target: 0 lowered, 20 raised
    bool drives;
    bool sprays;
    friend void PrintTo(const Work& w, std::ostream* os) { *os << w.name; }
};

class CultivatorSoilSprayTest : public implementtest::ImplementTest,
                                public testing::WithParamInterface<Work> {};

TEST_P(CultivatorSoilSprayTest, TheTinesThrowSoilOnlyWhileLoweredAndWorkingTheField) {
    const Work& w = GetParam();
    engine.scenes().setBuildList({{"6Level2Cultivator", rigtest::sceneDir / "RigYard.yaml"}});
    ASSERT_TRUE(engine.scenes().loadSceneNow("6Level2Cultivator"));
    load(std::string(R"(
objects:
  - name: Ground
    scale: [400, 0.02, 400]
    components: [{ type: GroundSurface, fields: { surface: )") +
         w.ground + R"( } }]
  - prefab: TractorCultivator
    active: true
    position: [0, 1.2, 0]
    overrides:
      - { path: Cultivator, type: CultvtrMove, fields: { rotationAngle: )" +
         std::to_string(w.angle) + " } }\n");
    // The rig has to listen to the keyboard, since the drive below is a key press.
    packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Keyboard;
    auto* spray = object("TractorCultivator_Combined/Cultivator/Tines/SoilSpray")
                      .getComponent<engine::ParticleEmitter>();
    ASSERT_NE(spray, nullptr);
    seconds(2); // the cultivator settles where it is sent
    if (w.drives) {
        engine.input().pressKey(engine::Key::Up);
    }
    seconds(2);
    // The count shows that particles were really born, while the flag shows that the emitter is
    // switched as expected at this moment.
    EXPECT_EQ(spray->particleCount() > 0, w.sprays);
    EXPECT_EQ(spray->emitting, w.sprays);
}

INSTANTIATE_TEST_SUITE_P(Cases, CultivatorSoilSprayTest,
                         testing::Values(Work{"lowered_working_the_field", "soil", 0, true, true},
                                         Work{"raised_over_the_field", "soil", 20, true, false},
                                         Work{"lowered_standing_in_the_field", "soil", 0, false,
                                              false},
                                         Work{"lowered_on_the_road", "asphalt", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
