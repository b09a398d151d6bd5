/*
 * Places a camera behind, far behind or inside a tagged target. lateUpdate settles which object to
 * follow and whether to jump; follow turns that into a position, easing the stored yaw and height;
 * keepOutOfWalls then shortens the line from the look point when staticHit finds scenery on it.
 * The eased values carry over between frames and are seeded anew by a snap outside the cab view.
 */
#include "packages/vehicle/ChaseCamera.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/vehicle/SceneryNear.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <algorithm>
#include <cmath>

namespace packages::vehicle {

using engine::Vec3;

namespace {

// Bodies on the way (the target itself, a towed implement) are looked through, at most this often.
constexpr int maxBodiesPassed = 16;
// Added past each body hit so the next ray does not start on the surface just struck.
constexpr float passStep = 0.05f;

} // namespace

void ChaseCamera::reflect(engine::TypeBuilder<ChaseCamera>& t) {
    t.field("distance", &ChaseCamera::distance)
        .field("height", &ChaseCamera::height)
        .field("lookHeight", &ChaseCamera::lookHeight)
        .field("rotationDamping", &ChaseCamera::rotationDamping)
        .field("heightDamping", &ChaseCamera::heightDamping)
        .field("farFactor", &ChaseCamera::farFactor)
        .field("cabOffset", &ChaseCamera::cabOffset)
        .field("wallMargin", &ChaseCamera::wallMargin)
        .field("probeRadius", &ChaseCamera::probeRadius)
        .field("view", &ChaseCamera::view)
        .method("changeView", &ChaseCamera::changeView);
}

void ChaseCamera::changeView() {
    view = view == CameraView::Chase ? CameraView::Far
           : view == CameraView::Far ? CameraView::Cab
                                     : CameraView::Chase;
    if (hooks().click) {
        hooks().click();
    }
}

void ChaseCamera::lateUpdate() {
    // A level shows one rig with the player's tag at a time, so the one followed stays the
    // target until it is hidden or loses the tag; only then is the scene searched again.
    const std::string& playerTag = hooks().playerTag;
    if (playerTag.empty()) {
        return;
    }
    engine::GameObject* found = target_.get();
    if (!found || !found->activeInHierarchy() || found->tag() != playerTag) {
        found = engine::Engine::current().findWithTag(playerTag);
    }
    if (!found) {
        return;
    }
    // Compared before target_ and placedView_ are overwritten below; the other way round no change
    // would be seen and the camera would not jump.
    bool snap = target_.get() != found || placedView_ != view;
    target_ = found;
    placedView_ = view;
    follow(*found, snap);
}

void ChaseCamera::follow(engine::GameObject& target, bool snap) {
    engine::Transform& self = transform();
    const engine::Transform& t = target.transform();
    if (view == CameraView::Cab) {
        // yaw_ and height_ are not updated here; leaving the cab changes the view, so the next
        // call snaps and seeds them afresh.
        self.setPosition(t.transformPoint(cabOffset));
        self.setRotation(t.rotation());
        return;
    }
    float factor = view == CameraView::Far ? farFactor : 1;
    float dt = engine::Engine::current().time().deltaTime();
    Vec3 at = t.position();
    Vec3 heading = t.forward();
    // A target pointing almost straight up or down has no usable compass heading, so the current
    // yaw is kept.
    float wantedYaw = heading.x * heading.x + heading.z * heading.z > 1e-8f
                          ? glm::degrees(std::atan2(heading.x, heading.z))
                          : yaw_;
    float wantedHeight = at.y + height * factor;
    if (snap) {
        yaw_ = wantedYaw;
        height_ = wantedHeight;
    } else {
        // Takes the shorter way round: from 350 to 10 degrees the difference -340 plus 180 is
        // -160, wrapped to 200, less 180 gives a turn of 20.
        float turn = engine::math::normalizeDegrees(wantedYaw - yaw_ + 180) - 180;
        yaw_ += turn * engine::math::clamp01(rotationDamping * dt);
        height_ = engine::math::lerp(height_, wantedHeight, heightDamping * dt);
    }
    float yaw = glm::radians(yaw_);
    float back = distance * factor;
    Vec3 wanted(at.x - std::sin(yaw) * back, height_, at.z - std::cos(yaw) * back);
    Vec3 look = at + Vec3(0, lookHeight, 0);
    const engine::Rigidbody* body = target.getComponent<engine::Rigidbody>();
    // Without a Rigidbody there is no world to pass, and keepOutOfWalls then skips its early sweep
    // and goes on to the rays.
    self.setPosition(keepOutOfWalls(look, wanted, body ? body->world() : nullptr));
    self.lookAt(look);
}

Vec3 ChaseCamera::keepOutOfWalls(const Vec3& from, const Vec3& to,
                                 const engine::PhysicsWorld* world) const {
    Vec3 way = to - from;
    float length = glm::length(way);
    if (length < 1e-4f) {
        return to;
    }
    Vec3 direction = way / length;
    Vec3 side = glm::cross(direction, Vec3(0, 1, 0));
    // Looking straight up or down makes the cross product vanish, and normalising it would divide
    // by zero; a fixed horizontal axis serves instead.
    side = glm::length(side) > 1e-4f ? glm::normalize(side) : Vec3(1, 0, 0);
    float radius = std::max(probeRadius, 0.0f);
    // Most frames the way back to the camera crosses open ground: one sweep through the target's
    // world shows it, and the rays are cast only where scenery stands near them.
    if (world) {
        if (auto* physics = engine::World::current().system<engine::PhysicsSystem>()) {
            physics->sync();
            if (!sceneryNear(*world, from, to, radius)) {
                return to;
            }
        }
    }
    float nearest = length;
    bool blocked = false;
    // Nothing moves between these rays.
    engine::physics::RaycastBatch rays;
    for (Vec3 offset :
         {Vec3(0), side * radius, -side * radius, Vec3(0, radius, 0), Vec3(0, -radius, 0)}) {
        if (auto wall = staticHit(from + offset, direction, length)) {
            nearest = std::min(nearest, *wall);
            blocked = true;
        }
    }
    // The closest hit counts: with hits at 4 and 3.5 and a margin of 0.2 the camera sits 3.3 from
    // the look point. The floor of 0 keeps it from ending up behind that point.
    return blocked ? from + direction * std::max(nearest - wallMargin, 0.0f) : to;
}

// How far along the ray the first static collider lies, passing through bodies.
std::optional<float> ChaseCamera::staticHit(const Vec3& from, const Vec3& direction,
                                            float length) const {
    float travelled = 0;
    for (int i = 0; i < maxBodiesPassed && travelled < length; ++i) {
        auto hit =
            engine::physics::raycast({from + direction * travelled, direction}, length - travelled);
        if (!hit) {
            return std::nullopt;
        }
        if (!hit->collider->attachedRigidbody()) {
            return travelled + hit->distance;
        }
        // Restarts beyond the body: struck at 1.2, the next ray begins at 1.25, and a wall 2
        // further on is reported at 3.25. The ray is shortened by the same amount, so nothing past
        // the camera counts.
        travelled += hit->distance + passStep;
    }
    // Reached when the bodies use up the length or the allowed passes; the way then counts as
    // open.
    return std::nullopt;
}

} // namespace packages::vehicle
