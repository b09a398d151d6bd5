#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// A dialog's close button that gives the level up: the dialog goes, the driving UI comes back
// under the fail panel.
class homeButton : public engine::Behaviour {
public:
    void CloseThis();

    static void reflect(engine::TypeBuilder<homeButton>& t);
};

} // namespace game
