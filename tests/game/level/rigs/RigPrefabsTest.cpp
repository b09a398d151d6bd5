/*
 * Drives each level rig prefab with simulated keys and checks it against a table of what the
 * levels rely on. A table row is the parameter of a test instance: place() loads the yard scene
 * under the level's name and spawns the prefab, part() and at() look up objects below its root,
 * and hold() steps the game with keys down. Every row is checked standing and driving; rows with
 * an implement are also checked towing and letting go. A test calls place() first, since the
 * lookups need the spawned rig.
 */
#include "RigFixture.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "game/level/fieldwork/instCFields.hpp"
#include "game/level/rigs/backBodyDetach.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using engine::Key;
using engine::Vec3;
using packages::vehicle::Vehicle;

namespace {

// A level rig prefab and what the levels rely on in it. Paths are below the rig's root ("" is
// the root itself).
struct Rig {
    const char* prefab;
    const char* scene; // the level it serves; a "water" level tows on the fixed joint
    const char* name;
    bool engineRuns;
    // After one second the height must be within 0.05 of this, so 0.92 means the rig comes down
    // about 0.28 from where it was placed.
    float restHeight; // of the root over the ground, placed at 1.2
    const char* driver;
    // Path to tag, compared as a whole map, so a missing, extra or differently tagged trigger
    // fails the test.
    std::map<std::string, std::string> land; // land-tagged colliders
    // The one collider tagged "Player" or "GameController".
    const char* body = "";
    const char* bodyTag = "Player";
    std::vector<std::string> spawners = {}; // patch spawners
    // Null marks a rig that tows nothing, and towingRigs() leaves it out.
    const char* implement = nullptr;        // the towed body
    // The tractor's three models; other vehicles have three empty slots. Green is shown.
    bool garageModels = true;
    // GoogleTest finds this by argument lookup and prints the prefab's name for a failing row
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Rig& r, std::ostream* os) { *os << r.prefab; }
};

const std::vector<Rig> rigs{
    {.prefab = "TractorTrolly",
     .scene = "13Level8LoadWheat",
     .name = "TractorTrolly_Combined",
     .engineRuns = true,
     .restHeight = 0.92f,
     .driver = "TractorDriver",
     .land = {{"Trolly/Bed", "landTrolly"}},
     .implement = "Trolly"},
    {.prefab = "TractorSeedDrill",
     .scene = "8Level4SeedDrill",
     .name = "TractorSeedDrill_Combined",
     .engineRuns = true,
     .restHeight = 0.92f,
     .driver = "TractorDriver",
     .land = {{"SeedDrill/Coulters", "landSeedDrill"}},
     .implement = "SeedDrill"},
    {.prefab = "TractorSprayer",
     .scene = "11Level7Sprayer",
     .name = "TractorSprayer_Combined",
     .engineRuns = true,
     .restHeight = 0.92f,
     .driver = "TractorDriver",
     .land = {{"Sprayer/BoomL", "landSprayer"}, {"Sprayer/BoomR", "landSprayer"}},
     .spawners = {"Sprayer/PatchSpawner"},
     .implement = "Sprayer"},
    {.prefab = "TractorWaterTank",
     .scene = "9Level5waterTank",
     .name = "TractorWaterTank_Combined",
     .engineRuns = true,
     .restHeight = 0.92f,
     .driver = "TractorDriver",
     .land = {{"WaterTank/Sprinkler", "landWatering"}},
     .body = "Body",
     .bodyTag = "GameController",
     .spawners = {"WaterTank/PatchSpawner"},
     .implement = "WaterTank"},
    {.prefab = "Harvester",
     .scene = "12Level8Harvester",
     .name = "Harvester",
     .engineRuns = false,
     .restHeight = 1.12f,
     .driver = "HarvesterDriver",
     .land = {{"HeaderMount/HeaderPivot/Header", "harvester"}},
     .garageModels = false},
    {.prefab = "Horse",
     .scene = "7Level3HorseSeeds",
     .name = "Rider_Horse",
     .engineRuns = true,
     .restHeight = 1.12f,
     .driver = "Rider",
     .land = {},
     .garageModels = false},
    {.prefab = "HorseCart",
     .scene = "10Level6HorseMarket",
     .name = "HorseCart_Horse",
     .engineRuns = true,
     .restHeight = 1.12f,
     .driver = "FarmerOnCart",
     .land = {{"Cart/Load", "landCart"}},
     .garageModels = false},
};

