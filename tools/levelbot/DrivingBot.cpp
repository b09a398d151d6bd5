/*
 * Drives the current vehicle by pressing and releasing on-screen buttons through the UI driver.
 * Each drive is a step called again and again: it reads position, heading and speed, decides which
 * buttons should be down, and passes that to hold, which acts only on a change. A drive's own
 * progress sits in a State shared by copies of the step, while the pressed pointers belong to the
 * bot. Steps capture the bot by its address, so it must outlive the scripts that use it.
 */
#include "levelbot/DrivingBot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <memory>

namespace levelbot {
namespace {

double now() {
    return engine::Engine::current().time().time();
}

std::string seconds(float s) {
    return std::to_string(static_cast<int>(s)) + " s";
}

std::string whereIs(const packages::vehicle::Vehicle* v) {
    if (!v) {
        return "no vehicle";
    }
    engine::Vec3 p = v->transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "at (%.1f, %.1f) at %.1f km/h", p.x, p.z, v->speed());
    return text;
}

} // namespace

// One prefix places all four buttons: "DrivingUI" gives "DrivingUI/GasBtn" for the gas. Nothing is
// looked up until a button is first pressed, so the controls need not exist yet.
DrivingBot::DrivingBot(const std::string& controls)
    : gas_{fmt::format("{}/GasBtn", controls), {}}, brake_{fmt::format("{}/BrakeBtn", controls),
                                                           {}},
      left_{fmt::format("{}/LeftBtn", controls), {}}, right_{fmt::format("{}/RightBtn", controls),
                                                             {}} {}

Step DrivingBot::driveThrough(std::vector<Point> points, float cruise, float limit,
                              std::function<bool()> until, float reach, bool laps) {
    struct State {
        std::size_t next = 0;
        std::optional<double> deadline;
        double slowSince = 0;
        double backingUntil = 0;
    };
    auto state = std::make_shared<State>();
    return [=, this]() {
        // The limit runs from the first call, since a script is built long before its later drives
        // begin.
        if (!state->deadline) {
            state->deadline = now() + limit;
            state->slowSince = now();
        }
        // Tested ahead of the deadline, so a condition that comes true just as time runs out still
        // counts as done. The buttons are let go without braking, and the vehicle rolls on into
        // the next step.
        if (until && until()) {
            letGo();
            return Progress::done();
        }
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        if (now() >= *state->deadline) {
            letGo();
            return Progress::failed("not at point " + std::to_string(state->next) + " within " +
                                    seconds(limit) + ", " + whereIs(v));
        }
        // With no vehicle, as during a swap, the drive waits for one while its deadline keeps
        // running.
        if (!v) {
            return Progress::running();
        }
        engine::Vec3 at = v->transform().position();
        // There must be at least one point. The index stays in range because the last point is
        // never passed without laps, and with laps it wraps to 0.
        Point target = points[state->next];
        float dx = target.x - at.x;
        float dz = target.z - at.z;
        float distance = std::hypot(dx, dz);
        bool last = !laps && state->next + 1 == points.size();
        if (distance < reach) {
            if (last) {
                // Braking is repeated call by call until the vehicle is down to 1.5 km/h; should
                // it roll out of reach meanwhile, the code below steers it back to the point.
                return brakeTo(*v, 1.5f) ? Progress::done() : Progress::running();
            }
            state->next = (state->next + 1) % points.size();
            return Progress::running();
        }
        float speed = v->speed();
        // Stuck against something: back off for a moment, as anyone would, then go on.
        if (state->backingUntil > now()) {
            hold(left_, false);
            hold(right_, false);
            hold(gas_, false);
            hold(brake_, true);
            return Progress::running();
        }
        // After more than 2 seconds at 1 km/h or less the bot backs off for 2 seconds. The slow
        // time then restarts at the end of the backing, not at its start: slow since 10, it backs
        // from 12 to 14 and cannot back again before 16, which leaves it time to pull away.
        if (speed > 1) {
            state->slowSince = now();
        } else if (now() - state->slowSince > 2) {
            state->backingUntil = now() + 2;
            state->slowSince = state->backingUntil;
            return Progress::running();
        }
        float degrees = steerToward(*v, dx, dz);
        // Slower into sharp turns and the last point.
        float wanted = last && distance < 12 ? std::max(4.0f, cruise * distance / 12) : cruise;
        // With a cruise of 30 and the last point 6 m ahead, the wanted speed is 15 here; a heading
        // more than 40 degrees off lowers it to 8.
        if (std::abs(degrees) > 40) {
            wanted = std::min(wanted, 8.0f);
        }
        bool backwards = v->direction() < 0;
        // Between the wanted speed and 6 km/h above it neither pedal is held, so the vehicle
        // coasts instead of switching between them: for 15, gas below 15 and brake above 21. While
        // it rolls backwards the gas is what slows it, so the brake stays up.
        hold(gas_, speed < wanted || backwards);
        hold(brake_, speed > wanted + 6 && !backwards);
        return Progress::running();
    };
}

