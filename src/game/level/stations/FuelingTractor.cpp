/*
 * Runs a fuel stop from entering the trigger to the drive back. onTriggerEnter() opens the BuyFuel
 * panel and queues stopTractor(), which freezes the vehicle and pauses play. BuyFuelFtn() takes
 * the price and shows the fueling panel; update() watches the fuel bar and, once it is full, opens
 * comeBackInstPanel, after which gotitToComeBack() releases the vehicle. Without enough coins the
 * player can earn some by video, or the level ends as failed. isTrigStay marks the station's
 * countdown as running, fuelingStart marks it as done.
 */
#include "game/level/stations/FuelingTractor.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Sound.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace game {

namespace {

using Self = FuelingTractor;

constexpr std::string_view owner = "FuelingTractor";

// An unset field counts as hidden without a log entry; update() asks this every frame and would
// otherwise fill the log.
bool isShown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}

void setTimeScale(float scale) {
    engine::Engine::current().time().setTimeScale(scale);
}

} // namespace

void FuelingTractor::reflect(engine::TypeBuilder<FuelingTractor>& t) {
    t.field("fuelTrigImg", &Self::fuelTrigImg)
        .field("fuelingPanel", &Self::fuelingPanel)
        .field("comeBackInstPanel", &Self::comeBackInstPanel)
        .field("levelCompTrigger", &Self::levelCompTrigger)
        .field("forwardArros", &Self::forwardArros)
        .field("reverseArrows", &Self::reverseArrows)
        .field("BuyFuel", &Self::BuyFuel)
        .field("noCashText", &Self::noCashText)
        .field("backnew", &Self::backnew)
        .field("backOld", &Self::backOld)
        .field("fuelBar", &Self::fuelBar)
        .field("trigTime", &Self::trigTime)
        .field("isTrigStay", &Self::isTrigStay)
        .field("coinsText", &Self::coinsText)
        .field("patrolTrig", &Self::patrolTrig)
        .field("NoCashWatchVideo", &Self::NoCashWatchVideo)
        .field("noCashNew", &Self::noCashNew)
        .method("stopTractor", &Self::stopTractor)
        .method("BuyFuelFtn", &Self::BuyFuelFtn)
        .method("WatchToBuyFuel", &Self::WatchToBuyFuel)
        .method("noCashDlg", &Self::noCashDlg)
        .method("makeitFalse", &Self::makeitFalse)
        .method("backnewBtnFtn", &Self::backnewBtnFtn)
        .method("noCash", &Self::noCash)
        .method("CloseNoCash", &Self::CloseNoCash)
        .method("gotitToComeBack", &Self::gotitToComeBack);
}

void FuelingTractor::start() {
    fuelingStart = false;
}

void FuelingTractor::onTriggerEnter(engine::Collider& other) {
    // While the countdown runs, and after it has ended, a further entry is ignored, so the panel
    // is opened once and the hold is queued once.
    if (!other.gameObject().compareTag(tags::player) || isTrigStay || fuelingStart) {
        return;
    }
    isTrigStay = true;
    if (GamePlayUI* hud = partner(GamePlayUI::instance, owner, "GamePlayUI")) {
        setShown(hud->GamePlayGUI, owner, "GamePlayUI.GamePlayGUI", false);
    }
    setShown(BuyFuel, owner, "BuyFuel", true);
    invoke("stopTractor", stopDelay);
}

void FuelingTractor::stopTractor() {
    holdTractor();
    sound::pause();
}

// Kept apart from the pause so that BuyFuelFtn() can hold the tractor while play goes on. The
// trigger stays off afterwards: gotitToComeBack() releases the vehicle but does not switch it on
// again.
void FuelingTractor::holdTractor() {
    packages::vehicle::freezeCurrent();
    if (engine::BoxCollider* trigger = patrolTrig.get()) {
        trigger->setEnabled(false);
    } else {
        reportUnset(owner, "patrolTrig");
    }
}

