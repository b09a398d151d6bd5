/*
 * Runs the level screen from one stored number, the unlock counter of the stored crop. The start
 * turns that counter into a page and into the interactable state of the level buttons. A reward
 * callback raises the counter and then calls openUpTo, so the store and the buttons stay in step.
 * Choosing a level stores its index and requests the control screen, while going back either
 * closes the video dialog or returns to the crop screen.
 */
#include "game/frontend/selection/LevelSelection.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Controls.hpp"
#include "game/frontend/Screens.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/services/ZervaSdk.hpp"

#include <string>

namespace game {

namespace {

using Self = LevelSelection;

constexpr std::string_view owner = "LevelSelection";

// The counter is the highest open index, not a number of levels: 8 means that indices 0 to 8, all
// nine levels, are open.
constexpr int allLevels = 8;

// The key depends on the crop stored at the moment of the call, so each crop keeps its own
// progress and a change of crop changes which counter is read and written.
std::string counterKey() {
    return keys::unlockLevels(screens::store().getString(keys::crop));
}

int counter() {
    return screens::store().getInt(counterKey());
}

// An unset object and an object without a button end the same way: the field is reported and null
// comes back, so callers must test the result.
engine::ui::Button* buttonOf(const engine::Ref<engine::GameObject>& object,
                             std::string_view field) {
    engine::GameObject* o = object.get();
    engine::ui::Button* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        reportMissing(owner, std::string("button on ") + std::string(field));
    }
    return button;
}

void click() {
    ButtonClick::playClick();
}

} // namespace

void LevelSelection::reflect(engine::TypeBuilder<LevelSelection>& t) {
    t.field("videoDlg", &Self::videoDlg)
        .field("levelsDlg", &Self::levelsDlg)
        .field("prevBtn", &Self::prevBtn)
        .field("nextBtn", &Self::nextBtn)
        .field("Level1", &Self::Level1)
        .field("Level2", &Self::Level2)
        .field("Level3", &Self::Level3)
        .field("Level4", &Self::Level4)
        .field("Level5", &Self::Level5)
        .field("Level6", &Self::Level6)
        .field("Level7", &Self::Level7)
        .field("Level8", &Self::Level8)
        .field("Level9", &Self::Level9)
        .field("loadingImg", &Self::loadingImg)
        .field("unLockLevelsBtn", &Self::unLockLevelsBtn)
        .field("noVideoDlg", &Self::noVideoDlg)
        .field("levels", &Self::levels)
        .field("uiAnims", &Self::uiAnims)
        .method("loadLevel1", &Self::loadLevel1)
        .method("loadLevel2", &Self::loadLevel2)
        .method("loadLevel3", &Self::loadLevel3)
        .method("loadLevel4", &Self::loadLevel4)
        .method("loadLevel5", &Self::loadLevel5)
        .method("loadLevel6", &Self::loadLevel6)
        .method("loadLevel7", &Self::loadLevel7)
        .method("loadLevel8", &Self::loadLevel8)
        .method("loadLevel9", &Self::loadLevel9)
        .method("nextBtnFtn", &Self::nextBtnFtn)
        .method("prevBtnFtn", &Self::prevBtnFtn)
        .method("updateLevels", &Self::updateLevels)
        .method("openWatchVideoDlg", &Self::openWatchVideoDlg)
        .method("unlockPurchased", &Self::unlockPurchased)
        .method("disableUnlockBtn", &Self::disableUnlockBtn)
        .method("watchVideoClose", &Self::watchVideoClose)
        .method("videoBack", &Self::videoBack)
        .method("backBtnFtn", &Self::backBtnFtn)
        .method("noVideoFtn", &Self::noVideoFtn)
        .method("makeitFalse", &Self::makeitFalse)
        .method("unlockNextLevel", &Self::unlockNextLevel)
        .method("onRewardedVideoSuccess", &Self::onRewardedVideoSuccess);
}

// A counter above 8 is never written by the game: the page is left to the scene.
void LevelSelection::start() {
    instance = this;
    // A wrong number of entries is reported but not fatal, since openUpTo goes by the vector's
    // real size.
    if (levels.size() != levelCount) {
        reportMissing(owner, "nine entries in levels", "only those there are open or close");
    }
    int u = counter();
    // Opens the page that fits the progress: a counter up to 3 gives page 1, 4 to 7 gives page 2
    // and 8 gives page 3. A counter of 5 therefore starts on page 2.
    if (u <= 3) {
        counte = 1;
    } else if (u <= 7) {
        counte = 2;
    } else if (u == allLevels) {
        counte = 3;
    }
    updateLevels();
    openUpTo(u);
    // With everything open there is nothing left for the unlock button to give.
    if (u >= allLevels) {
        disableUnlockBtn();
    }
    screens::setTimeScale(1);
}

void LevelSelection::update() {
    if (!screens::backKeyReleased()) {
        return;
    }
    // The back key closes an open video dialog first; it takes another press to leave the screen.
    if (screens::isShown(videoDlg)) {
        watchVideoClose();
    } else {
        backBtnFtn();
    }
    click();
}

