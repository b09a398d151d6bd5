/*
 * Counts levelTime down in update and calls runOut when it reaches runOutTime, with once as the
 * latch that keeps this to a single call. In the corn-picking level runOut completes the level;
 * elsewhere it pauses the sound, shows the offer and switches the driving UI off. From the offer,
 * timeReward leads to GrantTimeReward, which refills the clock and sets the latch again, while
 * rewardedVideoClose fails the level.
 */
#include "game/level/levelend/LevelsTimer.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Sound.hpp"
#include "game/services/ZervaSdk.hpp"

#include <string_view>

namespace game {

namespace {

using Self = LevelsTimer;

bool isCornPickingLevel() {
    engine::Engine& e = engine::Engine::current();
    return scenes::isCornPickingLevel(e.scenes().activeSceneName(),
                                      e.settings().getString(keys::crop));
}

constexpr std::string_view owner = "LevelsTimer";

void drivingUI(bool active) {
    callPartner(GameController::instance,
                active ? &GameController::ActivateUI : &GameController::deActivateUI, owner,
                "GameController");
}

} // namespace

void LevelsTimer::reflect(engine::TypeBuilder<LevelsTimer>& t) {
    t.field("levelTime", &Self::levelTime)
        .field("timeText", &Self::timeText)
        .field("once", &Self::once)
        .field("isCornPicked", &Self::isCornPicked)
        .field("rewardedVideoDlg", &Self::rewardedVideoDlg)
        .field("noVideoDlg", &Self::noVideoDlg)
        .method("timeReward", &Self::timeReward)
        .method("GrantTimeReward", &Self::GrantTimeReward)
        .method("rewardedVideoClose", &Self::rewardedVideoClose)
        .method("noVideoDlgFtn", &Self::noVideoDlgFtn)
        .method("makeItFalse", &Self::makeItFalse)
        .method("levelCompCornPick", &Self::levelCompCornPick);
}

void LevelsTimer::start() {
    instance = this;
    once = true;
    isCornPicked = true;
    // Replaces whatever time the scene set, so a levelTime edited there has no effect in the
    // corn-picking level.
    if (isCornPickingLevel()) {
        levelTime = cornPickingTime;
    }
    if (!timeText) {
        engine::log::error("LevelsTimer: timeText names no text; the countdown is not shown.");
    }
}

void LevelsTimer::update() {
    // The frame that crosses the limit still only counts: from 0.51 a 0.02 s frame leaves 0.49 and
    // returns. The next frame sets the time to 0.5 and runs out.
    if (levelTime > runOutTime) {
        levelTime -= engine::Engine::current().time().deltaTime();
        if (engine::ui::Text* text = timeText.get()) {
            text->text = engine::format::countdown(levelTime);
        }
        return;
    }
    levelTime = runOutTime;
    if (once && isCornPicked) {
        runOut();
    }
}

void LevelsTimer::runOut() {
    if (isCornPickingLevel()) {
        levelCompCornPick();
        isCornPicked = false;
    } else {
        sound::pause();
        setShown(rewardedVideoDlg, owner, "rewardedVideoDlg", true);
        drivingUI(false);
    }
    // Cleared on both paths; otherwise update would call runOut again on the next frame, as
    // levelTime stays at the limit.
    once = false;
}

// Only hands the reward over as a callback; the clock does not change until GrantTimeReward runs.
void LevelsTimer::timeReward() {
    ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::GrantTimeReward));
}

// Reverses what runOut did: the offer is hidden, and the driving UI and sound come back. The time
// scale is set to 1 whatever it was before.
void LevelsTimer::GrantTimeReward() {
    setShown(rewardedVideoDlg, owner, "rewardedVideoDlg", false);
    engine::Engine::current().time().setTimeScale(1);
    // Assigned, not added: 0.5 becomes 60, not 60.5. Being above runOutTime, it lets update count
    // again.
    levelTime = rewardTime;
    once = true;
    drivingUI(true);
    sound::restore();
}

// The driving UI that runOut switched off is switched on again before endLevel is called.
void LevelsTimer::rewardedVideoClose() {
    setShown(rewardedVideoDlg, owner, "rewardedVideoDlg", false);
    drivingUI(true);
    GamePlayUI::endLevel(owner, &GamePlayUI::LevelFailFtn);
}

void LevelsTimer::noVideoDlgFtn() {
    setShown(noVideoDlg, owner, "noVideoDlg", true);
    invoke("makeItFalse", noVideoNoticeTime);
}

void LevelsTimer::makeItFalse() {
    setShown(noVideoDlg, owner, "noVideoDlg", false);
}

void LevelsTimer::levelCompCornPick() {
    sound::pause();
    GamePlayUI::endLevel(owner, &GamePlayUI::LevelCompleteFtn);
}

// An empty field counts as not shown and is not reported, so this can be asked at any time.
bool LevelsTimer::offerShown() const {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    return shown(rewardedVideoDlg) || shown(noVideoDlg);
}

} // namespace game
