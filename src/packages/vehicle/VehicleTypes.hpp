#pragma once

namespace packages {

// Registers the vehicle controller's components for scene files and wiring: Vehicle,
// DrivingControls, SteeringWheel, ChaseCamera, Dashboard, VehicleEffects, VehicleParticles and
// GroundSurface.
// Register the engine's modules and the physics types first.
void registerVehicleTypes();

} // namespace packages
