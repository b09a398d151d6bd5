/*
 * Opens the demo scene and gives its tests short ways to click houses and to reach the controls,
 * colours and camera. The accessors look their object up again on each call and dereference the
 * component unchecked, so open() has to succeed first.
 */
#pragma once

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/demo/DayNight.hpp"
#include "game/demo/HouseSelection.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <string_view>

namespace demotest {

inline constexpr engine::Color green{0, 1, 0, 1};

// The demo scene from the build list on a 1280 x 720 screen, the pointer resting mid-screen.
class DemoTest : public testsupport::GameTest {
protected:
    static constexpr engine::Vec2 middle{640, 360};

    // Returns void because ASSERT_TRUE leaves the function with a bare return. Called from a
    // fixture's constructor, a failure here also keeps googletest from running the test body.
    void open() {
        ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        engine.input().setScreenSize(1280, 720);
        engine.input().setMousePosition(middle);
        ASSERT_TRUE(engine.scenes().loadSceneNow("HouseSelectionDemo"));
        step(2);
    }

    // Where the middle of a house's walls shows on the screen.
    engine::Vec2 onScreen(std::string_view house) {
        // Worked out from the camera as it stands now, so a position kept from before a zoom or
        // glide no longer fits.
        engine::Vec3 p =
            engine::Camera::main()->worldToScreenPoint(object(house).transform().position());
        return {p.x, p.y};
    }
    void click(engine::Vec2 at, int button = 0) {
        // The pointer stays at this place afterwards. The press and the release each get a frame
        // of their own, so the scene sees the button go down and come up.
        engine.input().setMousePosition(at);
        engine.input().pressMouse(button);
        step();
        engine.input().releaseMouse(button);
        step();
    }
    void clickHouse(std::string_view house, int button = 0) { click(onScreen(house), button); }

    // The material as drawn, with a selected house's tint; ownColour() reads the shared material,
    // which the tint must leave untouched.
    engine::Color colour(std::string_view house) {
        return object(house).getComponent<engine::MeshRenderer>()->drawnMaterial()->color;
    }
    engine::Color ownColour(std::string_view house) {
        return object(house).getComponent<engine::MeshRenderer>()->sharedMaterial()->color;
    }
    bool selected(std::string_view house) {
        return object(house).getComponent<game::demo::Houses>()->selected;
    }
    engine::GameObject& picture() { return object("Canvas/HouseImage"); }
    // Null when the image has no sprite.
    engine::Texture* pictureShown() {
        return picture().getComponent<engine::ui::Image>()->sprite.get();
    }
    engine::ui::Toggle& toggle(std::string_view name) {
        return *object("Canvas/Controls/" + std::string(name)).getComponent<engine::ui::Toggle>();
    }
    engine::ui::Slider& slider() {
        return *object("Canvas/Controls/IntensitySlider").getComponent<engine::ui::Slider>();
    }
    engine::Transform& camera() { return engine::Camera::main()->transform(); }
    engine::Transform& anchor() { return object("Anchor").transform(); }
};

} // namespace demotest
