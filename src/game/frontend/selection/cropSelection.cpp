/*
 * Lets the player choose a crop across two pages, wheat with corn and rice with cotton. The choice
 * lives in the store under keys::crop, and separate unlock flags there decide which crops the
 * start treats as open. Glows mark the chosen crop and lock objects cover closed ones. The tap
 * handlers differ: wheat is selected at once, corn needs its flag or offers a video, and rice and
 * cotton look at the level counter of the stored crop.
 */
#include "game/frontend/selection/cropSelection.hpp"

#include "game/frontend/Screens.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/services/ZervaSdk.hpp"

namespace game {

namespace {

using Self = cropSelection;

constexpr std::string_view owner = "cropSelection";

// The highest unlock counter: all nine levels of the crop are open.
constexpr int allLevels = 8;

// Only the exact stored value counts as open; any other text leaves the crop locked.
bool unlocked(std::string_view flag) {
    return screens::store().getString(flag) == values::yes;
}

// The counter belongs to the crop now stored, not to the one being tapped, so its result changes
// when keys::crop does.
int currentCounter() {
    auto& store = screens::store();
    return store.getInt(keys::unlockLevels(store.getString(keys::crop)));
}

} // namespace

void cropSelection::reflect(engine::TypeBuilder<cropSelection>& t) {
    t.field("CottonGlow", &Self::CottonGlow)
        .field("CornGlow", &Self::CornGlow)
        .field("riceGlow", &Self::riceGlow)
        .field("WheatGlow", &Self::WheatGlow)
        .field("CornCrop", &Self::CornCrop)
        .field("WheatCrop", &Self::WheatCrop)
        .field("riceCrop", &Self::riceCrop)
        .field("cottonCrop", &Self::cottonCrop)
        .field("CornLock", &Self::CornLock)
        .field("riceLock", &Self::riceLock)
        .field("cottonLock", &Self::cottonLock)
        .field("rightNBtn", &Self::rightNBtn)
        .field("LeftNBtn", &Self::LeftNBtn)
        .field("videoDlg", &Self::videoDlg)
        .field("novideoText", &Self::novideoText)
        .field("cottonCmgSn", &Self::cottonCmgSn)
        .field("riceCmgSn", &Self::riceCmgSn)
        .field("uiAnims", &Self::uiAnims)
        .field("myCash", &Self::myCash)
        .field("scrollview", &Self::scrollview)
        .method("WheatCornCrop", &Self::WheatCornCrop)
        .method("riceCottonCrop", &Self::riceCottonCrop)
        .method("WheatCropSelected", &Self::WheatCropSelected)
        .method("CornCropSelected", &Self::CornCropSelected)
        .method("riceCropSelected", &Self::riceCropSelected)
        .method("CottonCropSelected", &Self::CottonCropSelected)
        .method("onCropUnlocked", &Self::onCropUnlocked)
        .method("watchVideoClose", &Self::watchVideoClose)
        .method("noVideoDlg", &Self::noVideoDlg)
        .method("makeitFalse", &Self::makeitFalse)
        .method("nextBtnFtn", &Self::nextBtnFtn)
        .method("backBtnFtn", &Self::backBtnFtn);
}

// A crop whose flag is not "true" keeps the page, glows and locks as the scene has them.
void cropSelection::start() {
    instance = this;
    screens::setTimeScale(1);

    auto& store = screens::store();
    std::string crop = store.getString(keys::crop);
    // An absent or unknown crop is replaced by wheat in the store as well as in the local copy,
    // because the level screen builds its counter key from the stored name.
    if (crop != values::wheat && crop != values::corn && crop != values::rice &&
        crop != values::cotton) {
        store.setString(keys::crop, values::wheat);
        crop = values::wheat;
    }
    // Wheat has no unlock flag to test, so this branch depends on the stored crop alone.
    if (crop == values::wheat) {
        WheatCornCrop();
        onlyGlow(WheatGlow);
    } else if (crop == values::corn && unlocked(keys::unlockCorn)) {
        setShown(CornLock, owner, "CornLock", false);
        onlyGlow(CornGlow);
        WheatCornCrop();
    } else if (crop == values::rice && unlocked(keys::unlockRice)) {
        setShown(riceLock, owner, "riceLock", false);
        onlyGlow(riceGlow);
        riceCottonCrop();
    } else if (crop == values::cotton && unlocked(keys::unlockCotton)) {
        setShown(cottonLock, owner, "cottonLock", false);
        onlyGlow(CottonGlow);
        riceCottonCrop();
    }

    // These checks do not depend on the chosen crop: with wheat stored and the rice flag set, the
    // rice lock still goes.
    if (unlocked(keys::unlockCotton)) {
        setShown(cottonLock, owner, "cottonLock", false);
    }
    if (unlocked(keys::unlockRice)) {
        setShown(riceLock, owner, "riceLock", false);
    }
    if (unlocked(keys::unlockCorn)) {
        setShown(CornLock, owner, "CornLock", false);
    }
}

void cropSelection::update() {
    if (screens::backKeyReleased()) {
        // An open video dialog takes the back key first; the garage is loaded only when no dialog
        // is showing.
        if (screens::isShown(videoDlg)) {
            watchVideoClose();
        } else {
            backBtnFtn();
        }
    }
    // Refreshed every frame, so a change in the coins appears without anyone notifying this
    // screen.
    screens::showCoins(myCash, owner);
}

void cropSelection::onlyGlow(const engine::Ref<engine::GameObject>& glow) {
    for (const engine::Ref<engine::GameObject>* g :
         {&CottonGlow, &CornGlow, &riceGlow, &WheatGlow}) {
        // Compares addresses, not contents: the argument must be one of the four glow members
        // itself. Passing a copy would match none of them and turn every glow off.
        setShown(*g, owner, "a glow", g == &glow);
    }
}

// True shows wheat and corn with the right arrow, false shows rice and cotton with the left one.
// Each object gets a state in both cases, so the result does not depend on the page shown before.
void cropSelection::page(bool first) {
    setShown(WheatCrop, owner, "WheatCrop", first);
    setShown(CornCrop, owner, "CornCrop", first);
    setShown(riceCrop, owner, "riceCrop", !first);
    setShown(cottonCrop, owner, "cottonCrop", !first);
    setShown(rightNBtn, owner, "rightNBtn", first);
    setShown(LeftNBtn, owner, "LeftNBtn", !first);
    ButtonClick::playClick();
}

void cropSelection::WheatCornCrop() {
    page(true);
}

void cropSelection::riceCottonCrop() {
    page(false);
}

// No flag is tested, since wheat is open from the beginning and is also what the start falls back
// to.
void cropSelection::WheatCropSelected() {
    onlyGlow(WheatGlow);
    screens::store().setString(keys::crop, values::wheat);
    ButtonClick::playClick();
}

// A finished video only stores the flag: the lock goes at the next tap or the next visit.
void cropSelection::CornCropSelected() {
    if (unlocked(keys::unlockCorn)) {
        setShown(CornLock, owner, "CornLock", false);
        onlyGlow(CornGlow);
        screens::store().setString(keys::crop, values::corn);
    } else {
        // Remembers which crop the video is for, because onCropUnlocked takes no argument and
        // chooses its branch by this name.
        whichCrop = values::corn;
        ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::unLockCorn));
    }
    ButtonClick::playClick();
}

