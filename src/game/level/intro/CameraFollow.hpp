#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace engine {
class Transform;
} // namespace engine

namespace game {

// Keeps a camera at `offset` from a target (in world axes) and looking at it, every frame after
// the target has moved. Without a target it stays where it is.
class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0, 3, -6};

    static void reflect(engine::TypeBuilder<CameraFollow>& t);

protected:
    void lateUpdate() override;
};

} // namespace game
