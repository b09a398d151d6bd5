/*
 * Follows one level step by step from its intro camera to driving and pausing, with direct clicks
 * and waits in place of a bot. Each stage depends on the one before: the intro must end before the
 * tractor is current, and the engine must run before the gas is pressed.
 */
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/e2e/LevelFixture.hpp"

using packages::vehicle::Vehicle;

namespace {

constexpr int cultivatorLevel = 6;

class Level2HandOver : public e2e::LevelTest {};

} // namespace

TEST_F(Level2HandOver, IntroHandsOverThePlainTractorThenItDrivesAndPauses) {
    engine::LogCapture log;
    open(cultivatorLevel, 1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "6Level2Cultivator");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(levelbot::shown("IntroKit/IntroCam"));
    EXPECT_FALSE(levelbot::shown("Tractor"));

    seconds(14);
    Vehicle* tractor = vehicle("Tractor");
    // Fatal, because the pointer is dereferenced from here on.
    ASSERT_NE(tractor, nullptr);
    EXPECT_EQ(packages::vehicle::current(), tractor);
    EXPECT_FALSE(levelbot::shown("IntroKit/IntroCam"));
    EXPECT_TRUE(levelbot::shown("RigCam"));
    EXPECT_FALSE(levelbot::shown("TractorCultivator_Combined"));
    EXPECT_TRUE(levelbot::shown("HUD/Dialogs/FirstDlg"));
    EXPECT_TRUE(levelbot::shown("HUD/GamePlayGUI/EngineHandPointer"));
    EXPECT_FALSE(tractor->engineRunning());

    click("HUD/GamePlayGUI/EngineOnBtn");
    EXPECT_FALSE(levelbot::shown("HUD/GamePlayGUI/EngineHandPointer"));
    seconds(1);
    EXPECT_TRUE(tractor->engineRunning());
    click("HUD/Dialogs/FirstDlg/OkBtn");
    EXPECT_FALSE(levelbot::shown("HUD/Dialogs/FirstDlg"));

    // The baseline for the gas check, which asks for a gain of more than 10 and not for an
    // absolute speed.
    float standing = tractor->speed();
    auto gas = engine::ui::driver::press("DrivingUI/GasBtn");
    // An empty result would make the release below dereference nothing.
    ASSERT_TRUE(gas);
    seconds(2);
    EXPECT_GT(tractor->speed(), standing + 10);
    engine::ui::driver::release(*gas);

    backKey();
    EXPECT_TRUE(levelbot::shown("HUD/Panels/PausePanel"));
    // Pausing slows time almost to a stop but not to zero; the second back key must restore it to
    // 1.
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.000001f);
    backKey();
    EXPECT_FALSE(levelbot::shown("HUD/Panels/PausePanel"));
    EXPECT_TRUE(levelbot::shown("HUD/GamePlayGUI"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}
