#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On the cultivator's soil spray, a particle emitter under its tines: it plays while the
// cultivator is lowered (CultvtrMove::isCultvtDown) and the current vehicle moves faster than
// workingKmh over field soil, as the field counts the work, and stops otherwise, so a raised
// cultivator or one dragged along the road throws nothing.
class CultivatorSoilSpray : public engine::Behaviour {
public:
    static constexpr float workingKmh = 2;

    static void reflect(engine::TypeBuilder<CultivatorSoilSpray>& t);

protected:
    void update() override;
};

} // namespace game
