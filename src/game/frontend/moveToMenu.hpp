#pragma once

#include "engine/core/TypeBuilder.hpp"

namespace game {

// The first-run defaults of the launch scene: the screen never sleeps, "Sounds" is normalised
// and the listener follows it, and a player who never had coins gets 5000.
class moveToMenu : public engine::Behaviour {
public:
    void loadMenu();

    static void reflect(engine::TypeBuilder<moveToMenu>& t);

protected:
    void start() override;
};

} // namespace game