void FuelingTractor::update() {
    if (isTrigStay) {
        trigTime -= timerRate * engine::Engine::current().time().deltaTime();
        if (trigTime <= 0) {
            isTrigStay = false;
            fuelingStart = true;
            setShown(fuelingPanel, owner, "fuelingPanel", true);
        }
    }
    if (isShown(fuelingPanel) && fuelBar && fuelBar->fillAmount() >= 1) {
        setShown(fuelingPanel, owner, "fuelingPanel", false);
        // Emptied so that a later showing of the panel does not count as full at once.
        fuelBar->setFillAmount(0);
        setShown(comeBackInstPanel, owner, "comeBackInstPanel", true);
    }
    if (isShown(fuelTrigImg)) {
        engine::GameObject* child = fuelTrigImg->child(0);
        if (auto* image = child ? child->getComponent<engine::ui::Image>() : nullptr) {
            // Fills as the time runs down: 0 with the whole stationTime left, 0.5 at half of it, 1
            // when trigTime reaches 0.
            image->setFillAmount(1 - trigTime / stationTime);
        }
    }
    if (engine::ui::Text* text = coinsText.get()) {
        text->text = coins::label();
    }
    if (isShown(BuyFuel) && engine::Engine::current().input().backKeyUp()) {
        engine::Engine::current().scenes().loadScene(scenes::levelSelection);
        ButtonClick::playClick();
    }
}

void FuelingTractor::BuyFuelFtn() {
    // A balance equal to the price is enough. The test has to come before the spending, since
    // coins::add() itself would let the balance drop below zero.
    if (coins::balance() < fuelPrice) {
        setShown(NoCashWatchVideo, owner, "NoCashWatchVideo", true);
        return;
    }
    coins::add(-fuelPrice);
    setShown(BuyFuel, owner, "BuyFuel", false);
    setShown(fuelingPanel, owner, "fuelingPanel", true);
    // Bought before the hold came: the tractor still stands, but play is not paused again under
    // the running fill bar.
    if (isInvoking("stopTractor")) {
        cancelInvoke("stopTractor");
        holdTractor();
    }
    setTimeScale(1);
    sound::restore();
}

void FuelingTractor::WatchToBuyFuel() {
    ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::watchToB));
}

// Only adds the coins and closes the prompt; the player still has to buy the fuel.
void FuelingTractor::watchToB() {
    coins::add(videoReward);
    // The 500 is part of the text and does not follow videoReward.
    engine::log::info("你获得500金币");
    setShown(NoCashWatchVideo, owner, "NoCashWatchVideo", false);
}

void FuelingTractor::noCashDlg() {
    // The wait below runs in scaled time: at the paused scale of 0.000001 one second would last a
    // million real ones, so time has to run until makeitFalse() pauses it again.
    setTimeScale(1);
    // A repeated call restarts the wait instead of leaving two queued.
    cancelInvoke("makeitFalse");
    setShown(noCashText, owner, "noCashText", true);
    invoke("makeitFalse", noCashDlgTime);
}

void FuelingTractor::makeitFalse() {
    setTimeScale(sound::pausedTimeScale);
    setShown(noCashText, owner, "noCashText", false);
    setShown(backnew, owner, "backnew", true);
    setShown(backOld, owner, "backOld", false);
}

// Both ways out without fuel, this one and CloseNoCash(), take down their own notice and the
// BuyFuel panel before failing the level.
void FuelingTractor::backnewBtnFtn() {
    setShown(noCashText, owner, "noCashText", false);
    setShown(BuyFuel, owner, "BuyFuel", false);
    GamePlayUI::endLevel(owner, &GamePlayUI::LevelFailFtn);
}

void FuelingTractor::noCash() {
    setShown(noCashNew, owner, "noCashNew", true);
    invoke("CloseNoCash", noCashTime);
}

void FuelingTractor::CloseNoCash() {
    setShown(noCashNew, owner, "noCashNew", false);
    setShown(BuyFuel, owner, "BuyFuel", false);
    GamePlayUI::endLevel(owner, &GamePlayUI::LevelFailFtn);
}

void FuelingTractor::gotitToComeBack() {
    setShown(comeBackInstPanel, owner, "comeBackInstPanel", false);
    setShown(levelCompTrigger, owner, "levelCompTrigger", true);
    setShown(forwardArros, owner, "forwardArros", false);
    setShown(reverseArrows, owner, "reverseArrows", true);
    packages::vehicle::releaseCurrent();
    if (GamePlayUI* hud = partner(GamePlayUI::instance, owner, "GamePlayUI")) {
        setShown(hud->GamePlayGUI, owner, "GamePlayUI.GamePlayGUI", true);
    }
    sound::restore();
    ButtonClick::playClick();
}

} // namespace game
