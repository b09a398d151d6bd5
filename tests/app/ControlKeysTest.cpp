/*
 * Plays a real level and checks that keyboard keys work the on-screen buttons. The fixture loads
 * the scene and skips the intro; tapKey() then sends SDL events through the InputMapper into the
 * engine's input and runs the game on, and the test looks at which HUD buttons are up or at the
 * camera's view. The mapper must be updated before the frame is stepped, as tapKey() does.
 */
#include "app/InputMapper.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/vehicle/ChaseCamera.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The second level with its intro skipped, the engine off and the driving controls up.
class ControlKeys : public testsupport::GameTest {
protected:
    ControlKeys() {
        mapper.setSizes(1280, 720, 1280, 720);
        engine.input().setScreenSize(1280, 720);
        // Checks in a constructor have to be EXPECT, because ASSERT returns from the function and
        // does not compile here. A failed load is therefore reported, but the setup carries on.
        EXPECT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        EXPECT_TRUE(engine.scenes().loadSceneNow(6));
        step();
        EXPECT_TRUE(engine::ui::driver::click("HUD/GamePlayGUI/SkipBtn"));
        seconds(1);
    }

    // A key tapped as the window sends it, with a frame between its press and its release.
    void tapKey(SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        mapper.handle(e, engine.input());
        mapper.update(1 / 60.0f, engine.input());
        step();
        e.type = SDL_KEYUP;
        mapper.handle(e, engine.input());
        mapper.update(1 / 60.0f, engine.input());
        seconds(1.2f);
    }

    // Relies on find() giving null for a button that is not up at the moment.
    bool shown(std::string_view path) { return engine.find(path) != nullptr; }

    app::InputMapper mapper;
};

TEST_F(ControlKeys, TheEngineLightsAndCameraKeysTapTheirButtons) {
    // The button on show names what a tap would do, so EngineOnBtn means the engine is off.
    ASSERT_TRUE(shown("HUD/GamePlayGUI/EngineOnBtn"));
    tapKey(SDL_SCANCODE_R);
    EXPECT_TRUE(shown("HUD/GamePlayGUI/EngineOffBtn")) << "the engine runs";
    tapKey(SDL_SCANCODE_R);
    EXPECT_TRUE(shown("HUD/GamePlayGUI/EngineOnBtn")) << "and stops again";

    std::vector<std::string> lights;
    for (int i = 0; i < 3; ++i) {
        // The buttons are noted before each tap. Three rounds with one button each give three
        // entries; two at once in a round would push the count past three.
        for (std::string_view path : app::controlsForKey(engine::Key::L)) {
            if (shown(path)) {
                lights.emplace_back(path);
            }
        }
        tapKey(SDL_SCANCODE_L);
    }
    ASSERT_EQ(lights.size(), 3u) << "one headlight button at a time";
    EXPECT_NE(lights[0], lights[1]);
    EXPECT_NE(lights[1], lights[2]);
    EXPECT_NE(lights[0], lights[2]);

    packages::vehicle::ChaseCamera* camera = nullptr;
    for (engine::GameObject* root : engine.scenes().activeScene().roots()) {
        // Keeps the first camera found and leaves the remaining roots unsearched.
        camera = camera ? camera : root->getComponentInChildren<packages::vehicle::ChaseCamera>();
    }
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->view, packages::vehicle::CameraView::Chase);
    tapKey(SDL_SCANCODE_C);
    EXPECT_EQ(camera->view, packages::vehicle::CameraView::Far);
    EXPECT_TRUE(app::controlsForKey(engine::Key::W).empty()) << "driving keys tap nothing";
}

} // namespace