std::vector<Rig> towingRigs() {
    std::vector<Rig> out;
    std::copy_if(rigs.begin(), rigs.end(), std::back_inserter(out),
                 [](const Rig& r) { return r.implement != nullptr; });
    return out;
}

class RigPrefabs : public rigtest::RigTest, public testing::WithParamInterface<Rig> {
protected:
    // The rig placed like the levels place it, in a scene named as its level, then shown.
    engine::GameObject& place() {
        const Rig& r = GetParam();
        // The yard file is registered under the level's own name, because detaching picks its
        // joint by the name of the loaded scene.
        engine.scenes().setBuildList({{r.scene, rigtest::sceneDir / "RigYard.yaml"}});
        EXPECT_TRUE(engine.scenes().loadSceneNow(r.scene));
        load(std::string("objects:\n  - { prefab: ") + r.prefab + ", position: [0, 1.2, 0] }\n");
        engine::GameObject& rig = object(r.name);
        rig.setActive(true);
        packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Keyboard;
        return rig;
    }
    // Builds the full path from the root's name, not the prefab's: "Trolly/Bed" becomes
    // "TractorTrolly_Combined/Trolly/Bed".
    engine::GameObject& part(const std::string& path) {
        return path.empty() ? object(GetParam().name) : object(GetParam().name + ("/" + path));
    }
    Vec3 at(const std::string& path) { return part(path).transform().position(); }
    // Holds the keys for `s` seconds; the lowest the rig's up axis came to the vertical.
    float hold(std::initializer_list<Key> keys, float s) {
        for (Key k : keys) {
            engine.input().pressKey(k);
        }
        // 1 is the y of an upright unit vector, and keeping the minimum over all frames catches a
        // tilt that has righted itself by the end.
        float upright = 1;
        // Sixty steps make a second, and the added half rounds to the nearest frame: 3 s gives
        // 180.5, cut to 180.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) {
            step();
            upright = std::min(upright, part("").transform().up().y);
        }
        for (Key k : keys) {
            engine.input().releaseKey(k);
        }
        return upright;
    }
};

class Towing : public RigPrefabs {};

