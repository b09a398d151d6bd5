#pragma once

#include "engine/ui/UiDriver.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace packages::vehicle {
class Vehicle;
}

namespace levelbot {

// A player's thumbs on the on-screen driving controls (the "Buttons" control mode): it holds
// gas, brake, left and right to follow a line of points on the ground with the current
// vehicle. It sees only what a player sees: where the vehicle is, where it points and how fast
// it goes. Each drive is a script step; one step drives at a time.
class DrivingBot {
public:
    struct Point {
        float x, z;
    };

    explicit DrivingBot(const std::string& controls = "DrivingUI");
    ~DrivingBot();
    DrivingBot(const DrivingBot&) = delete;
    DrivingBot& operator=(const DrivingBot&) = delete;

    // Forwards through the points at up to `cruise` km/h, stopping within `reach` metres of the
    // last (or, with `laps`, round and round them); done there or as soon as `until` holds,
    // failed when `limit` seconds of game time pass first. It slows for sharp turns and backs
    // off for a moment when something holds it.
    Step driveThrough(std::vector<Point> points, float cruise, float limit,
                      std::function<bool()> until = {}, float reach = 2.5f, bool laps = false);
    // Backs straight up for that many metres: the brake held stops it, then reverses.
    Step reverse(float metres, float limit);
    // Brakes to a stand.
    Step stop();

    void letGo();

private:
    // The brake going forwards, the gas going backwards (either, held on below 1 km/h, would set
    // off the other way); true once standing.
    bool brakeTo(packages::vehicle::Vehicle& v, float speed);
    float steerToward(packages::vehicle::Vehicle& v, float dx, float dz);
    // One on-screen button and the pointer holding it, if any.
    struct Thumb {
        std::string path;
        std::optional<engine::ui::PointerId> pointer;
    };
    void hold(Thumb& thumb, bool down);

    Thumb gas_, brake_, left_, right_;
};

// The farm road from the work field's far corner back into the implement shed, ending that many
// metres into it.
std::vector<DrivingBot::Point> fieldToShed(float shedDepth);

} // namespace levelbot
