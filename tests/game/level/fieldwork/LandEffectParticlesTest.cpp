// The land effects of the level scenes are particle emitters: the field work's show and hide
// plays and stops them, and what was let go fades out after a hide.
#include "engine/render/ParticleEmitter.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/fieldwork/seedEffect.hpp"
#include "game/level/fieldwork/sprayEffect.hpp"
#include "game/level/fieldwork/waterEffect.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <functional>

namespace {

// One row of the test's table. The test checks that the object is hidden right after `hide`
// returns, so a `hide` that works with a delay must wait that delay out itself.
struct Effect {
    const char* scene;
    const char* rig;
    const char* object; // below the rig
    std::function<void()> show;
    std::function<void()> hide;
};

class LandEffectParticles : public testsupport::GameTest {
protected:
    LandEffectParticles() {
        // A fatal ASSERT returns from the function and so cannot stand in a constructor. A failed
        // load of the build list is therefore only recorded here.
        EXPECT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
    }
};

TEST_F(LandEffectParticles, AnEffectPlaysWhileTheFieldWorkShowsIt) {
    // The table is built before a scene is loaded, so the lambdas look up `instance` when they are
    // called and reach the component of the scene loaded for their row.
    const Effect effects[] = {
        {"8Level4SeedDrill", "TractorSeedDrill_Combined", "DrillDust",
         [] { game::seedEffect::instance->landSeedActive(); },
         [] { game::seedEffect::instance->landSeedDeactive(); }},
        {"11Level7Sprayer", "TractorSprayer_Combined", "Mist",
         [] { game::sprayEffect::instance->landSprayActive(); },
         [] { game::sprayEffect::instance->landSprayDeactive(); }},
        {"9Level5waterTank", "TractorWaterTank_Combined", "Sprinkle",
         [] { game::waterEffect::instance->landWaterActive(); },
         [] { game::waterEffect::instance->landWaterDeactive(); }},
        {"9Level5waterTank", "TractorWaterTank_Combined", "TankWaterfall",
         [this] { object("TractorWaterTank_Combined/TankWaterfall").setActive(true); },
         [this] {
             // The pouring stops `pourStopDelay` seconds after the call. Stepping 0.1 s past that
             // leaves the object hidden on return, as with the immediate hides above.
             game::waterEffect::instance->tankWaterDeactive();
             seconds(game::waterEffect::pourStopDelay + 0.1f);
         }},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.object);
        ASSERT_TRUE(engine.scenes().loadSceneNow(e.scene));
        step();
        // With the rig active, the zero count below comes from the effect object's own hidden
        // state and not from an inactive parent.
        object(e.rig).setActive(true);
        auto* emitter =
            object(std::string(e.rig) + "/" + e.object).getComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        seconds(0.5f);
        EXPECT_EQ(emitter->particleCount(), 0u) << "hidden until the work shows it";

        e.show();
        seconds(0.5f);
        EXPECT_GT(emitter->particleCount(), 20u);
        EXPECT_TRUE(emitter->emitsNow());

        e.hide();
        EXPECT_FALSE(shown(std::string(e.rig) + "/" + e.object));
        // Particles already let go outlive the hide. One lifetime plus 0.1 s outlasts even one
        // emitted just before it, so a count above zero would mean that the emitter went on or
        // froze its particles.
        seconds(emitter->lifetime + 0.1f);
        EXPECT_EQ(emitter->particleCount(), 0u) << "faded out";
    }
}

} // namespace
