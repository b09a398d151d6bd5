/*
 * Fails the level from a single method bound by name: CloseThis hides its own object, switches the
 * driving UI on and then ends the level through LevelFailFtn.
 */
#include "game/level/levelend/homeButton.hpp"

#include "engine/core/GameObject.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

void homeButton::reflect(engine::TypeBuilder<homeButton>& t) {
    t.method("CloseThis", &homeButton::CloseThis);
}

void homeButton::CloseThis() {
    gameObject().setActive(false);
    callPartner(GameController::instance, &GameController::ActivateUI, "homeButton",
                "GameController");
    GamePlayUI::endLevel("homeButton", &GamePlayUI::LevelFailFtn);
}

} // namespace game
