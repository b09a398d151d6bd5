/*
 * Runs a station as a small state machine driven by the trigger callbacks and update. Contact with
 * the player starts a countdown, update runs it down and then shows the fuelling panel, and a full
 * bar closes that panel and ends the level. isTrigStay marks a running countdown, while
 * fuelingStart marks a finished one and bars another until start clears it.
 */
#include "game/level/stations/FuelingTractor1.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Tags.hpp"

namespace game {

namespace {

using Self = FuelingTractor1;

constexpr std::string_view owner = "FuelingTractor1";

} // namespace

void FuelingTractor1::reflect(engine::TypeBuilder<FuelingTractor1>& t) {
    t.field("fuelTrigImg", &Self::fuelTrigImg)
        .field("fuelingPanel", &Self::fuelingPanel)
        .field("fuelBar", &Self::fuelBar)
        .field("trigTime", &Self::trigTime)
        .field("isTrigStay", &Self::isTrigStay);
}

void FuelingTractor1::start() {
    fuelingStart = false;
    trigTime = waitTime;
    isTrigStay = false;
}

void FuelingTractor1::onTriggerStay(engine::Collider& other) {
    // The stay callback repeats while the player remains inside, so isTrigStay lets only the first
    // one start the wait. fuelingStart keeps a player who is still inside after the wait from
    // starting another.
    if (other.gameObject().compareTag(tags::player) && !isTrigStay && !fuelingStart) {
        isTrigStay = true;
        setShown(fuelTrigImg, owner, "fuelTrigImg", true);
    }
}

void FuelingTractor1::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::player) && isTrigStay) {
        isTrigStay = false;
        trigTime = waitTime;
        setShown(fuelTrigImg, owner, "fuelTrigImg", false);
    }
}

void FuelingTractor1::update() {
    if (isTrigStay) {
        trigTime -= engine::Engine::current().time().deltaTime();
        if (trigTime <= 0) {
            isTrigStay = false;
            fuelingStart = true;
            setShown(fuelTrigImg, owner, "fuelTrigImg", false);
            setShown(fuelingPanel, owner, "fuelingPanel", true);
        }
    }
    // Setting the bar back to 0 in the same pass makes this test fail on the next update, so one
    // full bar asks for the level end once.
    if (fuelBar && fuelBar->fillAmount() >= 1) {
        setShown(fuelingPanel, owner, "fuelingPanel", false);
        fuelBar->setFillAmount(0);
        GamePlayUI::endLevel(owner, &GamePlayUI::LevelCompleteFtn);
    }
    if (fuelTrigImg && fuelTrigImg->activeSelf()) {
        if (auto* image = fuelTrigImg->getComponent<engine::ui::Image>()) {
            // The image drains as the wait runs: with 2.5 s left it shows 2.5 / 10 = 0.25.
            image->setFillAmount(trigTime / waitTime);
        }
    }
}

} // namespace game
