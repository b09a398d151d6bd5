/*
 * Closes the dialog, brings the driving UI back through GameController and then has GamePlayUI
 * fail the level. Each partner is checked on its own, so a missing controller is logged and the
 * level still ends.
 */
#include "game/level/play/homeButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/play/GamePlayUI.hpp"
#include "game/level/rigs/GameController.hpp"

namespace game {

void homeButton::reflect(engine::TypeBuilder<homeButton>& t) {
    t.method("CloseThis", &homeButton::CloseThis);
}

void homeButton::CloseThis() {
    // Hides the object that carries this component.
    gameObject().setActive(false);
    if (GameController* controller = GameController::instance.get()) {
        controller->ActivateUI();
    } else {
        engine::log::error("homeButton: no GameController in the level; the driving UI stays "
                           "as it is.");
    }
    if (GamePlayUI* ui = GamePlayUI::instance.get()) {
        ui->LevelFailFtn();
    } else {
        engine::log::error("homeButton: no GamePlayUI in the level; the level cannot end.");
    }
}

} // namespace game
