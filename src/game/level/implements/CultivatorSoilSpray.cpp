/*
 * Decides afresh each frame and calls play or stop every time, not just on a change, so it keeps
 * no state.
 */
#include "game/level/implements/CultivatorSoilSpray.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "packages/vehicle/GroundSurface.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace game {

void CultivatorSoilSpray::reflect(engine::TypeBuilder<CultivatorSoilSpray>&) {}

void CultivatorSoilSpray::update() {
    auto* spray = getComponent<engine::ParticleEmitter>();
    if (!spray) {
        return;
    }
    const packages::vehicle::Vehicle* vehicle = packages::vehicle::current();
    // The order matters: the null test guards the speed read, and the ground is looked up only
    // once the other conditions hold.
    bool working =
        CultvtrMove::isCultvtDown && vehicle && vehicle->speed() > workingKmh &&
        packages::vehicle::surfaceAt(transform().position()) == packages::vehicle::Surface::Soil;
    if (working) {
        spray->play();
    } else {
        spray->stop();
    }
}

} // namespace game