TEST_P(RigPrefabs, StandsStartsAndDrivesAsItsLevelsNeedIt) {
    const Rig& r = GetParam();
    engine::GameObject& rig = place();
    seconds(1);

    auto* vehicle = rig.getComponent<Vehicle>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(packages::vehicle::current(), vehicle);
    EXPECT_EQ(vehicle->engineRunning(), r.engineRuns);
    EXPECT_EQ(engine.findWithTag("Player"), &rig) << "the chase camera's target";
    EXPECT_NEAR(rig.transform().position().y, r.restHeight, 0.05f);
    EXPECT_GT(rig.transform().up().y, 0.99f);
    part(r.driver);

    std::vector<std::string> bodies;
    std::map<std::string, std::string> land;
    for (engine::Collider* c : engine.findObjectsOfType<engine::Collider>()) {
        engine::GameObject& o = c->gameObject();
        if (&o.root() != &rig) {
            continue;
        }
        // Cuts the rig's name and the slash after it. The root has no slash, so substr would start
        // beyond the end and throw; it gets the empty path instead.
        std::string path = &o == &rig ? "" : o.path().substr(rig.name().size() + 1);
        // Either tag counts as a body here, so a rig with the wrong one of the two fails on the
        // tag instead of being filed under land.
        if (o.compareTag("Player") || o.compareTag("GameController")) {
            EXPECT_EQ(o.tag(), r.bodyTag) << path;
            EXPECT_FALSE(c->isTrigger) << path;
            bodies.push_back(path);
        } else if (!o.compareTag("Untagged")) {
            EXPECT_TRUE(c->isTrigger) << path;
            land[path] = o.tag();
        }
    }
    // A list rather than a set, so a second collider with a body tag fails even on the same
    // object.
    EXPECT_EQ(bodies, std::vector<std::string>{r.body});
    EXPECT_EQ(land, r.land);

    for (const std::string& path : r.spawners) {
        EXPECT_NE(part(path).getComponent<game::instCFields>(), nullptr) << path;
    }
    if (!r.spawners.empty()) {
        EXPECT_EQ(game::instCFields::instance.get(),
                  part(r.spawners.back()).getComponent<game::instCFields>());
    }

    std::vector<engine::GameObject*> models{vehicle->greenCar.get(), vehicle->blueCar.get(),
                                            vehicle->openCar.get()};
    for (engine::GameObject* m : models) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(&m->root(), &rig);
        // Rigs without garage models still need three objects here, but with no children and no
        // component besides the Transform.
        if (!r.garageModels) {
            EXPECT_EQ(m->childCount(), 0u) << m->name();
            EXPECT_EQ(m->components().size(), 1u) << m->name() << " holds only its Transform";
        }
    }
    EXPECT_TRUE(models[0]->activeSelf());
    EXPECT_FALSE(models[1]->activeSelf());
    EXPECT_FALSE(models[2]->activeSelf());

    // The harvester is shown with its engine off, so it is started and given 1.1 s before the keys
    // go down.
    if (!r.engineRuns) {
        vehicle->startEngine();
        seconds(1.1f);
    }
    Vec3 from = rig.transform().position();
    Vec3 ahead = rig.transform().forward();
    EXPECT_GT(hold({Key::Up}, 3), 0.95f);
    // Travel is measured along the heading at the start, so sliding sideways does not count.
    EXPECT_GT(glm::dot(rig.transform().position() - from, ahead), 8);
    EXPECT_GT(hold({Key::Up, Key::Right}, 4), 0.95f) << "a full-lock turn at speed";
    // The dot product is the cosine of the angle to the first heading, so the final one must lie
    // roughly between 26 and 172 degrees from it.
    EXPECT_GT(glm::dot(rig.transform().forward(), ahead), -0.99f) << "it turned";
    EXPECT_LT(glm::dot(rig.transform().forward(), ahead), 0.9f) << "it turned";
}

TEST_P(Towing, TheImplementFollowsBehindAndStaysWhenDetached) {
    const Rig& r = GetParam();
    engine::GameObject& rig = place();
    engine::GameObject& implement = part(r.implement);
    seconds(1);
    auto* detach = implement.getComponent<game::backBodyDetach>();
    EXPECT_EQ(game::backBodyDetach::instance.get(), detach);
    Vec3 start = at(r.implement);

    hold({Key::Up}, 3);
    Vec3 behind = at(r.implement) - rig.transform().position();
    // Negated so that a body behind the tractor gives a positive distance.
    float back = -glm::dot(behind, rig.transform().forward());
    EXPECT_GT(back, 2);
    EXPECT_LT(back, 5);
    EXPECT_LT(std::abs(glm::dot(behind, rig.transform().right())), 0.3f) << "straight behind";
    EXPECT_GT(glm::length(at(r.implement) - start), 8);

    // As the detach zone does: the tractor frozen, then the implement let go.
    packages::vehicle::freezeCurrent();
    seconds(1);
    ASSERT_NE(detach, nullptr);
    detach->detachBody();
    seconds(1);
    EXPECT_FALSE(implement.getComponent<engine::Joint>()->holding());
    // Both positions are taken while the tractor is still frozen, so the later distances come from
    // this last drive alone.
    Vec3 left = at(r.implement);
    Vec3 parked = rig.transform().position();
    packages::vehicle::releaseCurrent();
    hold({Key::Up}, 3);
    EXPECT_GT(glm::length(rig.transform().position() - parked), 8);
    EXPECT_LT(glm::length(at(r.implement) - left), 0.2f);
}

// The prefab name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Prefabs, RigPrefabs, testing::ValuesIn(rigs),
                         [](const auto& info) { return std::string(info.param.prefab); });
INSTANTIATE_TEST_SUITE_P(Prefabs, Towing, testing::ValuesIn(towingRigs()),
                         [](const auto& info) { return std::string(info.param.prefab); });

} // namespace
