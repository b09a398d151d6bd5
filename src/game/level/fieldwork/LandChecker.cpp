/*
 * Turns trigger contact into field progress and then into the closing dialogs. onTriggerStay looks
 * the collider's tag up in a table, and work() follows the row it finds: it raises cultLand, lays
 * patches and switches a land effect, or goes straight to completion. complete() freezes the
 * vehicle and schedules the row's panel method by name, and comeBackGotItBtnFtn releases the
 * vehicle again. The static goBackToGarage is shared by all fields, so one completion blocks the
 * others until a start() clears it.
 */
#include "game/level/fieldwork/LandChecker.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/fieldwork/instCFields.hpp"
#include "game/level/fieldwork/seedEffect.hpp"
#include "game/level/fieldwork/sprayEffect.hpp"
#include "game/level/fieldwork/waterEffect.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "game/level/rigs/GameController.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace game {

namespace {

using Self = LandChecker;

enum class Work { Add, CopyHarvest, Load };
enum class Effect { None, Spray, Seed, Water };

constexpr std::string_view owner = "LandChecker";

// With no current vehicle the speed is 0, which is below workingSpeed, so work() stops before it
// counts anything or patchStep divides by the speed.
float currentSpeed() {
    const packages::vehicle::Vehicle* vehicle = packages::vehicle::current();
    return vehicle ? vehicle->speed() : 0;
}

// Switches only an effect that is there and not yet as asked.
template <class E>
void switchEffect(void (E::*on)(), void (E::*off)(), bool shown) {
    E* e = E::instance.get();
    if (!e) {
        return;
    }
    // An unset effect object was already reported by LandEffect::start, so it is passed over
    // silently here; this runs on each counted physics step and would otherwise flood the log.
    const engine::GameObject* target = e->landObject();
    if (target && target->activeSelf() != shown) {
        (e->*(shown ? on : off))();
    }
}

// The three effect classes name their on and off methods differently, so each case passes its own
// pair and the template deduces the class from them.
void setEffect(Effect effect, bool shown) {
    switch (effect) {
    case Effect::None:
        break;
    case Effect::Spray:
        switchEffect(&sprayEffect::landSprayActive, &sprayEffect::landSprayDeactive, shown);
        break;
    case Effect::Seed:
        switchEffect(&seedEffect::landSeedActive, &seedEffect::landSeedDeactive, shown);
        break;
    case Effect::Water:
        switchEffect(&waterEffect::landWaterActive, &waterEffect::landWaterDeactive, shown);
        break;
    }
}

} // namespace

// The tag is compared with the collider's tag, and completion is handed to invoke as a method
// name, so it has to match a name registered in reflect().
struct LandChecker::Row {
    std::string_view tag;
    Work work;
    bool needsLoweredCultivator;
    // Percent added per counted step: 0.025 needs about 4000 steps to reach 100, and 0.01 about
    // 10000. Load and CopyHarvest rows do not read it.
    float increment;
    // Seconds times km/h between patches, so they lie about patchDelay / 3.6 m apart whatever
    // the speed; 0 lays none.
    float patchDelay;
    Effect effect;
    std::string_view completion;
};

// At 10 km/h a patchDelay of 30 gives a patch every 3 s, about 8.3 m apart, while the cultivator's
// 0.5 gives one every 0.05 s, about 0.14 m apart.
const LandChecker::Row LandChecker::rows[7] = {
    {tags::landCultivate, Work::Add, true, 0.025f, 0.5f, Effect::None, "instPanel"},
    {tags::landSprayer, Work::Add, false, 0.01f, 30, Effect::Spray, "instPanel"},
    {tags::landSeedDrill, Work::Add, false, 0.025f, 0, Effect::Seed, "instPanel"},
    {tags::landTrolly, Work::Load, false, 0, 0, Effect::None, "instPanel"},
    {tags::landWatering, Work::Add, false, 0.01f, 30, Effect::Water, "instPanel"},
    {tags::harvester, Work::CopyHarvest, false, 0, 0, Effect::None, "instPanel"},
    {tags::landCart, Work::Load, false, 0, 0, Effect::None, "activeBuyDlg"},
};

