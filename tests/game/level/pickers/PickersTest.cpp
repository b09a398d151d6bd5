/*
 * Tests the corn-picking level, where each working picker beyond the first shortens the countdown.
 * On opening, the stored pickerNum decides which pickers start and how far the time is cut; later
 * hires come from coins or a watched video, start the next picker and cut the time again. The
 * tests store crop and count before the load, wait until the pickers have started, and then read
 * the countdown, the progress text, the cash and the hire dialog. One test follows a single picker
 * through its cycle of walking and picking.
 */
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "game/level/pickers/PickerManager.hpp"
#include "game/level/pickers/farmerPickSetter.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/UiThread.hpp"
#include "packages/waypoints/WaypointMover.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <string>
#include <vector>

using game::farmerPickSetter;
using game::LevelsTimer;
using game::PickerManager;

namespace {

const std::filesystem::path pickerScene =
    std::filesystem::path(__FILE__).parent_path() / "scenes" / "Pickers.yaml";

// The corn-picking level's pickers; the video-ad SDK fills its requests unless a test says no.
class PickersTest : public testsupport::GameTest {
protected:
    PickersTest() {
        engine.scenes().setBuildList({{"12Level8Harvester", pickerScene}});
        // The two networks never fill, so an ad that does show must come from the video SDK.
        auto never = packages::ads::SdkBehaviour{packages::ads::LoadOutcome::never(),
                                                 packages::ads::ShowEnd::Finished};
        packages::ads::networkScript(packages::ads::NetworkFormat::Interstitial)
            .setBehaviour(never);
        packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo)
            .setBehaviour(never);
        videoReady(true);
    }
    ~PickersTest() override { packages::platform::waitForUiThread(); }

    void videoReady(bool ready) {
        packages::ads::video::script().setBehaviour(
            {ready ? packages::ads::LoadOutcome::afterFrames(1)
                   : packages::ads::LoadOutcome::never(),
             packages::ads::ShowEnd::Finished});
    }

    // The corn-picking level with that many pickers hired before, up to the pickers' start.
    void open(int hired, const char* crop = "Corn") {
        // Both settings must be stored before the load, since the level reads them as it starts.
        // The pickers start about 0.5 s in, so 0.6 s is just past that.
        engine.settings().setString("Crop", crop);
        engine.settings().setInt("pickerNum", hired);
        ASSERT_TRUE(engine.scenes().loadSceneNow("12Level8Harvester"));
        seconds(0.6f);
    }

    PickerManager& manager() { return *PickerManager::instance.get(); }
    float levelTime() { return LevelsTimer::instance->levelTime; }
    // Pickers count from 1, and picker 1 works without being hired, so the n-th hire starts picker
    // n + 1.
    farmerPickSetter& picker(int n) {
        return *object("Picker" + std::to_string(n)).getComponent<farmerPickSetter>();
    }
    std::vector<bool> working() {
        std::vector<bool> w;
        for (int n = 1; n <= 4; ++n) {
            w.push_back(picker(n).startWorking);
        }
        return w;
    }
    std::string progress() {
        return object("Canvas/Progress").getComponent<engine::ui::Text>()->text;
    }
    int hired() { return engine.settings().getInt("pickerNum"); }
    int cash() { return engine.settings().getInt("v_Cash"); }
};

TEST_F(PickersTest, TheHiredCountDecidesWhoStartsAndHowLongTheCountdownRuns) {
    struct Case {
        int hired;
        std::vector<bool> working;
        float factor;
        bool dialog;
    };
    // For 0 to 3 hires the factor is 1 / (hired + 1), so two hires leave a third of the time.
    // Counts outside that range, 4 and -2, act like no hires at all.
    const std::vector<Case> cases{
        {0, {true, false, false, false}, 1, true},      {1, {true, true, false, false}, 0.5f, true},
        {2, {true, true, true, false}, 1.0f / 3, true}, {3, {true, true, true, true}, 0.25f, false},
        {4, {true, false, false, false}, 1, true},      {-2, {true, false, false, false}, 1, true},
    };
    for (const Case& c : cases) {
        engine.settings().setString("Crop", "Corn");
        engine.settings().setInt("pickerNum", c.hired);
        ASSERT_TRUE(engine.scenes().loadSceneNow("12Level8Harvester"));
        // Just before the pickers start: nobody works yet and the time is still uncut.
        seconds(0.45f);
        EXPECT_EQ(working(), (std::vector<bool>{false, false, false, false})) << c.hired;
        EXPECT_EQ(progress(), "00%") << c.hired;
        float before = levelTime();
        seconds(0.1f);
        EXPECT_EQ(working(), c.working) << c.hired;
        // About 0.05 s runs off before the cut. With 599.55 s left and one hire, (599.55 - 0.05) *
        // 0.5 gives 299.75; the tolerance covers the few frames that follow the cut.
        EXPECT_NEAR(levelTime(), (before - 0.05f) * c.factor, 0.1f) << c.hired;
        EXPECT_EQ(shown("Canvas/HireDlg"), c.dialog) << c.hired;
        // An out-of-range count is left in the settings as it was, not corrected.
        EXPECT_EQ(hired(), c.hired) << c.hired;
    }
}

