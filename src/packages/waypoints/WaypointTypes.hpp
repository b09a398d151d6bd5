#pragma once

namespace packages {

// Registers the WaypointMover for scene files and wiring (after the engine's modules).
void registerWaypointTypes();

} // namespace packages
