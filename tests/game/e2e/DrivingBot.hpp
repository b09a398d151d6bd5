#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A player's thumbs on the on-screen driving controls (the "Buttons" control mode): it holds
// gas, brake, left and right as a person would to follow a line of points on the ground with
// the current vehicle. It sees only what a player sees: where the vehicle is, where it points
// and how fast it goes.
class DrivingBot {
public:
    struct Point {
        float x, z;
    };

    DrivingBot(engine::Engine& engine, std::string controls = "DrivingUI")
        : engine_(engine), controls_(std::move(controls)) {}
    ~DrivingBot() { letGo(); }

    // Follows the points forwards at up to `cruise` km/h and stops within `reach` metres of the
    // last; false when `limit` seconds of game time pass first or `until` says to stop.
    bool driveThrough(const std::vector<Point>& points, float cruise, float limit,
                      const std::function<bool()>& until = {}, float reach = 2.5f) {
        std::size_t next = 0;
        double end = engine_.time().time() + limit;
        while (engine_.time().time() < end) {
            if (until && until()) {
                letGo();
                return true;
            }
            packages::vehicle::Vehicle* v = packages::vehicle::current();
            if (!v) {
                frame();
                continue;
            }
            engine::Vec3 at = v->transform().position();
            Point target = points[next];
            float dx = target.x - at.x;
            float dz = target.z - at.z;
            float distance = std::sqrt(dx * dx + dz * dz);
            bool last = next + 1 == points.size();
            if (distance < reach) {
                if (last) {
                    stop();
                    return true;
                }
                ++next;
                continue;
            }
            steerToward(*v, dx, dz);
            // Slow down into sharp turns and the last point, as anyone would.
            float wanted = cruise;
            if (last && distance < 12) {
                wanted = std::max(4.0f, cruise * distance / 12);
            }
            float speed = v->speed();
            hold(gas_, "GasBtn", speed < wanted);
            hold(brake_, "BrakeBtn", speed > wanted + 6);
            frame();
        }
        letGo();
        return false;
    }

    // Backs straight up for that many metres (the brake held: it stops, then reverses).
    bool reverse(float metres, float limit) {
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        if (!v) {
            return false;
        }
        engine::Vec3 from = v->transform().position();
        double end = engine_.time().time() + limit;
        hold(left_, "LeftBtn", false);
        hold(right_, "RightBtn", false);
        while (engine_.time().time() < end) {
            engine::Vec3 at = v->transform().position();
            float gone = std::hypot(at.x - from.x, at.z - from.z);
            if (gone >= metres) {
                stop();
                return true;
            }
            hold(brake_, "BrakeBtn", v->speed() < 8);
            frame();
        }
        letGo();
        return false;
    }

    // Brakes to a stand: the brake going forwards, the gas going backwards (either, held on
    // below 1 km/h, would set off the other way).
    void stop() {
        hold(left_, "LeftBtn", false);
        hold(right_, "RightBtn", false);
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        for (int i = 0; v && i < 600 && v->speed() > 1.5f; ++i) {
            bool backwards = v->direction() < 0;
            hold(gas_, "GasBtn", backwards);
            hold(brake_, "BrakeBtn", !backwards);
            frame();
        }
        letGo();
    }

    void letGo() {
        for (auto* p : {&gas_, &brake_, &left_, &right_}) {
            if (*p) {
                engine::ui::driver::release(**p);
                p->reset();
            }
        }
    }

private:
    void frame() { engine_.frame(1.0f / 60.0f); }

    // Left and right by the side the target lies on, with a small dead band around straight.
    void steerToward(packages::vehicle::Vehicle& v, float dx, float dz) {
        engine::Vec3 f = v.transform().forward();
        engine::Vec3 r = v.transform().right();
        float ahead = f.x * dx + f.z * dz;
        float side = r.x * dx + r.z * dz;
        float angle = std::atan2(side, ahead) * 57.2958f;
        hold(right_, "RightBtn", angle > 3);
        hold(left_, "LeftBtn", angle < -3);
    }

    void hold(std::optional<engine::ui::PointerId>& pointer, const char* button, bool down) {
        std::string path = controls_ + "/" + button;
        // A player's thumb finds nothing while the controls are away (a swap, a dialog).
        if (down && !pointer && engine_.find(path)) {
            pointer = engine::ui::driver::press(path);
        } else if (!down && pointer) {
            engine::ui::driver::release(*pointer);
            pointer.reset();
        }
    }

    engine::Engine& engine_;
    std::string controls_;
    std::optional<engine::ui::PointerId> gas_, brake_, left_, right_;
};

} // namespace e2e
