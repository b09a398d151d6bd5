#pragma once

#include "game/level/implements/ImplementTypes.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace implementtest {

// The scene files beside these tests.
inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

class ImplementTest : public rigtest::RigTest {
protected:
    ImplementTest() { game::registerImplementTypes(); }

    // Opens a scene file under a level name and runs its first frame.
    void open(const char* file, const char* scene = "5Level1Cultivate") {
        engine.scenes().setBuildList({{scene, sceneDir / file}});
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
        step();
    }

    packages::vehicle::Vehicle* vehicle(const std::string& path) {
        return object(path).getComponent<packages::vehicle::Vehicle>();
    }
    bool frozen(const std::string& path) { return vehicle(path)->frozen(); }

    // Runs frames until that much game time has passed since `from`.
    void until(double from, double seconds) { RigTest::until(from + seconds); }

    // Moves an object (a body jumps with it) so that the next physics step sees it there.
    void teleport(const std::string& path, engine::Vec3 position) {
        object(path).transform().setPosition(position);
    }

    // In the detach level: the rig, carrying that land tag, drives into the zone with its towed
    // implement; returns the game time of the entry.
    double enterZone(std::string_view tag) {
        object("Rig").setTag(tag);
        teleport("Rig", {0, 0, 0});
        teleport("Implement", {-4, 0, 0});
        step();
        return engine.time().time();
    }
    void leaveZone() {
        teleport("Rig", {50, 0, 0});
        teleport("Implement", {46, 0, 0});
        step();
    }
};

} // namespace implementtest
