/*
 * Runs two scripted levelbot sessions against the real scenes and checks which pictures they
 * report and in what order. Each script gets the callback from picture(), which appends names to
 * the fixture's pictures, and play() then drives the script. The first session starts from the
 * launch scene, the second loads the demo scene directly.
 */
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "levelbot/Demo.hpp"
#include "levelbot/Promo.hpp"

namespace {

class BotPlay : public e2e::LevelTest {
protected:
    std::vector<std::string> pictures;
    // The returned callback captures this, so a script holding it must not outlive the fixture.
    std::function<void(const std::string&)> picture() {
        return [this](const std::string& name) { pictures.push_back(name); };
    }
};

TEST_F(BotPlay, TheQuitPopUpAndTheMoreGamesGridFromTheLaunchScene) {
    open(0, 0);
    levelbot::Script script = levelbot::promo(picture());
    play(script, 20);
    EXPECT_EQ(engine.scenes().activeSceneName(), "1MainMenu");
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"quit-popup-splash", "quit-popup-carousel", "more-games"}));
}

TEST_F(BotPlay, TheHouseDemoWithTheMouse) {
    engine::LogCapture log;
    ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) / "scenes" /
                                              "build.yaml"));
    engine.input().setScreenSize(1280, 720);
    // Half of 1280 x 720, so the mouse starts at the centre of the screen.
    engine.input().setMousePosition({640, 360});
    ASSERT_TRUE(engine.scenes().loadSceneNow("HouseSelectionDemo"));
    levelbot::Script script = levelbot::demo(picture());
    play(script, 20);
    EXPECT_EQ(pictures, (std::vector<std::string>{"demo-day", "demo-night"}));
    // The wheel took the camera down from its starting height.
    EXPECT_LT(engine::Camera::main()->transform().position().y, 12);
    // Only the demo's own start-up report.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

} // namespace
