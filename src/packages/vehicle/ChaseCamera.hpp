#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/EnumField.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
class PhysicsWorld;
}

namespace packages::vehicle {

enum class CameraView { Chase, Far, Cab };

// A camera that follows the active object with the player's tag (hooks().playerTag) every frame,
// after the physics step (the one it follows, while it stays active and tagged).
//
// Chase: `distance` behind the target along its heading and `height` above it, looking at the
// point lookHeight above the target. The heading and the height follow smoothly (rotationDamping
// and heightDamping per second of game time); the distance holds exactly. Far: the same with
// distance and height times farFactor. Cab: fixed at cabOffset in the target's own frame, looking
// where it looks. The camera jumps into place when it first finds a target, when the target
// changes and when the view changes.
//
// Static scenery between the target and the camera pulls the camera in front of it (rays from
// the look point back to the camera: one down the middle and four a probeRadius beside it, left,
// right, above and below, so a thin post beside the line stops the camera too); bodies never do.
class ChaseCamera : public engine::Behaviour {
public:
    float distance = 6;
    float height = 2.5f;
    float lookHeight = 1;
    float rotationDamping = 3;
    float heightDamping = 2;
    float farFactor = 2;
    engine::Vec3 cabOffset{0, 1.8f, 0.4f};
    // How far in front of a wall the camera stays.
    float wallMargin = 0.2f;
    // How far beside the middle ray the side rays run: about the camera's own size.
    float probeRadius = 0.3f;
    CameraView view = CameraView::Chase;

    static void reflect(engine::TypeBuilder<ChaseCamera>& t);

    // The camera-change control: chase, far, cab, chase again; with the interface click.
    void changeView();

    engine::GameObject* target() const { return target_.get(); }

protected:
    void lateUpdate() override;

private:
    void follow(engine::GameObject& target, bool snap);
    engine::Vec3 keepOutOfWalls(const engine::Vec3& from, const engine::Vec3& to,
                                const engine::PhysicsWorld* world) const;
    std::optional<float> staticHit(const engine::Vec3& from, const engine::Vec3& direction,
                                   float length) const;

    engine::Ref<engine::GameObject> target_;
    CameraView placedView_ = CameraView::Chase;
    float yaw_ = 0; // degrees about y, 0 looking along +z
    float height_ = 0;
};

} // namespace packages::vehicle

namespace engine {

template <>
struct EnumNames<packages::vehicle::CameraView> {
    static constexpr std::array names{
        std::pair{packages::vehicle::CameraView::Chase, std::string_view("Chase")},
        std::pair{packages::vehicle::CameraView::Far, std::string_view("Far")},
        std::pair{packages::vehicle::CameraView::Cab, std::string_view("Cab")}};
};

} // namespace engine
