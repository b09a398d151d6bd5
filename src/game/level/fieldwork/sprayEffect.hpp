#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/LandEffect.hpp"

#include <string_view>

namespace game {

// The sprayer's land effect, switched by the field while the sprayer works it.
class sprayEffect : public LandEffect<sprayEffect> {
public:
    static constexpr std::string_view className = "sprayEffect";

    engine::Ref<engine::GameObject> sprayLand;
    static constexpr Field land{"sprayLand", &sprayEffect::sprayLand};

    void landSprayActive();
    void landSprayDeactive();

    static void reflect(engine::TypeBuilder<sprayEffect>& t);
};

} // namespace game
