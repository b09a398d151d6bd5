#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "support/GameFixture.hpp"

namespace {

// The player's vehicle at the origin, the animals exactly 200 m east, one house exactly 250 m
// north and the other just beyond; the animals start hidden and the far house shown.
class VillageObjects : public testsupport::GameTest {
protected:
    void SetUp() override {
        load(R"(
objects:
  - { name: Rig, tag: Player }
  - { name: Tractor }
  - { name: Animals, active: false, position: [200, 0, 0] }
  - { name: House1, position: [0, 0, 250] }
  - { name: House2, position: [0, 0, 250.5] }
  - name: VillageChecker
    components:
      - type: villObjChecker
        fields: { tractor: Tractor, animals: Animals, house1: House1, house2: House2 }
)");
    }
    void movePlayer(float x) { object("Rig").transform().setPosition({x, 0, 0}); }
};

TEST_F(VillageObjects, TheFirstCheckAtTwoSecondsShowsWhatIsNearAndHidesTheTractor) {
    seconds(1.9f);
    EXPECT_TRUE(shown("Tractor"));
    EXPECT_FALSE(shown("Animals"));
    EXPECT_TRUE(shown("House2"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Tractor"));
    EXPECT_TRUE(shown("Animals")) << "exactly 200 m is near";
    EXPECT_TRUE(shown("House1")) << "exactly 250 m is near";
    EXPECT_FALSE(shown("House2"));
}

TEST_F(VillageObjects, LaterChecksComeEveryFiveSecondsAndHideTheTractorAgain) {
    seconds(2.1f);
    object("Tractor").setActive(true);
    movePlayer(-1); // the animals now 201 m away
    seconds(4.8f);
    EXPECT_TRUE(shown("Animals")) << "nothing changes between checks";
    EXPECT_TRUE(shown("Tractor"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Animals"));
    EXPECT_FALSE(shown("Tractor"));
    movePlayer(1);
    seconds(5);
    EXPECT_TRUE(shown("Animals"));
}

TEST_F(VillageObjects, WithoutAnActivePlayerACheckChangesNothing) {
    object("Rig").setActive(false);
    seconds(2.5f);
    EXPECT_TRUE(shown("Tractor"));
    EXPECT_FALSE(shown("Animals"));
    EXPECT_TRUE(shown("House2"));
}

} // namespace