// "cultivateDelay", "instPanel", "activeBuyDlg" and "CloseNoCash" are also passed to invoke as
// strings, two of them through the row table, so a rename has to be made in both places.
void LandChecker::reflect(engine::TypeBuilder<LandChecker>& t) {
    t.field("ShowCult", &Self::ShowCult)
        .field("comeBackInstPanel", &Self::comeBackInstPanel)
        .field("DetachTrig", &Self::DetachTrig)
        .field("LandTrig", &Self::LandTrig)
        .field("BuyFuel", &Self::BuyFuel)
        .field("coinsText", &Self::coinsText)
        .field("ProgressImg", &Self::ProgressImg)
        .field("NoCashWatchVideo", &Self::NoCashWatchVideo)
        .field("noCashNew", &Self::noCashNew)
        .method("comeBackGotItBtnFtn", &Self::comeBackGotItBtnFtn)
        .method("cultivateDelay", &Self::cultivateDelay)
        .method("instPanel", &Self::instPanel)
        .method("activeBuyDlg", &Self::activeBuyDlg)
        .method("purSeedFtn", &Self::purSeedFtn)
        .method("WatchToPurSeed", &Self::WatchToPurSeed)
        .method("noCash", &Self::noCash)
        .method("CloseNoCash", &Self::CloseNoCash);
}

void LandChecker::start() {
    setShown(ProgressImg, owner, "ProgressImg", false);
    cultLand = 0;
    // Static, so it survives a scene change; without this reset a field finished in an earlier
    // scene would make complete() return at once here.
    goBackToGarage = false;
    iscultivating = true;
    if (!ShowCult) {
        reportUnset(owner, "ShowCult", "the field shows no progress");
    }
    auto& engine = engine::Engine::current();
    // The corn-picking level shows its progress from the start.
    if (scenes::isCornPickingLevel(engine.scenes().activeSceneName(),
                                   engine.settings().getString(keys::crop))) {
        setShown(ShowCult, owner, "ShowCult", true);
    }
}

void LandChecker::update() {
    if (engine::ui::Text* text = coinsText.get()) {
        text->text = coins::label();
    }
    // Both were reported at start when missing.
    if (ProgressImg) {
        // Copied every frame, so code that switches ShowCult need not touch the image. An unset
        // ShowCult counts as hidden.
        ProgressImg->setActive(ShowCult && ShowCult->activeSelf());
    }
}

// Colliders whose tag is not in the table have no effect.
void LandChecker::onTriggerStay(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    const Row* row =
        std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.tag == tag; });
    if (row != std::end(rows)) {
        work(*row);
    }
}

// Load rows return before the speed check, so a trolley or cart completes even while standing
// still.
void LandChecker::work(const Row& row) {
    if (row.work == Work::Load) {
        // Set before completion because instPanel, which runs later, shows the bags through this
        // reference. On repeated steps it is set again to the same object, and complete() returns
        // early.
        tempBags = ShowCult;
        complete(row.completion);
        return;
    }
    // The progress object appears on first contact, before the speed check, so it shows even for a
    // rig that is not yet working.
    if (ShowCult && !ShowCult->activeSelf()) {
        ShowCult->setActive(true);
    }
    float speed = currentSpeed();
    // The negated comparison also turns away a NaN speed. The lowered check applies just to rows
    // that ask for it.
    if (!(speed > workingSpeed) || (row.needsLoweredCultivator && !CultvtrMove::isCultvtDown)) {
        return;
    }
    // The step that lifts the progress to 100 still runs this branch and shows the value;
    // completion waits for the next counted step.
    if (cultLand < fullProgress) {
        if (row.patchDelay > 0) {
            patchStep(row.patchDelay, speed);
        }
        if (row.work == Work::CopyHarvest) {
            // Copied, not added: the number of cut patches is itself the percentage, so 40 patches
            // give a progress of 40 however many steps pass.
            cultLand = static_cast<float>(harvestCount.get());
        } else {
            cultLand += row.increment;
        }
        showProgress();
        setEffect(row.effect, true);
    } else {
        complete(row.completion);
        // Runs on each later step as well, even after complete() has begun to return early;
        // switchEffect does nothing once the effect is off.
        setEffect(row.effect, false);
    }
}

// iscultivating is the gate: true means a patch may be laid now. Laying one closes it, and
// cultivateDelay opens it again when the wait is over.
void LandChecker::patchStep(float delay, float speed) {
    if (!iscultivating) {
        return;
    }
    // Still throttled below, so a missing spawner is said once per patch.
    callPartner(instCFields::instance, &instCFields::intsCFieldsFTn, owner,
                "instCFields to lay the worked ground");
    // work() has already required a speed above 2, so the divisor cannot be zero and the wait
    // stays below 15 s for a delay of 30. The speed is read once per patch, so a later change
    // affects the next wait.
    invoke("cultivateDelay", delay / speed);
    iscultivating = false;
}