TEST_F(PickersTest, ACoinHireTakesAThousandStartsTheNextPickerAndHalvesTheTimeLeft) {
    open(1);
    // Lets the progress leave 00%, so that its return to 00% after the hire can be seen.
    seconds(30);
    EXPECT_NE(progress(), "00%");
    engine.settings().setInt("v_Cash", 1000);
    float before = levelTime();
    manager().purchasePicker();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(hired(), 2);
    EXPECT_TRUE(picker(3).startWorking);
    // A hire during play halves whatever is left, even for the third picker, whereas opening the
    // level with two hired leaves a third.
    EXPECT_NEAR(levelTime(), before * 0.5f, 1e-3);
    step();
    // The shortened time becomes the new base of the percentage, so progress starts over.
    EXPECT_EQ(progress(), "00%");

    // Too few coins: nothing happens at all.
    engine.settings().setInt("v_Cash", 999);
    before = levelTime();
    manager().purchasePicker();
    EXPECT_EQ(cash(), 999);
    EXPECT_EQ(hired(), 2);
    EXPECT_FALSE(picker(4).startWorking);
    EXPECT_NEAR(levelTime(), before, 1e-3);
}

TEST_F(PickersTest, AWatchedVideoGrantsAHire) {
    open(0);
    float before = levelTime();
    manager().watchVideo();
    ASSERT_TRUE(packages::ads::shownAd());
    // Showing the video grants nothing yet; the hire is counted once it has been watched to the
    // end.
    EXPECT_EQ(hired(), 0);
    packages::ads::finishShownAd();
    step();
    EXPECT_EQ(hired(), 1);
    EXPECT_TRUE(picker(2).startWorking);
    EXPECT_NEAR(levelTime(), before * 0.5f, 0.1f);
}

TEST_F(PickersTest, WithoutAVideoTheHireButtonOnlyClicks) {
    videoReady(false);
    open(0);
    // Clears the sounds started while opening, so the one click counted below is the button's.
    engine::AudioSystem::current().clearStarts();
    float before = levelTime();
    manager().watchVideo();
    step(3);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(hired(), 0);
    EXPECT_FALSE(picker(2).startWorking);
    EXPECT_NEAR(levelTime(), before, 0.1f);
}

TEST_F(PickersTest, TheFourthHireHidesTheDialogAndLaterHiresOnlyCount) {
    open(2);
    engine.settings().setInt("v_Cash", 5000);
    // Two hires mean three pickers at work, so this purchase brings in the fourth and last.
    manager().purchasePicker();
    EXPECT_TRUE(picker(4).startWorking);
    EXPECT_FALSE(shown("Canvas/HireDlg"));
    float before = levelTime();
    // With nobody left to start, the purchase still takes its 1000 and raises the count, but the
    // countdown is not cut.
    manager().purchasePicker();
    EXPECT_EQ(cash(), 3000);
    EXPECT_EQ(hired(), 4);
    EXPECT_NEAR(levelTime(), before, 1e-3);
}

TEST_F(PickersTest, TheProgressTextRoundsToAtLeastTwoDigitsAndOnlyInCorn) {
    struct Case {
        float levelTime, base;
        const char* text;
    };
    // The text is the share of the base already used: 92.6 of 100 left is 7.4% done, shown as 07%,
    // and 0.3 left rounds up to 100%. A base of 0 gives 00% rather than a division by zero.
    for (Case c : {Case{92.6f, 100, "07%"}, Case{0.3f, 100, "100%"}, Case{100, 100, "00%"},
                   Case{50, 100, "50%"}, Case{10, 0, "00%"}}) {
        EXPECT_EQ(PickerManager::progressText(c.levelTime, c.base), c.text) << c.levelTime;
    }

    open(0, "Wheat");
    // A marker text: if the manager wrote any progress for wheat, it would be overwritten within
    // the five seconds.
    object("Canvas/Progress").getComponent<engine::ui::Text>()->text = "scene";
    seconds(5);
    EXPECT_EQ(progress(), "scene");
}

TEST_F(PickersTest, AStartedPickerWalksFiveSecondsThenPicksAndStepsOnForEver) {
    // A fixed seed makes the pickers' random paces the same on every run.
    engine::Random::global().seed(7);
    engine.settings().setString("Crop", "Corn");
    ASSERT_TRUE(engine.scenes().loadSceneNow("12Level8Harvester"));
    // Steps up to the very frame in which picker 1 starts, so the marks below count from there and
    // not from the scene load.
    while (!picker(1).once) {
        step();
    }
    double start = engine.time().time();
    auto& anim = *object("Picker1").getComponent<engine::Animator>();
    auto& mover = *object("Picker1").getComponent<packages::waypoints::WaypointMover>();
    for (int n = 1; n <= 4; ++n) {
        float pace = object("Picker" + std::to_string(n)).getComponent<engine::Animator>()->speed;
        EXPECT_GE(pace, 0.8f);
        EXPECT_LE(pace, 1.4f);
    }
    EXPECT_TRUE(mover.moving());
    // Each mark lies close to one side of a change of state. Picking lasts 6.05 s and the walk
    // after it 1 s, so the changes fall at 5, 11.05, 12.05 and 18.1 s.
    struct Mark {
        double at;
        const char* state;
    };
    // Picking from 5 s, walking from 11.05 s, picking from 12.05 s, walking from 18.1 s.
    for (Mark m : {Mark{4.9, "walkingm"}, Mark{5.1, "pickCrop"}, Mark{10.95, "pickCrop"},
                   Mark{11.15, "walkingm"}, Mark{12.15, "pickCrop"}, Mark{18.0, "pickCrop"},
                   Mark{18.2, "walkingm"}}) {
        until(start + m.at);
        EXPECT_EQ(anim.currentState(), m.state) << m.at;
    }

    // Starting it again changes nothing.
    float travelled = mover.travelled();
    picker(1).startWorking = true;
    step();
    // A restart would send the picker back to the beginning of its path and make this distance
    // smaller.
    EXPECT_GE(mover.travelled(), travelled);
    EXPECT_EQ(anim.currentState(), "walkingm");
}

} // namespace
