#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The garage: the four tractors browsed one at a time on the turntable, the three that coins
// buy, the choice stored under "tractor", and free coins for a video watched to its end. A
// chosen tractor glows; one not yet bought carries its lock.
class tractorGarage : public engine::Behaviour {
public:
    static constexpr int greenPrice = 6000;
    static constexpr int bluePrice = 10000;
    static constexpr int orangePrice = 15000;
    static constexpr int freeCoins = 2000;
    static constexpr std::string_view freeCoinsToast = "You Get 2000 coins !";
    // The next free-coins date is this far after a reward.
    static constexpr double bonusWait = 120;

    static inline engine::StaticRef<tractorGarage> instance;
    // A tractor that coins buy.
    struct Offer;

    // 1 red, 2 green, 3 blue, 4 orange: the model on the turntable.
    int count = 1;
    engine::Ref<engine::GameObject> noCashNew;
    engine::Ref<engine::GameObject> OrangeGlow;
    engine::Ref<engine::GameObject> GreenGlow;
    engine::Ref<engine::GameObject> BlueGlow;
    engine::Ref<engine::GameObject> redGlow;
    engine::Ref<engine::GameObject> greenTractor;
    engine::Ref<engine::GameObject> redTractor;
    engine::Ref<engine::GameObject> blueTractor;
    engine::Ref<engine::GameObject> orangeTractor;
    engine::Ref<engine::GameObject> greenLock;
    engine::Ref<engine::GameObject> blueLock;
    engine::Ref<engine::GameObject> orangeLock;
    engine::Ref<engine::GameObject> greentick;
    engine::Ref<engine::GameObject> bluetick;
    engine::Ref<engine::GameObject> orangetick;
    engine::Ref<engine::GameObject> redtick;
    engine::Ref<engine::GameObject> videoDlg;
    engine::Ref<engine::GameObject> novideoText;
    // The tractor onTractorUnlocked gives: "Green", "Blue" or "Orange".
    std::string whichTractor;
    std::vector<engine::Ref<engine::Animator>> uiAnims;
    engine::Ref<engine::ui::Text> myCash;
    engine::Ref<engine::GameObject> scrollview;
    engine::Ref<engine::ui::Text> time_free;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> freeGoldsVideoImg;

    // Stores its text under "nextBonusDate".
    void setLastWatchTime(engine::DateTime when);

    void nextButton();
    void PreButton();
    void RedTractorSelected();
    void greenTractorSelected();
    void BlueTractorSelected();
    void OrangeTractorSelected();
    void noCash();
    void CloseNoCash();
    void freeGolds();
    void noVideoDlg();
    void makeitFalse();
    void watchVideoClose();
    void onTractorUnlocked();
    void PlayVideo();
    void redGreenTractor();
    void blueOrangeTractor();
    void nextBtnFtn();
    void backBtnFtn();

    static void reflect(engine::TypeBuilder<tractorGarage>& t);

protected:
    void start() override;
    void update() override;

private:
    void AddGolds();
    void onlyGlow(const engine::Ref<engine::GameObject>& glow);
    void buyAndChoose(const Offer& offer);
};

} // namespace game
