/*
 * Puts WaypointMover into the type registry as a Behaviour, under its own class name.
 */
#include "packages/waypoints/WaypointTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "packages/waypoints/WaypointMover.hpp"

namespace packages {

void registerWaypointTypes() {
    engine::registerType<waypoints::WaypointMover, engine::Behaviour>("WaypointMover");
}

} // namespace packages
