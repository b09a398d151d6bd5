#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "packages/waypoints/WaypointPath.hpp"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace packages::waypoints {

// Walks its object along a path of scene points at `speed` units per second of game time,
// facing the way it goes (turned about the vertical only). The points are `points`, or else the
// children of `path` in their order; their positions are taken when the walk starts. The figure
// is put on the first point, or with moveToPath walks there first from where it stands. A
// looped path goes round for ever; an open one ends at its last point.
//
// setSpeed changes the pace from where the figure is: the rest of the way takes the new speed.
// Speed 0 halts the figure and cross-fades its animator (the one given, else the first on the
// object or below it) to haltState; any other speed walks on and cross-fades to walkState, both
// over crossFadeSeconds. A negative or undefined speed counts as 0 (with a warning).
class WaypointMover : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::GameObject> path;
    float speed = 1;
    bool loop = false;
    bool smooth = false;
    bool moveToPath = false;
    // Starts the walk as soon as the object wakes.
    bool startOnAwake = false;
    engine::Ref<engine::Animator> animator;
    std::string haltState = "pickCrop";
    std::string walkState = "walkingm";
    float crossFadeSeconds = 0.1f;

    static void reflect(engine::TypeBuilder<WaypointMover>& t);

    // Starts the walk from the beginning of the path (again, if it was walking).
    void startMoving();
    void setSpeed(float value);

    bool moving() const { return moving_; }
    // The walk reached the end of an open path.
    bool finished() const { return finished_; }
    // How far along the path the figure is.
    float travelled() const { return travelled_; }
    const WaypointPath& currentPath() const { return path_; }

protected:
    void awake() override;
    void update() override;

private:
    std::vector<engine::Vec3> pointPositions() const;
    void place();

    WaypointPath path_;
    float travelled_ = 0;
    bool moving_ = false;
    bool finished_ = false;
};

} // namespace packages::waypoints
