#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/LandEffect.hpp"

#include <string_view>

namespace game {

// The water tank's effects: the water it lays on the field while it works it, and the water
// pouring into the tank at the water point.
class waterEffect : public LandEffect<waterEffect> {
public:
    static constexpr std::string_view className = "waterEffect";

    // The pour stops this long after tankWaterDeactive (scaled seconds).
    static constexpr float pourStopDelay = 2;

    engine::Ref<engine::GameObject> waterFall;
    engine::Ref<engine::GameObject> waterLand;
    static constexpr Field land{"waterLand", &waterEffect::waterLand};

    void landWaterActive();
    void landWaterDeactive();
    void tankWaterDeactive();
    void justDelay();

    static void reflect(engine::TypeBuilder<waterEffect>& t);
};

} // namespace game
