/*
 * Turns the stored hire count into working pickers and a shorter countdown. Half a second after
 * start, justDelay replays the earlier hires; from then on purchases and rewarded videos both go
 * through onRewardedVideoSuccess, which raises the count, starts the next picker and cuts the
 * time. The countdown itself belongs to LevelsTimer: scaleTime changes it there and keeps the
 * result as the base from which update works out the percentage.
 */
#include "game/level/pickers/PickerManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "game/level/pickers/farmerPickSetter.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/services/ZervaSdk.hpp"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace game {

namespace {

using Self = PickerManager;

constexpr std::string_view owner = "PickerManager";
constexpr std::string_view corn = "Corn";
constexpr float hireFactor = 0.5f;

int storedPickers() {
    return engine::Engine::current().settings().getInt(keys::pickerNum);
}

} // namespace

void PickerManager::reflect(engine::TypeBuilder<PickerManager>& t) {
    t.field("picker1", &Self::picker1)
        .field("picker2", &Self::picker2)
        .field("picker3", &Self::picker3)
        .field("picker4", &Self::picker4)
        .field("pickerDlg", &Self::pickerDlg)
        .field("myText", &Self::myText)
        .field("noVideoDlg", &Self::noVideoDlg)
        .field("noCashDlg", &Self::noCashDlg)
        .field("watchvideoText", &Self::watchvideoText)
        .field("watchvideoImg", &Self::watchvideoImg)
        .method("justDelay", &Self::justDelay)
        .method("purchasePicker", &Self::purchasePicker)
        .method("watchVideo", &Self::watchVideo)
        .method("onRewardedVideoSuccess", &Self::onRewardedVideoSuccess)
        .method("startPicker1", &Self::startPicker1)
        .method("startPicker2", &Self::startPicker2)
        .method("startPicker3", &Self::startPicker3)
        .method("startPicker4", &Self::startPicker4);
}

void PickerManager::start() {
    instance = this;
    invoke("justDelay", startDelay);
}

void PickerManager::update() {
    if (engine::Engine::current().settings().getString(keys::crop) != corn) {
        return;
    }
    LevelsTimer* timer = LevelsTimer::instance.get();
    if (!myText || !timer) {
        // Reported by the steps that need them, not every frame.
        return;
    }
    myText->text = progressText(timer->levelTime, tempLevelTime);
}

std::string PickerManager::progressText(float levelTime, float base) {
    // The base stays 0 until scaleTime first finds a timer, and dividing by it would give no
    // usable number.
    if (base == 0) {
        return "00%";
    }
    // With a base of 60 and 45 left this is 100 - 75 = 25, shown as "25%"; with 57 left it is 5,
    // shown as "05%".
    long percent = std::lround(100 - levelTime / base * 100);
    char text[24];
    // The sign is printed apart from the digits because the width of %02ld would count it: -5
    // becomes "-05%" here. A negative value appears when more time is left than the base.
    std::snprintf(text, sizeof text, "%s%02ld%%", percent < 0 ? "-" : "", std::labs(percent));
    return text;
}

// The more pickers were hired before, the shorter the countdown they start on.
void PickerManager::justDelay() {
    startPicker1();
    // The first picker works without any hire, so a count of n means n + 1 pickers and 1 / (n + 1)
    // of the time. With 120 s and a count of 2, three pickers start and 40 s remain.
    switch (storedPickers()) {
    case 1:
        startPicker2();
        scaleTime(0.5f);
        break;
    case 2:
        startPicker2();
        startPicker3();
        scaleTime(1.0f / 3);
        break;
    case 3:
        startPicker2();
        startPicker3();
        grantPicker4();
        scaleTime(0.25f);
        break;
    default:
        // A factor of 1 leaves the time as it is, but the call is still needed to set the progress
        // base.
        scaleTime(1);
        break;
    }
}

void PickerManager::purchasePicker() {
    if (coins::balance() < pickerPrice) {
        return;
    }
    // Payment comes first, then the hire takes the same path as a watched video, so the stored
    // count covers both kinds.
    coins::add(-pickerPrice);
    onRewardedVideoSuccess();
}

void PickerManager::watchVideo() {
    // The hire is only passed on as a callback; nothing is counted or started until it runs.
    ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::onRewardedVideoSuccess));
    ButtonClick::playClick();
}

// Every hire counts, also past the fourth picker; the count stops at the stored integer's top.
void PickerManager::onRewardedVideoSuccess() {
    engine::SettingsStore& settings = engine::Engine::current().settings();
    int hired = settings.getInt(keys::pickerNum);
    settings.setInt(keys::pickerNum, hired == INT_MAX ? hired : hired + 1);
    // Switches on the raised count: going from 0 to 1 starts picker 2, and from 2 to 3 starts
    // picker 4.
    switch (settings.getInt(keys::pickerNum)) {
    case 1:
        startPicker2();
        break;
    case 2:
        startPicker3();
        break;
    case 3:
        grantPicker4();
        break;
    default:
        return;
    }
    // With 80 s left this makes it 40 s, and the progress text begins again at "00%".
    scaleTime(hireFactor);
}

void PickerManager::startPicker1() {
    startPicker(picker1, "picker1");
}
void PickerManager::startPicker2() {
    startPicker(picker2, "picker2");
}
void PickerManager::startPicker3() {
    startPicker(picker3, "picker3");
}
void PickerManager::startPicker4() {
    startPicker(picker4, "picker4");
}

void PickerManager::grantPicker4() {
    setShown(pickerDlg, owner, "pickerDlg", false);
    startPicker4();
}

// Only raises a flag; the picker sets off in its own update. Raising it again does nothing once
// that picker has started.
void PickerManager::startPicker(const engine::Ref<engine::GameObject>& picker,
                                std::string_view field) {
    if (!picker) {
        reportUnset(owner, field);
    } else if (auto* setter = picker->getComponent<farmerPickSetter>()) {
        setter->startWorking = true;
    } else {
        reportMissing(owner, "farmerPickSetter on " + std::string(field));
    }
}

void PickerManager::scaleTime(float factor) {
    if (LevelsTimer* timer = partner(LevelsTimer::instance, owner, "LevelsTimer")) {
        timer->levelTime *= factor;
        // Must follow the multiplication: the base has to equal the new time left for progress to
        // begin at zero.
        tempLevelTime = timer->levelTime;
    }
}

} // namespace game
