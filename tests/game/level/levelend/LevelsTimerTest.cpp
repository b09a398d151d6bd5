/*
 * Follows the level countdown from its label to its end. At half a second left the game pauses,
 * the sound goes silent and a video is offered for another minute, except in the corn-picking
 * level, which completes instead. Tests write levelTime directly to get there quickly, then answer
 * the offer with a watched, skipped or missing video, by declining it or through the home button.
 * A run-out leaves the time scale near zero, so a test that needs game time afterwards has to set
 * it back to 1.
 */
#include "game/level/levelend/LevelsTimer.hpp"

#include "LevelEndFixture.hpp"
#include "engine/core/Call.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/levelend/homeButton.hpp"

#include <string>

using levelendtest::paused;

namespace {

// The time one step takes off the countdown at full speed; expected values are corrected by it.
constexpr float frame = 1.0f / 60.0f;

class LevelTimerTest : public levelendtest::LevelEndTest {
protected:
    std::string label() { return object("Canvas/HUD/Time").getComponent<engine::ui::Text>()->text; }
    // As the intro would: the driving UI up once the level has hidden it at its start.
    void drive() {
        seconds(0.2f);
        object("Canvas/Driving").setActive(true);
    }
    // From 1 the countdown needs about half of this second to reach 0.5. The remaining frames pass
    // under the pause, so levelTime stays at 0.5.
    void runOut() {
        timer().levelTime = 1;
        seconds(1);
    }
    bool offerUp() { return shown("Canvas/Offer"); }
    // Press and release both come before the step, so a single frame sees the whole keystroke.
    void backKey() {
        engine.input().pressKey(engine::Key::Escape);
        engine.input().releaseKey(engine::Key::Escape);
        step();
    }
    // The ad has to be up as soon as timeReward returns, which needs a video filled beforehand.
    // The step after the finish gives the reward a frame to take effect.
    void watchVideo() {
        timer().timeReward();
        ASSERT_TRUE(packages::ads::shownAd());
        packages::ads::finishShownAd();
        step();
    }
};

TEST_F(LevelTimerTest, TheLabelShowsTheRemainingTimeRoundedToWholeSeconds) {
    open();
    struct Case {
        float remaining;
        const char* label;
    };
    for (Case c :
         {Case{119.6f, "2:00"}, Case{119.4f, "1:59"}, Case{125, "2:05"}, Case{59.2f, "0:59"},
          Case{600, "10:00"}, Case{3599.6f, "60:00"}, Case{0.49f, "0:00"}}) {
        // The step takes one frame off before the label is read, so adding it here leaves exactly
        // the wanted time. 119.6 rounds to 120 and shows 2:00, 119.4 shows 1:59, and 3599.6 shows
        // 60:00 because minutes do not roll over into hours.
        timer().levelTime = c.remaining + frame;
        step();
        EXPECT_NEAR(timer().levelTime, c.remaining, 1e-4f) << c.label;
        EXPECT_EQ(label(), c.label) << c.remaining;
    }
}

TEST_F(LevelTimerTest, RunOutOffersAVideoAndEachWatchedVideoGivesAnotherMinute) {
    open();
    drive();
    runOut();
    EXPECT_TRUE(offerUp());
    // The countdown is held at exactly 0.5, and the label rounds that half down to 0:00.
    EXPECT_EQ(timer().levelTime, 0.5f);
    EXPECT_EQ(label(), "0:00");
    EXPECT_EQ(timeScale(), paused);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_FALSE(shown("Canvas/Driving"));

    for (int offer = 1; offer <= 2; ++offer) {
        watchVideo();
        EXPECT_FALSE(offerUp()) << offer;
        EXPECT_EQ(timeScale(), 1.0f) << offer;
        // The grant sets a full minute and watchVideo then runs one frame, which leaves about
        // 59.98.
        EXPECT_GT(timer().levelTime, 59.9f) << offer;
        EXPECT_LE(timer().levelTime, 60.0f) << offer;
        EXPECT_TRUE(shown("Canvas/Driving")) << offer;
        EXPECT_EQ(volume(), 1.0f) << offer;
        // About one second is left after this, still above the half-second limit; the 1.5 s below
        // carry the countdown past it.
        seconds(59);
        EXPECT_FALSE(offerUp()) << offer;
        seconds(1.5f);
        EXPECT_TRUE(offerUp()) << "the offer is armed again after video " << offer;
        EXPECT_EQ(timeScale(), paused) << offer;
        EXPECT_FALSE(shown("Canvas/Driving")) << offer;
    }

    // Declining swaps the offer for the fail panel and keeps the pause, so only the panels change.
    timer().rewardedVideoClose();
    EXPECT_FALSE(offerUp());
    EXPECT_TRUE(shown("Canvas/Driving"));
    EXPECT_TRUE(shown("Canvas/Fail"));
    EXPECT_EQ(timeScale(), paused);
    // Declined: even with time running the offer never comes back.
    engine.time().setTimeScale(1);
    seconds(2);
    EXPECT_FALSE(offerUp());
    EXPECT_FALSE(shown("Canvas/Complete"));
}

TEST_F(LevelTimerTest, TheBackKeyLeavesTheOfferAndItsNoticeAlone) {
    open();
    drive();
    runOut();
    // Each state gets two presses, so a back key that toggled something would be caught even if
    // the second press undid the first.
    auto untouched = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int press = 1; press <= 2; ++press) {
            backKey();
            EXPECT_TRUE(offerUp()) << press;
            EXPECT_FALSE(shown("Canvas/Pause")) << press;
            EXPECT_TRUE(shown("Canvas/HUD")) << press;
            EXPECT_FALSE(shown("Canvas/Driving")) << press;
            EXPECT_EQ(timeScale(), paused) << press;
        }
    };
    untouched("the offer");
    timer().noVideoDlgFtn();
    untouched("the offer under the no-video notice");
    EXPECT_TRUE(shown("Canvas/NoVideo"));

    // Once a video has bought more time, the back key pauses again.
    watchVideo();
    // The notice is hidden by hand because its own two seconds of game time have not passed.
    object("Canvas/NoVideo").setActive(false);
    backKey();
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_FALSE(shown("Canvas/HUD"));
}

