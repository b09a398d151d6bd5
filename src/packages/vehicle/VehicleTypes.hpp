#pragma once

namespace packages {

// Registers the vehicle controller's components for scene files and wiring: Vehicle,
// DrivingControls, SteeringWheel, ChaseCamera and Dashboard. Register the engine's modules and
// the physics types first.
void registerVehicleTypes();

} // namespace packages
