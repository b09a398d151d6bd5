#include "game/level/intro/CameraFollow.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void CameraFollow::reflect(engine::TypeBuilder<CameraFollow>& t) {
    t.field("target", &CameraFollow::target).field("offset", &CameraFollow::offset);
}

void CameraFollow::lateUpdate() {
    if (!target) {
        return;
    }
    engine::Vec3 aim = target->position();
    engine::Transform& self = transform();
    self.setPosition(aim + offset);
    // A zero offset would leave no direction to look along.
    if (offset != engine::Vec3(0)) {
        self.setRotation(engine::math::lookRotation(aim - self.position()));
    }
}

} // namespace game