Step DrivingBot::reverse(float metres, float limit) {
    struct State {
        std::optional<engine::Vec3> from;
        double deadline = 0;
        bool backed = false;
    };
    auto state = std::make_shared<State>();
    return [=, this]() {
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        if (!v) {
            return Progress::failed("no vehicle to drive");
        }
        engine::Vec3 at = v->transform().position();
        if (!state->from) {
            state->from = at;
            state->deadline = now() + limit;
            hold(left_, false);
            hold(right_, false);
        }
        // This comes before the braking below, so the limit covers coming to a stand as well as
        // the distance.
        if (now() >= state->deadline) {
            letGo();
            return Progress::failed("not backed up within " + seconds(limit));
        }
        // Once the distance is reached it stays reached; otherwise a small roll back towards the
        // start while braking would set the vehicle reversing again.
        if (!state->backed && std::hypot(at.x - state->from->x, at.z - state->from->z) >= metres) {
            state->backed = true;
        }
        if (state->backed) {
            return brakeTo(*v, 1.5f) ? Progress::done() : Progress::running();
        }
        hold(gas_, false);
        // The brake drives the vehicle backwards here, and letting it up at 8 km/h keeps the speed
        // down.
        hold(brake_, v->speed() < 8);
        return Progress::running();
    };
}

Step DrivingBot::stop() {
    return [this]() {
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        // No vehicle counts as standing, so the step cannot hang on one that is gone.
        return !v || brakeTo(*v, 1.5f) ? Progress::done() : Progress::running();
    };
}

bool DrivingBot::brakeTo(packages::vehicle::Vehicle& v, float speed) {
    hold(left_, false);
    hold(right_, false);
    if (v.speed() <= speed) {
        letGo();
        return true;
    }
    // Read anew at each call, because the pedal that slows the vehicle changes with the direction
    // it rolls in.
    bool backwards = v.direction() < 0;
    hold(gas_, backwards);
    hold(brake_, !backwards);
    return false;
}

// A bot may outlive its engine (a window run that ended in an error): its thumbs then went with
// the controls, and there is nothing to let go.
DrivingBot::~DrivingBot() {
    if (!engine::Engine::exists()) {
        return;
    }
    try {
        // A failure is logged and goes no further, since an exception must not leave a destructor.
        letGo();
    } catch (const std::exception& e) {
        engine::log::error(std::string("The level bot could not let go of the controls: ") +
                           e.what());
    } catch (...) {
        engine::log::error("The level bot could not let go of the controls.");
    }
}

void DrivingBot::letGo() {
    for (Thumb* thumb : {&gas_, &brake_, &left_, &right_}) {
        if (thumb->pointer) {
            engine::ui::driver::release(*thumb->pointer);
            thumb->pointer.reset();
        }
    }
}

// Left or right by the side the target lies on, with a small dead band around straight on;
// gives the angle to the target in degrees (positive to the right).
float DrivingBot::steerToward(packages::vehicle::Vehicle& v, float dx, float dz) {
    engine::Vec3 f = v.transform().forward();
    engine::Vec3 r = v.transform().right();
    // Projecting the offset on the vehicle's own forward and right axes gives its heading error:
    // facing along z with the target at dx 5, dz 5, both are 5 and the angle is 45 degrees, so
    // right is held. A target behind gives more than 90 degrees either way.
    float ahead = f.x * dx + f.z * dz;
    float side = r.x * dx + r.z * dz;
    float degrees = std::atan2(side, ahead) * 180 / 3.14159265f;
    hold(right_, degrees > 3);
    hold(left_, degrees < -3);
    return degrees;
}

// Asking again for the state a button is already in does nothing, which lets the drives call this
// every time. A press that finds no button leaves the pointer empty, so the next call tries again.
void DrivingBot::hold(Thumb& thumb, bool down) {
    // A thumb finds nothing while the controls are away (a swap, a dialog).
    if (down && !thumb.pointer && engine::Engine::current().find(thumb.path)) {
        thumb.pointer = engine::ui::driver::press(thumb.path);
    } else if (!down && thumb.pointer) {
        engine::ui::driver::release(*thumb.pointer);
        thumb.pointer.reset();
    }
}

std::vector<DrivingBot::Point> fieldToShed(float shedDepth) {
    // The last two points share x 22, so the final run into the shed is straight along z.
    return {{42, 110}, {28, 106}, {15, 99}, {3, 92},        {3, 30},
            {7, 4},    {16, 2},   {22, 7},  {22, shedDepth}};
}

} // namespace levelbot
