#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "game/level/fieldwork/LandEffect.hpp"

#include <string_view>

namespace game {

// The seed drill's land effect, switched by the field while the drill works it.
class seedEffect : public LandEffect<seedEffect> {
public:
    static constexpr std::string_view className = "seedEffect";

    engine::Ref<engine::GameObject> seedLand;
    static constexpr Field land{"seedLand", &seedEffect::seedLand};

    void landSeedActive();
    void landSeedDeactive();

    static void reflect(engine::TypeBuilder<seedEffect>& t);
};

} // namespace game
