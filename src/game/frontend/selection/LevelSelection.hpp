#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <vector>

namespace game {

// The level screen: the nine levels of the stored crop, open up to the crop's unlock counter,
// three pages that differ only by their arrows, and a video that opens all nine. A level button
// opens the control screen with that level stored in "currentLevel".
class LevelSelection : public engine::Behaviour {
public:
    static constexpr int levelCount = 9;

    static inline engine::StaticRef<LevelSelection> instance;

    engine::Ref<engine::GameObject> videoDlg;
    engine::Ref<engine::GameObject> levelsDlg;
    engine::Ref<engine::GameObject> prevBtn;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> Level1;
    engine::Ref<engine::GameObject> Level2;
    engine::Ref<engine::GameObject> Level3;
    engine::Ref<engine::GameObject> Level4;
    engine::Ref<engine::GameObject> Level5;
    engine::Ref<engine::GameObject> Level6;
    engine::Ref<engine::GameObject> Level7;
    engine::Ref<engine::GameObject> Level8;
    engine::Ref<engine::GameObject> Level9;
    engine::Ref<engine::GameObject> loadingImg;
    engine::Ref<engine::GameObject> unLockLevelsBtn;
    engine::Ref<engine::GameObject> noVideoDlg;
    // Exactly nine, in level order, each with a button: not interactable is locked.
    std::vector<engine::Ref<engine::GameObject>> levels;
    std::vector<engine::Ref<engine::Animator>> uiAnims;

    // The page shown, 1 to 3; 0 before the start lays one out.
    int page() const { return counte; }

    void loadLevel1();
    void loadLevel2();
    void loadLevel3();
    void loadLevel4();
    void loadLevel5();
    void loadLevel6();
    void loadLevel7();
    void loadLevel8();
    void loadLevel9();
    void nextBtnFtn();
    void prevBtnFtn();
    void updateLevels();
    void openWatchVideoDlg();
    void unlockPurchased();
    void disableUnlockBtn();
    void watchVideoClose();
    void videoBack();
    void backBtnFtn();
    void noVideoFtn();
    void unlockNextLevel();
    void onRewardedVideoSuccess();

    static void reflect(engine::TypeBuilder<LevelSelection>& t);

protected:
    void start() override;
    void update() override;

private:
    void makeitFalse();
    void loadLevel(int index);
    // Buttons of levels[0] to levels[8]: open up to the counter.
    void openUpTo(int counter);
    void showLevels();

    int counte = 0;
};

} // namespace game