TEST_F(LevelTimerTest, WatchingTheVideoGrantsNothingUntilItIsWatchedToTheEnd) {
    open();
    runOut();
    timer().timeReward();
    ASSERT_TRUE(packages::ads::shownAd());
    // The ad ends here too, but skipped, so the offer, the remaining time and the pause must all
    // stay as they were.
    packages::ads::skipShownAd();
    step();
    EXPECT_TRUE(offerUp());
    EXPECT_EQ(timer().levelTime, 0.5f);
    EXPECT_EQ(timeScale(), paused);
}

TEST_F(LevelTimerTest, WithoutAVideoTheOfferStaysUpUnderThePause) {
    videoFills(false);
    open();
    runOut();
    timer().timeReward();
    // Two seconds' worth of frames, to show that a request that is never filled changes nothing
    // later either.
    step(120);
    EXPECT_TRUE(offerUp());
    EXPECT_EQ(timer().levelTime, 0.5f);
    EXPECT_EQ(timeScale(), paused);
    EXPECT_EQ(volume(), 0.0f);
}

TEST_F(LevelTimerTest, TheNoVideoNoticeGoesAfterTwoSecondsOfGameTime) {
    open();
    runOut();
    timer().noVideoDlgFtn();
    EXPECT_TRUE(shown("Canvas/NoVideo"));
    // Paused: the notice waits for play to resume.
    step(300);
    EXPECT_TRUE(shown("Canvas/NoVideo"));
    // Game time moves again from here, and the notice must go between 1.9 s and 2.1 s of it.
    engine.time().setTimeScale(1);
    seconds(1.9f);
    EXPECT_TRUE(shown("Canvas/NoVideo"));
    seconds(0.2f);
    EXPECT_FALSE(shown("Canvas/NoVideo"));
}

