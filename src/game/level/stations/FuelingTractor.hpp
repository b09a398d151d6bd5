#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

// The paid fuel station. The tractor that drives in is held behind the buy-fuel dialog (play
// paused half a second later); the fuel costs 2000 coins, and a player short of them can watch a
// video for 500 or give up, which fails the level. After the purchase the fill bar runs, then
// the come-back panel arms the finish and turns the arrows round. Refuelling is the mission
// itself: no fuel is used anywhere. An empty field is a scene fault: it is logged and that step
// is skipped.
class FuelingTractor : public engine::Behaviour {
public:
    // Set when the station timer runs out; while set the station lets vehicles pass. It outlives
    // the scene, so the station clears it when it starts, and a restarted level refuels again.
    static inline engine::ProcessStatic<bool> fuelingStart{false};

    static constexpr int fuelPrice = 2000;
    static constexpr int videoReward = 500;
    // From the arrival to the hold (scaled seconds).
    static constexpr float stopDelay = 0.5f;
    // The station timer starts here and falls this many units per scaled second.
    static constexpr float stationTime = 10;
    static constexpr float timerRate = 2;
    // How long each no-coins notice stays (scaled seconds).
    static constexpr float noCashDlgTime = 1.5f;
    static constexpr float noCashTime = 1;

    // Its first child's image fill shows the station timer; the scene decides when it shows.
    engine::Ref<engine::GameObject> fuelTrigImg;
    engine::Ref<engine::GameObject> fuelingPanel;
    engine::Ref<engine::GameObject> comeBackInstPanel;
    engine::Ref<engine::GameObject> levelCompTrigger;
    engine::Ref<engine::GameObject> forwardArros;
    engine::Ref<engine::GameObject> reverseArrows;
    engine::Ref<engine::GameObject> BuyFuel;
    engine::Ref<engine::GameObject> noCashText;
    engine::Ref<engine::GameObject> backnew;
    engine::Ref<engine::GameObject> backOld;
    // Raised from 0 to 1 by the fuelling panel's own animation.
    engine::Ref<engine::ui::Image> fuelBar;
    float trigTime = stationTime;
    bool isTrigStay = false;
    engine::Ref<engine::ui::Text> coinsText;
    // Switched off once the tractor stands at the pump.
    engine::Ref<engine::BoxCollider> patrolTrig;
    engine::Ref<engine::GameObject> NoCashWatchVideo;
    engine::Ref<engine::GameObject> noCashNew;

    // Too few coins bring up the video offer and take nothing.
    void BuyFuelFtn();
    void WatchToBuyFuel();
    // The no-coins notice over running play, then the give-up button with play held again.
    void noCashDlg();
    void makeitFalse();
    void backnewBtnFtn();
    // The no-coins notice on scaled time, then the level fails.
    void noCash();
    void CloseNoCash();
    void gotitToComeBack();

    static void reflect(engine::TypeBuilder<FuelingTractor>& t);

protected:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void stopTractor();
    // The tractor stands and the pump's own trigger goes off.
    void holdTractor();
    void watchToB();
};

} // namespace game