void LandChecker::showProgress() {
    engine::ui::Text* text = ShowCult ? ShowCult->getComponent<engine::ui::Text>() : nullptr;
    if (text) {
        text->text = engine::format::percent(cultLand);
    } else if (!progressTextReported_) {
        // Latched because this runs on each counted step; the missing text is reported once per
        // field object.
        progressTextReported_ = true;
        reportMissing(owner, "Text on ShowCult", "the progress is not shown");
    }
}

// Steps keep arriving while the rig stands in the field, so the latch set at the end keeps the
// fade, the freeze and the scheduled panel from being repeated.
void LandChecker::complete(std::string_view method) {
    if (goBackToGarage) {
        return;
    }
    callPartner(fadeInOut::instance, &fadeInOut::FadeOut, owner, "fadeInOut");
    callPartner(GameController::instance, &GameController::deActivateUI, owner, "GameController");
    invoke(method, panelDelay);
    packages::vehicle::freezeCurrent();
    goBackToGarage = true;
}

void LandChecker::cultivateDelay() {
    iscultivating = true;
}

// Reached in two ways: scheduled by complete(), or called directly by purSeedFtn after a purchase.
// In the second case activeBuyDlg has already made the fade-in and UI calls, and they are made
// again.
void LandChecker::instPanel() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    setShown(comeBackInstPanel, owner, "comeBackInstPanel", true);
    callPartner(GameController::instance, &GameController::ActivateUI, owner, "GameController");
    // Set only by Load rows, so for working rigs it is empty and nothing more is shown.
    if (tempBags) {
        tempBags->setActive(true);
    }
}

// Ends what complete() began: the land trigger gives way to the detach trigger, and the vehicle
// frozen there is released.
void LandChecker::comeBackGotItBtnFtn() {
    setShown(comeBackInstPanel, owner, "comeBackInstPanel", false);
    setShown(DetachTrig, owner, "DetachTrig", true);
    setShown(LandTrig, owner, "LandTrig", false);
    packages::vehicle::releaseCurrent();
    ButtonClick::playClick();
}

// The vehicle is not released here. That happens in comeBackGotItBtnFtn, once a purchase has led
// on to the come-back panel.
void LandChecker::activeBuyDlg() {
    callPartner(fadeInOut::instance, &fadeInOut::FadeIn, owner, "fadeInOut");
    setShown(BuyFuel, owner, "BuyFuel", true);
    callPartner(GameController::instance, &GameController::ActivateUI, owner, "GameController");
}

// A balance of exactly 5000 is enough; 4999 brings up the video offer and leaves the dialog open
// with no coins taken.
void LandChecker::purSeedFtn() {
    if (coins::balance() < seedPrice) {
        setShown(NoCashWatchVideo, owner, "NoCashWatchVideo", true);
        return;
    }
    coins::add(-seedPrice);
    setShown(BuyFuel, owner, "BuyFuel", false);
    instPanel();
}

// Adds no coins itself; watchto is handed over as the reward action and does that when it is run.
void LandChecker::WatchToPurSeed() {
    ZervaSdk::ShowVideoAd(rewardAction(*this, &LandChecker::watchto));
}

// Held to the range of the stored integer, so a huge balance cannot wrap round to a debt.
void LandChecker::watchto() {
    // The reward is a tenth of the seed price, so one video is enough only from a balance of 4500
    // upwards. The seeds are not bought here; purSeedFtn has to be called again.
    coins::add(videoReward);
    // The message spells out the amount, so it has to change together with videoReward.
    engine::log::info("你获得500金币");
    setShown(NoCashWatchVideo, owner, "NoCashWatchVideo", false);
}

void LandChecker::noCash() {
    setShown(noCashNew, owner, "noCashNew", true);
    invoke("CloseNoCash", noCashDelay);
}

// Does more than close the notice: it also hides the buy dialog and fails the level.
void LandChecker::CloseNoCash() {
    setShown(noCashNew, owner, "noCashNew", false);
    setShown(BuyFuel, owner, "BuyFuel", false);
    callPartner(GamePlayUI::instance, &GamePlayUI::LevelFailFtn, owner,
                "GamePlayUI to fail the level");
}

} // namespace game
