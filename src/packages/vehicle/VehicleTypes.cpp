/*
 * Enters the vehicle components in the engine's type registry, pairing each class and its base
 * with a string name. The strings are what scene files refer to, so changing one cuts off the
 * files that use it, whereas renaming only the C++ class does not.
 */
#include "packages/vehicle/VehicleTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "packages/vehicle/ChaseCamera.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/DrivingControls.hpp"
#include "packages/vehicle/GroundSurface.hpp"
#include "packages/vehicle/Vehicle.hpp"
#include "packages/vehicle/VehicleEffects.hpp"
#include "packages/vehicle/VehicleLights.hpp"
#include "packages/vehicle/VehicleParticles.hpp"

namespace packages {

void registerVehicleTypes() {
    using namespace vehicle;
    engine::registerType<Vehicle, engine::Behaviour>("Vehicle");
    engine::registerType<VehicleEffects, engine::Behaviour>("VehicleEffects");
    engine::registerType<VehicleLights, engine::Behaviour>("VehicleLights");
    engine::registerType<HeadlightSwitch, engine::Behaviour>("HeadlightSwitch");
    engine::registerType<DrivingControls, engine::Behaviour>("DrivingControls");
    engine::registerType<SteeringWheel, engine::Behaviour>("SteeringWheel");
    engine::registerType<ChaseCamera, engine::Behaviour>("ChaseCamera");
    engine::registerType<Dashboard, engine::Behaviour>("Dashboard");
    engine::registerType<VehicleParticles, engine::Behaviour>("VehicleParticles");
    // The one entry here based on Component; the others are Behaviours.
    engine::registerType<GroundSurface, engine::Component>("GroundSurface");
}

} // namespace packages