void cropSelection::unLockCorn() {
    screens::store().setString(keys::unlockCorn, values::yes);
}

void cropSelection::peekUnder(const engine::Ref<engine::GameObject>& lock,
                              std::string_view lockName) {
    // The counter must have reached 8: at 7 a tap does nothing and makes no sound. At 8 only the
    // lock object is hidden; the unlock flag, the glow and the stored crop stay as they were.
    if (currentCounter() >= allLevels) {
        setShown(lock, owner, lockName, false);
        ButtonClick::playClick();
    }
}

void cropSelection::riceCropSelected() {
    peekUnder(riceLock, "riceLock");
}

void cropSelection::CottonCropSelected() {
    peekUnder(cottonLock, "cottonLock");
}

void cropSelection::onCropUnlocked() {
    auto& store = screens::store();
    if (whichCrop == "Cotton") {
        store.setString(keys::unlockCotton, values::yes);
        CottonCropSelected();
    } else if (whichCrop == values::rice) {
        store.setString(keys::unlockRice, values::yes);
        riceCropSelected();
    } else if (whichCrop == values::corn) {
        // The flag must be stored before the call: CornCropSelected then finds corn unlocked,
        // removes the lock and selects the crop. In the other order it would ask for another
        // video.
        store.setString(keys::unlockCorn, values::yes);
        CornCropSelected();
    }
}

void cropSelection::watchVideoClose() {
    setShown(videoDlg, owner, "videoDlg", false);
    ButtonClick::playClick();
}

void cropSelection::noVideoDlg() {
    setShown(novideoText, owner, "novideoText", true);
    // Showing the text and hiding it are separate steps; the delayed call looks up makeitFalse by
    // name, so this string must match the one registered in reflect.
    invoke("makeitFalse", 2);
}

void cropSelection::makeitFalse() {
    setShown(novideoText, owner, "novideoText", false);
}

void cropSelection::nextBtnFtn() {
    // The chosen crop is not passed along: the level screen reads it from the store, where the
    // start and the tap handlers have put it.
    screens::load(scenes::levelSelection);
    ButtonClick::playClick();
}

void cropSelection::backBtnFtn() {
    screens::load(scenes::garage);
    ButtonClick::playClick();
}

} // namespace game
