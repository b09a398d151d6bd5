#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <vector>

namespace game {

// Swaps the cultivator's many "cultFields" patches for one whole cultivated surface.
class CultTextChange : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wholeCultLand;

    void ChangeTexture();

    static void reflect(engine::TypeBuilder<CultTextChange>& t);

private:
    // The patches the last replacement found.
    std::vector<engine::Ref<engine::GameObject>> CultClone;
};

} // namespace game
