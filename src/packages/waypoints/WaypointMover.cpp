/*
 * Moves an object by adding to a distance each frame and looking up the place at that distance on
 * a prepared path. startMoving() copies the point positions into path_ and resets the distance,
 * update() advances it and wraps or ends the walk, and place() sets position and heading. Changes
 * to the points, loop or smooth therefore count only from the next startMoving(), while speed is
 * read every frame.
 */
#include "packages/waypoints/WaypointMover.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"

#include <cmath>

namespace packages::waypoints {

using engine::Vec3;

void WaypointMover::reflect(engine::TypeBuilder<WaypointMover>& t) {
    t.field("points", &WaypointMover::points)
        .field("path", &WaypointMover::path)
        .field("speed", &WaypointMover::speed)
        .field("loop", &WaypointMover::loop)
        .field("smooth", &WaypointMover::smooth)
        .field("moveToPath", &WaypointMover::moveToPath)
        .field("startOnAwake", &WaypointMover::startOnAwake)
        .field("animator", &WaypointMover::animator)
        .field("haltState", &WaypointMover::haltState)
        .field("walkState", &WaypointMover::walkState)
        .field("crossFadeSeconds", &WaypointMover::crossFadeSeconds)
        .method("startMoving", &WaypointMover::startMoving)
        .method("setSpeed", &WaypointMover::setSpeed);
}

void WaypointMover::awake() {
    if (!animator) {
        animator = gameObject().getComponentInChildren<engine::Animator>(true);
    }
    if (startOnAwake) {
        startMoving();
    }
}

std::vector<Vec3> WaypointMover::pointPositions() const {
    std::vector<Vec3> out;
    // A list with entries wins over `path` even if all of them are unset.
    if (!points.empty()) {
        for (const auto& p : points) {
            if (p) {
                out.push_back(p->position());
            }
        }
    } else if (path) {
        for (engine::GameObject* child : path->children()) {
            out.push_back(child->transform().position());
        }
    }
    return out;
}

void WaypointMover::startMoving() {
    std::vector<Vec3> at = pointPositions();
    if (at.empty()) {
        engine::log::warning("The waypoint mover on " + gameObject().name() +
                             " has no points to walk to; it stays where it is.");
        // Also ends a walk already under way when a restart finds no points.
        moving_ = false;
        return;
    }
    // The starting position becomes a real point of the path, so a looped walk comes back through
    // it each round.
    if (moveToPath) {
        at.insert(at.begin(), transform().position());
    }
    path_ = WaypointPath(std::move(at), loop, smooth);
    travelled_ = 0;
    moving_ = true;
    finished_ = false;
    place();
}

void WaypointMover::setSpeed(float value) {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(value >= 0)) {
        engine::log::warning("The waypoint mover on " + gameObject().name() +
                             " was given a speed below 0 or undefined; it halts instead.");
        value = 0;
    }
    speed = value;
    engine::Animator* figure = animator.get();
    // Halting leaves moving_ set, so a later speed above 0 carries on from the same distance.
    const std::string& state = value == 0 ? haltState : walkState;
    if (figure && !state.empty()) {
        figure->crossFade(state, crossFadeSeconds);
    }
}

void WaypointMover::update() {
    if (!moving_) {
        return;
    }
    // `speed` is a public field and can be set without going through setSpeed(), so it is checked
    // again here.
    float pace = speed >= 0 ? speed : 0;
    travelled_ += pace * engine::Engine::current().time().deltaTime();
    float length = path_.length();
    if (path_.looped()) {
        // On a loop of length 10, a distance of 10.3 becomes 0.3. A length of 0 would make fmod
        // return NaN.
        travelled_ = length > 0 ? std::fmod(travelled_, length) : 0;
    } else if (travelled_ >= length) {
        travelled_ = length;
        moving_ = false;
        finished_ = true;
    }
    place();
}

void WaypointMover::place() {
    WaypointPath::Place p = path_.at(travelled_);
    engine::Transform& t = transform();
    t.setPosition(p.position);
    Vec3 flat(p.direction.x, 0, p.direction.z);
    // On a vertical stretch or a path without length there is no heading, so the object keeps the
    // rotation it had.
    if (glm::length(flat) > 1e-6f) {
        t.setRotation(engine::math::lookRotation(flat));
    }
}

} // namespace packages::waypoints
