#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <vector>

namespace game {

// Clears the "waterFields" patches of the sprayer and the water tank, with or without the whole
// watered surface in their place.
class waterSprayTexChange : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wholeWaterTex;

    void ChangeWaterTex();
    // No whole surface comes in.
    void removeSprayTex();

    static void reflect(engine::TypeBuilder<waterSprayTexChange>& t);

private:
    // The patches found by the last removal and by the last replacement.
    std::vector<engine::Ref<engine::GameObject>> sprayObj;
    std::vector<engine::Ref<engine::GameObject>> waterObj;
};

} // namespace game
