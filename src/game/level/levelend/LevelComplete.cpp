/*
 * Turns a vehicle's entry into one of two delayed ends: callComplete, which passes the level to
 * GamePlayUI as won, or hopToLoadWheat, which fades out, hides the HUD and then loads the next
 * scene. The waiting call doubles as the guard against a second entry, so both ends have to go
 * through invoke under the names that onTriggerEnter checks.
 */
#include "game/level/levelend/LevelComplete.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"

namespace game {

using Self = LevelComplete;

void LevelComplete::reflect(engine::TypeBuilder<LevelComplete>& t) {
    t.field("allCropPicked", &Self::allCropPicked)
        .method("callComplete", &Self::callComplete)
        .method("LoadNextLevel", &Self::LoadNextLevel)
        .method("LoadharvesterLevel", &Self::LoadharvesterLevel);
}

// The flag is only ever raised here. With another value stored, or none, allCropPicked keeps what
// the scene gave it.
void LevelComplete::start() {
    if (engine::Engine::current().settings().getString(keys::secondLoadTex) == values::no) {
        allCropPicked = true;
    }
}

void LevelComplete::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entered = other.gameObject();
    if (!entered.compareTag(tags::gameController) && !entered.compareTag(tags::player)) {
        return;
    }
    // A rig meets the trigger with several tagged colliders at once; one finish is enough, or
    // the reward would be paid once per collider.
    if (isInvoking("callComplete") || isInvoking("LoadNextLevel")) {
        return;
    }
    // Outside the harvester scene allCropPicked plays no part. Inside it, false leads to the hop
    // and true to the normal finish.
    if (!scenes::isHarvesterScene(engine::Engine::current().scenes().activeSceneName()) ||
        allCropPicked) {
        invoke("callComplete", completeDelay);
    } else {
        hopToLoadWheat();
    }
}

void LevelComplete::hopToLoadWheat() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, "LevelComplete", "fadeInOut in the level",
                "the hop is not faded");
    GamePlayUI* ui = GamePlayUI::instance.get();
    // A missing GamePlayUI and an empty GamePlayGUI take the same branch; neither stops the hop.
    if (engine::GameObject* gui = ui ? ui->GamePlayGUI.get() : nullptr) {
        gui->setActive(false);
    } else {
        engine::log::error("LevelComplete: no GamePlayUI with a GamePlayGUI in the level; the "
                           "HUD stays up.");
    }
    invoke("LoadNextLevel", hopDelay);
    // The count is static and would outlive the scene change, so it is set to zero by hand.
    LandChecker::harvestCount = 0;
}

void LevelComplete::callComplete() {
    GamePlayUI::endLevel("LevelComplete", &GamePlayUI::LevelCompleteFtn);
}

void LevelComplete::LoadNextLevel() {
    engine::Engine::current().scenes().loadScene(scenes::level8LoadWheat);
}

void LevelComplete::LoadharvesterLevel() {
    engine::Engine::current().scenes().loadScene(scenes::level8Harvester);
}

} // namespace game
