#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <string_view>

namespace game {

// A field: a trigger volume that the working collider of a combined rig (named by its land tag)
// works while it stays inside, once per physics step and collider. Working rigs raise the
// progress only above walking pace (and the cultivator only while lowered); the trolley and the
// horse cart load on their first step. The field completes once, on the first step at speed
// that finds the progress at 100: fade out, driving UI hidden, vehicle frozen, and 1 s later the
// come-back panel (the horse cart: the buy-seeds dialog). An empty object field is a scene
// fault: it is logged and that step is skipped.
class LandChecker : public engine::Behaviour {
public:
    // Crop patches cut, one per percent; it outlives the scene.
    static inline engine::ProcessStatic<int> harvestCount{0};
    // Latched by the first field of a scene that completes.
    static inline engine::ProcessStatic<bool> goBackToGarage{false};

    // Progress, in percent, from which a field completes.
    static constexpr float fullProgress = 100;
    // Working rigs count only strictly faster than this (km/h).
    static constexpr float workingSpeed = 2;
    // The panel or dialog follows a completion by this much (scaled seconds).
    static constexpr float panelDelay = 1;
    // The not-enough-coins notice stays this long before the level fails.
    static constexpr float noCashDelay = 1;
    static constexpr int seedPrice = 5000;
    static constexpr int videoReward = 500;

    // The progress object, whose text shows the percentage; in the trolley and horse-cart scenes
    // the bags object that the come-back panel shows.
    engine::Ref<engine::GameObject> ShowCult;
    engine::Ref<engine::GameObject> comeBackInstPanel;
    engine::Ref<engine::GameObject> DetachTrig;
    engine::Ref<engine::GameObject> LandTrig;
    // The buy-seeds dialog of the horse-cart level.
    engine::Ref<engine::GameObject> BuyFuel;
    // Optional coin label.
    engine::Ref<engine::ui::Text> coinsText;
    // Shown exactly while ShowCult is.
    engine::Ref<engine::GameObject> ProgressImg;
    engine::Ref<engine::GameObject> NoCashWatchVideo;
    engine::Ref<engine::GameObject> noCashNew;

    void comeBackGotItBtnFtn();
    void cultivateDelay();
    void instPanel();
    void activeBuyDlg();
    // Buys the seeds for seedPrice coins, or offers the video when fewer are stored.
    void purSeedFtn();
    void WatchToPurSeed();
    void noCash();
    void CloseNoCash();

    // From 0; counting ends on the first step that finds it at 100 or more, so it ends just
    // above 100.
    float progress() const { return cultLand; }

    static void reflect(engine::TypeBuilder<LandChecker>& t);

protected:
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;

private:
    // One land tag's reaction, in the order the tags are tried.
    struct Row;
    static const Row rows[7];

    void work(const Row& row);
    void patchStep(float delay, float speed);
    void showProgress();
    void complete(std::string_view method);
    // Video completion action: +videoReward coins.
    void watchto();

    float cultLand = 0;
    // The bags, taken from ShowCult by the loading spots.
    engine::Ref<engine::GameObject> tempBags;
    bool iscultivating = true;
    bool progressTextReported_ = false;
};

} // namespace game
