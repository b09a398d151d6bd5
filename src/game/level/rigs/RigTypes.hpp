#pragma once

namespace game {

// Registers the level-rig behaviours and points the vehicle controller's model hook at
// tractorSelection::witchCar.
void registerRigTypes();

} // namespace game