TEST_F(LevelTimerTest, ALevelStartingAtHalfASecondOrLessReactsOnItsFirstFrame) {
    struct Case {
        const char* scene;
        const char* crop;
        float start;
        bool offer;
        float timeAfter; // after the first frame
    };
    // Starts of 0 and -3 are lifted to 0.5 along with the offer. A start of 0.6 only loses its
    // frame, to about 0.583. Corn in 7Level3 still gets the offer, so the ten minutes need both
    // the harvester scene and the crop Corn.
    for (Case c : {Case{"7Level3", "Wheat", 0.5f, true, 0.5f},
                   Case{"7Level3", "Wheat", 0, true, 0.5f}, Case{"7Level3", "Corn", -3, true, 0.5f},
                   Case{"12Level8Harvester", "Wheat", 0.5f, true, 0.5f},
                   Case{"7Level3", "Wheat", 0.6f, false, 0.6f - frame},
                   // The corn-picking level always starts with its own ten minutes.
                   Case{"12Level8Harvester", "Corn", 0.5f, false, 600 - frame}}) {
        std::string what = std::string(c.scene) + " " + c.crop + " " + std::to_string(c.start);
        engine.settings().setString("Crop", c.crop);
        // The first frame's time follows the scale the last case's pause left.
        engine.time().setTimeScale(1);
        begin(c.scene);
        // Written between the load and the first frame, so the countdown starts from this value;
        // open would already have run that frame.
        timer().levelTime = c.start;
        step();
        EXPECT_EQ(offerUp(), c.offer) << what;
        EXPECT_EQ(timeScale(), c.offer ? paused : 1.0f) << what;
        EXPECT_NEAR(timer().levelTime, c.timeAfter, 1e-4f) << what;
        EXPECT_FALSE(shown("Canvas/Complete")) << what;
    }
}

TEST_F(LevelTimerTest, TheCornPickingRunOutCompletesTheLevelOnceWithoutAnOffer) {
    engine.settings().setString("Crop", "Corn");
    open("12Level8Harvester");
    // The ten minutes less the one frame that open ran.
    EXPECT_NEAR(timer().levelTime, 600 - frame, 1e-3f);
    runOut();
    EXPECT_TRUE(shown("Canvas/Complete"));
    EXPECT_FALSE(offerUp());
    EXPECT_EQ(timeScale(), paused);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(cash(), 1500);
    // With time running again the run-out stays spent.
    engine.time().setTimeScale(1);
    seconds(2);
    // A second completion would have raised this to 3000.
    EXPECT_EQ(cash(), 1500);
    EXPECT_FALSE(offerUp());
    EXPECT_EQ(timer().levelTime, 0.5f);
}

TEST_F(LevelTimerTest, TheHomeButtonClosesItsDialogAndFailsTheLevel) {
    open();
    drive();
    runOut();
    // The button hides the object it sits on, here the dialog's Close, and then fails the level
    // just as declining the offer does.
    engine::Call close{&object("Canvas/Offer/Close"), "homeButton", "CloseThis", {}};
    ASSERT_TRUE(close.invoke());
    EXPECT_FALSE(shown("Canvas/Offer/Close"));
    EXPECT_TRUE(shown("Canvas/Driving"));
    EXPECT_TRUE(shown("Canvas/Fail"));
    EXPECT_FALSE(shown("Canvas/Complete"));
}

TEST_F(LevelTimerTest, MissingSceneObjectsAreLoggedAndTheirStepsSkipped) {
    engine::LogCapture log;
    // A scene with no canvas, text or dialogs. Starting at 0.5 makes the run-out happen in the
    // first frame, so the missing references are met at once.
    load("objects:\n"
         "  - name: Timer\n"
         "    components:\n"
         "      - {type: LevelsTimer, fields: {levelTime: 0.5}}\n"
         "      - type: homeButton\n");
    step();
    auto& t = *object("Timer").getComponent<game::LevelsTimer>();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "LevelsTimer: timeText names no text; the countdown is not shown."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "LevelsTimer: rewardedVideoDlg names no object; it is left out."));
    // The pause does not depend on the dialog: it comes even though there is nothing to show.
    EXPECT_EQ(timeScale(), paused);
    // No frame follows the grant, so the minute can be compared exactly.
    t.GrantTimeReward();
    EXPECT_EQ(t.levelTime, 60.0f);
    t.rewardedVideoClose();
    t.noVideoDlgFtn();
    t.levelCompCornPick();
    // Called last because it switches off the Timer object itself, which happens even though there
    // is no level to fail.
    object("Timer").getComponent<game::homeButton>()->CloseThis();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "LevelsTimer: no GamePlayUI in the level; the level cannot end."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "homeButton: no GamePlayUI in the level; the level cannot end."));
    EXPECT_FALSE(object("Timer").activeSelf());
}

} // namespace
