/*
 * Steps an engine with a panel whose clip moves the fill of a child image, and checks the fill
 * halfway, with time nearly stopped and after the clip's end.
 */
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

// A panel's scene animation filling a bar image, the way a fuel station fills its gauge.
class UiAnimation : public testsupport::EngineTest {
protected:
    UiAnimation() { engine::registerEngineModules(engine.assets()); }
};

TEST_F(UiAnimation, AClipDrivesAnImageFillAmountOnScaledTime) {
    engine.assets().add<engine::AnimationClip>(
        "fuelFill", engine::parseClip("length: 6\ncurves:\n"
                                      "  - {path: Bar, property: Image.fillAmount,"
                                      " keys: [[0, 0], [6, 1]]}\n",
                                      "fuelFill.yaml", "fuelFill"));
    auto& panel = make("FuelingPanel");
    auto& bar = make("Bar", &panel);
    auto& image = bar.addComponent<engine::ui::Image>();
    image.type = engine::ui::ImageType::Filled;
    auto animation = std::make_unique<engine::Animation>();
    animation->clip = engine.assets().get<engine::AnimationClip>("fuelFill");
    animation->clips = {animation->clip};
    animation->playAutomatically = true;
    // The component is filled in before it joins the panel, so the clip and the automatic start
    // are already set when it is added.
    panel.addComponent(std::move(animation));

    step(180); // 3 s
    EXPECT_NEAR(image.fillAmount(), 0.5f, 0.01f);
    engine.time().setTimeScale(0.000001f);
    // At this scale another 180 steps add about 3 millionths of a second, so the fill must stay at
    // 0.5.
    step(180);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 0.01f);
    engine.time().setTimeScale(1);
    // 200 steps are about 3.33 s, which takes the clip to 6.33 s, past its last key at 6, so the
    // fill ends at exactly 1.
    step(200);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}