// Sets every button both ways, so a lower counter would also lock levels again. With u = 3,
// indices 0 to 3 become interactable and 4 to 8 do not; with u = 0 only the first level is open.
void LevelSelection::openUpTo(int u) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (engine::ui::Button* b = buttonOf(levels[i], "levels")) {
            b->interactable = static_cast<int>(i) <= u;
        }
    }
}

void LevelSelection::showLevels() {
    for (const auto* entry :
         {&Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9}) {
        setShown(*entry, owner, "a Level entry", true);
    }
}

// The pages differ only by their arrows; page 0 lays out nothing.
void LevelSelection::updateLevels() {
    if (counte < 1 || counte > 3) {
        return;
    }
    // All nine entries are shown on each page; whether a level can be played is decided by
    // openUpTo alone.
    showLevels();
    setShown(nextBtn, owner, "nextBtn", counte != 3);
    setShown(prevBtn, owner, "prevBtn", counte != 1);
}

void LevelSelection::nextBtnFtn() {
    // Page 3 is the last, so a press there only clicks.
    if (counte <= 2) {
        ++counte;
        updateLevels();
    }
    click();
}

void LevelSelection::prevBtnFtn() {
    if (counte >= 1) {
        --counte;
        updateLevels();
    }
    click();
}

// The stored level is in place before the control screen starts: the load waits for the frame's
// end. A locked level's button is not interactable, so it never gets here.
void LevelSelection::loadLevel(int index) {
    screens::load(scenes::controlSelection);
    screens::store().setInt(keys::currentLevel, index);
    click();
}

// The stored index is one below the number in the method's name: loadLevel1 stores 0 and
// loadLevel9 stores 8.
void LevelSelection::loadLevel1() {
    loadLevel(0);
}
void LevelSelection::loadLevel2() {
    loadLevel(1);
}
void LevelSelection::loadLevel3() {
    loadLevel(2);
}
void LevelSelection::loadLevel4() {
    loadLevel(3);
}
void LevelSelection::loadLevel5() {
    loadLevel(4);
}
void LevelSelection::loadLevel6() {
    loadLevel(5);
}
void LevelSelection::loadLevel7() {
    loadLevel(6);
}
void LevelSelection::loadLevel8() {
    loadLevel(7);
}
void LevelSelection::loadLevel9() {
    loadLevel(8);
}

void LevelSelection::openWatchVideoDlg() {
    // The unlocking is handed over as the reward action and not done here, so requesting the video
    // changes no progress by itself.
    ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::unlockPurchased));
    setShown(levelsDlg, owner, "levelsDlg", false);
    click();
}

// The player sees the open levels once the video dialog is closed; no sound here.
void LevelSelection::unlockPurchased() {
    // Storing the counter keeps the levels open on later visits; the two calls after it bring the
    // buttons already on screen into line.
    screens::store().setInt(counterKey(), allLevels);
    openUpTo(allLevels);
    disableUnlockBtn();
}

void LevelSelection::disableUnlockBtn() {
    if (engine::ui::Button* b = buttonOf(unLockLevelsBtn, "unLockLevelsBtn")) {
        b->interactable = false;
    }
}

void LevelSelection::watchVideoClose() {
    setShown(videoDlg, owner, "videoDlg", false);
    setShown(levelsDlg, owner, "levelsDlg", true);
    click();
}

// Unlike watchVideoClose, this leaves levelsDlg as it is and plays no click.
void LevelSelection::videoBack() {
    setShown(videoDlg, owner, "videoDlg", false);
}

void LevelSelection::backBtnFtn() {
    if (screens::isShown(videoDlg)) {
        setShown(videoDlg, owner, "videoDlg", false);
        setShown(levelsDlg, owner, "levelsDlg", true);
    } else {
        screens::load(scenes::cropSelection);
    }
}

void LevelSelection::noVideoFtn() {
    setShown(noVideoDlg, owner, "noVideoDlg", true);
    // The notice is hidden by a delayed call that finds makeitFalse by name, so renaming the
    // method means changing this string and the one in reflect.
    invoke("makeitFalse", 2);
    click();
}

void LevelSelection::makeitFalse() {
    setShown(noVideoDlg, owner, "noVideoDlg", false);
}

void LevelSelection::unlockNextLevel() {
    click();
}

void LevelSelection::onRewardedVideoSuccess() {
    int u = counter();
    // One reward opens one level: a counter of 3 becomes 4 and opens index 4. At 8 the counter is
    // left alone, so it cannot pass the last level.
    if (u <= 7) {
        int raised = u + 1;
        screens::store().setInt(counterKey(), raised);
        // Going from 7 to 8 completes the crop's levels and also stores the flag that the crop
        // screen reads for corn.
        if (counter() == allLevels) {
            screens::store().setString(keys::unlockCorn, values::yes);
        }
        openUpTo(raised);
    }
    // Closes the video dialog if it is showing; otherwise this loads the crop screen.
    backBtnFtn();
}

} // namespace game
