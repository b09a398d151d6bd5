#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// Mutes the game while its object is shown (the quit dialog); when it goes, the sound comes back
// only if the player has it on.
class setSound : public engine::Behaviour {
protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace game
