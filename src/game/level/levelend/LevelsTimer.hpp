#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

// The level's countdown. When the time is up it holds play and offers extra time for a rewarded
// video; closing the offer fails the level. In the corn-picking level (harvester scene, crop
// "Corn") the run-out completes the level instead. An empty object or text field is a scene
// fault: it is logged and that step is skipped.
class LevelsTimer : public engine::Behaviour {
public:
    // The running level's timer, set when it starts.
    static inline engine::StaticRef<LevelsTimer> instance;

    // The countdown stops here; at or below it the time is up.
    static constexpr float runOutTime = 0.5f;
    // The corn-picking level's time.
    static constexpr float cornPickingTime = 600;
    // What a watched video adds.
    static constexpr float rewardTime = 60;
    // How long the no-video notice stays up (scaled seconds).
    static constexpr float noVideoNoticeTime = 2;

    // Remaining seconds; set per level in the scene, and rescaled by the corn pickers.
    float levelTime = 0;
    engine::Ref<engine::ui::Text> timeText;
    // The run-out reaction is still armed.
    bool once = true;
    // The corn-picking completion has not happened yet.
    bool isCornPicked = true;
    // The time-out offer.
    engine::Ref<engine::GameObject> rewardedVideoDlg;
    // A short notice that no video is available.
    engine::Ref<engine::GameObject> noVideoDlg;

    // The offer's watch button: the reward comes only with a video watched to its end.
    void timeReward();
    // Another minute, and the offer armed again for the next run-out.
    void GrantTimeReward();
    // The offer's close button: the level fails.
    void rewardedVideoClose();
    void noVideoDlgFtn();
    void makeItFalse();
    void levelCompCornPick();
    // The offer or its no-video notice is up: play waits on the player's answer.
    bool offerShown() const;

    static void reflect(engine::TypeBuilder<LevelsTimer>& t);

protected:
    void start() override;
    void update() override;

private:
    void runOut();
};

} // namespace game
