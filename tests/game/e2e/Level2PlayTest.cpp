#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/e2e/DrivingBot.hpp"
#include "game/e2e/LevelFixture.hpp"

using Bot = e2e::DrivingBot;

namespace {

constexpr int cultivatorLevel = 6;

// Level 2 played through with the on-screen controls, from the scene start, the way a player
// who came from the level screen (level 2 of wheat, the only one unlocked after level 1) does.
class Level2Play : public e2e::LevelTest {
protected:
    void SetUp() override {
        open(cultivatorLevel);
        engine.settings().setInt("currentLevel", 1);
        engine.settings().setInt("UnlockLevelsWheat", 1);
    }

    // Runs frames until the object shows, for at most that many seconds.
    bool waitFor(std::string_view path, float limit) {
        for (int i = 0; i < limit * 60; ++i) {
            if (shown(path)) {
                return true;
            }
            step();
        }
        return shown(path);
    }

    std::string where() {
        auto* v = packages::vehicle::current();
        if (!v) {
            return "no vehicle";
        }
        engine::Vec3 p = v->transform().position();
        return v->gameObject().name() + " at (" + std::to_string(p.x) + ", " + std::to_string(p.z) +
               "), " + std::to_string(v->speed()) + " km/h";
    }

    std::string progress() {
        return object("HUD/GamePlayGUI/Progress").getComponent<engine::ui::Text>()->text;
    }

    // The intro, the first dialog and the engine: the tractor ready to go.
    void handOver() {
        ASSERT_TRUE(waitFor("HUD/Dialogs/FirstDlg", 14));
        click("HUD/Dialogs/FirstDlg/OkBtn");
        EXPECT_TRUE(shown("Arrows/Attach"));
        click("HUD/GamePlayGUI/EngineOnBtn");
        seconds(1.1f);
    }
};

} // namespace

TEST_F(Level2Play, FromTheIntroToTheCompletePanel) {
    engine::LogCapture log;
    Bot bot(engine);
    handOver();

    // To the cultivator in the implement shed: the rigs swap, then the go-to-land panel.
    // The driving controls go the moment it touches.
    ASSERT_TRUE(bot.driveThrough({{6, 0}, {22, 5}, {22, 16}}, 15, 40, [&] {
        return !shown("DrivingUI");
    })) << where();
    ASSERT_TRUE(waitFor("HUD/Dialogs/GoToLandPanel", 5));
    EXPECT_TRUE(shown("TractorCultivator_Combined"));
    EXPECT_FALSE(shown("Tractor"));
    EXPECT_FALSE(shown("ParkedCultivator"));
    click("HUD/Dialogs/GoToLandPanel/OkBtn");
    EXPECT_TRUE(shown("Arrows/Field"));

    // Up the farm road and through the field's gate, then the cultivator down.
    ASSERT_TRUE(bot.driveThrough({{14, 3}, {3, 20}, {3, 95}, {15, 99}, {30, 105}}, 25, 60))
        << where();
    EXPECT_TRUE(shown("HUD/GamePlayGUI/Progress"));
    click("HUD/GamePlayGUI/LowerBtn");
    EXPECT_TRUE(shown("HUD/GamePlayGUI/RaiseBtn"));

    // Laps round the field until it is ploughed.
    std::vector<Bot::Point> lap{{60, 86}, {61, 134}, {29, 134}, {29, 86}};
    auto ploughed = [&] { return shown("HUD/Dialogs/ComeBackPanel"); };
    for (int laps = 0; laps < 6 && !ploughed(); ++laps) {
        bot.driveThrough(lap, 16, 90, ploughed, 4);
    }
    ASSERT_TRUE(ploughed()) << where() << ", " << progress();
    EXPECT_EQ(progress(), "100%");
    int patches = static_cast<int>(engine.findGameObjectsWithTag("cultFields").size());
    EXPECT_GT(patches, 1000);
    click("HUD/Dialogs/ComeBackPanel/OkBtn");
    EXPECT_TRUE(shown("CultivatedSurface"));
    EXPECT_FALSE(shown("HUD/GamePlayGUI/Progress"));
    EXPECT_TRUE(shown("Arrows/Detach"));
    step();
    EXPECT_TRUE(engine.findGameObjectsWithTag("cultFields").empty());

    // Back to the shed, in forwards: the tines reach the zone, the detach button shows.
    click("HUD/GamePlayGUI/RaiseBtn");
    ASSERT_TRUE(bot.driveThrough(
        {{28, 105}, {15, 99}, {3, 92}, {3, 30}, {7, 4}, {16, 2}, {22, 7}, {22, 17}}, 25, 90,
        [&] { return shown("HUD/GamePlayGUI/DetachBtn"); }))
        << where();
    bot.stop();
    seconds(1.1f);
    click("HUD/GamePlayGUI/DetachBtn");
    ASSERT_TRUE(shown("HUD/Dialogs/GoGaragePanel"));
    click("HUD/Dialogs/GoGaragePanel/OkBtn");
    EXPECT_TRUE(shown("Finish"));
    EXPECT_TRUE(shown("Arrows/Park"));

    // Out of the shed backwards and into the garage.
    ASSERT_TRUE(bot.reverse(12, 20)) << where();
    int cash = engine.settings().getInt("v_Cash");
    ASSERT_TRUE(bot.driveThrough({{10, 4}, {-14, 4}, {-22, 9}, {-22, 17}}, 15, 40, [&] {
        return shown("HUD/Panels/CompletePanel");
    })) << where();
    step(12);
    EXPECT_TRUE(shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(engine.settings().getInt("v_Cash"), cash + 1500);
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 2);
    for (const auto& e : log.entries()) {
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    }
}

TEST_F(Level2Play, TheCountdownRunsOutAndClosingTheOfferFailsTheLevel) {
    handOver();
    ASSERT_TRUE(waitFor("HUD/Panels/TimeUpDlg", 300));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.000001f);
    click("HUD/Panels/TimeUpDlg/CloseBtn");
    EXPECT_TRUE(shown("HUD/Panels/FailPanel"));
    EXPECT_FALSE(shown("HUD/Panels/TimeUpDlg"));
    EXPECT_EQ(engine.settings().getInt("UnlockLevelsWheat"), 1);
}
