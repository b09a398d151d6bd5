/*
 * Loads a real level from the game's build list, skips its intro and checks the touch controls as
 * a player would meet them. One test goes through the three control modes at five screen sizes and
 * compares the bounds of all active pointer handlers; the other taps the mode button and follows
 * its label. Both change mode by clicking the button, so the HUD has to be active and a frame must
 * run before the result is read.
 */
#include "engine/core/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "support/GameFixture.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Control {
    std::string path;
    engine::ui::Rect rect;
};

std::string pathOf(const engine::GameObject& object) {
    // The path is built from the leaf upward, putting each parent's name in front, which gives the
    // same form as the paths passed to click.
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

// The second level's driving screen with its intro skipped: the HUD and the driving controls.
class ControlLayout : public testsupport::GameTest {
protected:
    ControlLayout() {
        packages::registerLocalizationAssets(engine.assets());
        engine.input().setScreenSize(1280, 720);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        EXPECT_TRUE(engine.scenes().loadSceneNow(6));
        step();
        EXPECT_TRUE(engine::ui::driver::click("HUD/GamePlayGUI/SkipBtn"));
        seconds(1);
    }

    // Every shown control a finger can press, on screen.
    std::vector<Control> touchControls() {
        std::vector<Control> out;
        engine.forEachActiveObject([&](engine::GameObject& o) {
            if (o.getComponent<engine::ui::PointerHandler>()) {
                // A handler without a frame has no bounds to compare and is left out.
                if (auto frame = engine::ui::frameOf(o)) {
                    out.push_back({pathOf(o), frame->bounds()});
                }
            }
            return true;
        });
        return out;
    }
};

TEST_F(ControlLayout, NoTwoTouchControlsOverlapAndNoneLeavesTheScreenAtAnySize) {
    struct Size {
        int width;
        int height;
    };
    const std::vector<Size> sizes{{1280, 720}, {1600, 720}, {2400, 1080}, {1024, 768}, {720, 1280}};
    for (int mode = 0; mode < 3; ++mode) {
        for (Size size : sizes) {
            engine.input().setScreenSize(size.width, size.height);
            step();
            std::vector<Control> controls = touchControls();
            std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) +
                                " mode " + std::to_string(mode) + ": ";
            // With an empty list the loops below would pass without checking anything, so a
            // minimum number of controls is required first.
            EXPECT_GE(controls.size(), 6u) << where;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const engine::ui::Rect& r = controls[i].rect;
                // Half a pixel of tolerance allows for rounding in the layout.
                EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f &&
                            r.max.x <= static_cast<float>(size.width) + 0.5f &&
                            r.max.y <= static_cast<float>(size.height) + 0.5f)
                    << where << controls[i].path << " leaves the screen: (" << r.min.x << ", "
                    << r.min.y << ") to (" << r.max.x << ", " << r.max.y << ")";
                // Starting at i + 1 compares each pair once and no control with itself; six
                // controls make 15 pairs.
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_TRUE(r.intersect(controls[j].rect).empty())
                        << where << controls[i].path << " overlaps " << controls[j].path;
                }
            }
        }
        // The size goes back to the starting one before the click that selects the next mode.
        engine.input().setScreenSize(1280, 720);
        step();
        ASSERT_TRUE(engine::ui::driver::click("HUD/GamePlayGUI/ControlBtn"));
        step();
    }
}

} // namespace

namespace {

TEST_F(ControlLayout, TheControlModeButtonShowsTheModeInUse) {
    engine::ui::Text* label =
        object("HUD/GamePlayGUI/ControlBtn/Label").getComponent<engine::ui::Text>();
    ASSERT_TRUE(label);
    std::vector<std::string> shown{label->text};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::ui::driver::click("HUD/GamePlayGUI/ControlBtn"));
        step();
        shown.push_back(label->text);
    }
    EXPECT_EQ(shown[3], shown[0]) << "three taps go round the modes";
    // The starting mode is not fixed here, so the three labels read after the taps are sorted
    // before the comparison. The first entry stays out, since it repeats the last.
    std::sort(shown.begin() + 1, shown.end());
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()),
              (std::vector<std::string>{"Buttons", "Steering", "Tilt"}));
}

} // namespace
