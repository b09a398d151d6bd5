/*
 * Drives a tagged rig over a field to check how ground patches are laid, then checks how they are
 * taken away again. The spawning tests use the shared field scene: the blade's tag, the cultivator
 * flag and the speed are set first, then frames are stepped and the objects tagged `cultFields`
 * are counted. The replacer tests build small scenes from inline YAML and call the components
 * directly. Destruction and the tank's stop are both deferred, so those tests look once before and
 * once after the frame in which the effect is due.
 */
#include "LandFixture.hpp"
#include "game/level/fieldwork/CultTextChange.hpp"
#include "game/level/fieldwork/waterEffect.hpp"
#include "game/level/fieldwork/waterSprayTexChange.hpp"

#include <string>
#include <vector>

namespace {

class PatchSpawning : public landtest::LandTest {};

} // namespace

// A patch is laid, then the next waits for the delayed re-arm k / speed seconds later, which runs
// in the first frame after its delay; the counting step of the frame after lays the next one.
TEST_F(PatchSpawning, PatchesAreThrottledByKOverSpeed) {
    // `patches` is the total after `frames` frames, counting the one laid in the first frame.
    struct Case {
        const char* tag;
        float kmh;
        int frames;
        int patches;
    };
    // With a patch every 10 frames, 30 frames lay them in frames 1, 11 and 21, which makes 3.
    // Every 2 frames gives frames 1, 3, up to 29, which makes 15. Every 27 frames gives 1, 28 and
    // 55, so 3 in 60. The last two tags expect no patch at all.
    for (const Case& c : {// 0.5 / 3.6 s is 8.3 frames: a patch every 10 frames.
                          Case{"landCultivate", 3.6f, 30, 3},
                          // Under one frame: re-armed in the next frame, a patch every 2.
                          Case{"landCultivate", 36, 30, 15},
                          // 30 / 70 s is 25.7 frames: a patch every 27 frames.
                          Case{"landSprayer", 70, 60, 3}, Case{"landWatering", 70, 60, 3},
                          Case{"landSeedDrill", 36, 30, 0}, Case{"harvester", 36, 30, 0}}) {
        // Static state such as the completion latch and the cultivator flag outlives a scene, so
        // each row resets it before opening its own.
        engine::statics::resetAll();
        open();
        work(c.tag);
        lowerCultivator(true);
        drive(c.kmh);
        physicsSteps(c.frames);
        EXPECT_EQ(patches(), c.patches) << c.tag << " at " << c.kmh;
    }
}

TEST_F(PatchSpawning, APatchStaysWhereItWasLaidWithoutAParent) {
    open();
    work("landCultivate");
    lowerCultivator(true);
    drive(3.6f);
    physicsSteps(1);
    std::vector<engine::GameObject*> laid = engine.findGameObjectsWithTag("cultFields");
    ASSERT_EQ(laid.size(), 1u);
    // Taken in the frame that laid the patch, while the spawner is still at that spot.
    engine::Vec3 at = object("Rig/Spawner").transform().position();
    EXPECT_EQ(laid[0]->parent(), nullptr);
    EXPECT_EQ(laid[0]->transform().position(), at);
    // 3.6 km/h is 1 m/s, so 30 frames of 1/60 s carry the spawner about half a metre on. More
    // patches are laid meanwhile, but `laid` still holds just the first.
    physicsSteps(30);
    EXPECT_EQ(laid[0]->transform().position(), at);
    EXPECT_NE(object("Rig/Spawner").transform().position(), at);
}

namespace {

class PatchReplacers : public testsupport::GameTest {
protected:
    // Patches of both tags, an object of another tag, and a patch under a parent.
    void patchScene() {
        // The repeats make three `Cult` and two `Water` objects. `Child` is the fourth
        // `cultFields` patch and sits under a parent, so a replacer that looked at root objects
        // alone would leave one behind.
        load(R"(
objects:
  - name: Replacer
    components:
      - type: CultTextChange
        fields: { wholeCultLand: WholeCult }
      - type: waterSprayTexChange
        fields: { wholeWaterTex: WholeWater }
  - { name: WholeCult, active: false }
  - { name: WholeWater, active: false }
  - { name: Cult, tag: cultFields, repeat: { count: [3, 1, 1], step: [1, 0, 0] } }
  - { name: Water, tag: waterFields, repeat: { count: [2, 1, 1], step: [1, 0, 0] } }
  - { name: Other, tag: Player }
  - { name: Loose, children: [{ name: Child, tag: cultFields }] }
)");
        step();
    }
    int tagged(const char* tag) {
        return static_cast<int>(engine.findGameObjectsWithTag(tag).size());
    }
    engine::GameObject& replacer() { return *engine.find("Replacer"); }
};

} // namespace

TEST_F(PatchReplacers, EachReplacerRemovesItsTagOnlyAtTheEndOfTheFrame) {
    struct Case {
        const char* call;
        int cultLeft, waterLeft;
        bool wholeCult, wholeWater;
    };
    // `removeSprayTex` clears the water patches like `ChangeWaterTex` but leaves the whole texture
    // hidden, hence false in both last columns.
    for (const Case& c :
         {Case{"ChangeTexture", 0, 2, true, false}, Case{"ChangeWaterTex", 4, 0, false, true},
          Case{"removeSprayTex", 4, 0, false, false}}) {
        patchScene();
        std::string call = c.call;
        if (call == "ChangeTexture") {
            replacer().getComponent<game::CultTextChange>()->ChangeTexture();
        } else if (call == "ChangeWaterTex") {
            replacer().getComponent<game::waterSprayTexChange>()->ChangeWaterTex();
        } else {
            replacer().getComponent<game::waterSprayTexChange>()->removeSprayTex();
        }
        // For `ChangeTexture` this shows the delay: its four patches are still found after the
        // call and are gone after the next step. For the other two calls it shows that the cult
        // patches are untouched.
        EXPECT_EQ(tagged("cultFields"), 4) << c.call << ": destroyed at the end of the frame";
        step();
        EXPECT_EQ(tagged("cultFields"), c.cultLeft) << c.call;
        EXPECT_EQ(tagged("waterFields"), c.waterLeft) << c.call;
        EXPECT_EQ(tagged("Player"), 1) << c.call;
        EXPECT_EQ(shown("WholeCult"), c.wholeCult) << c.call;
        EXPECT_EQ(shown("WholeWater"), c.wholeWater) << c.call;
        // The next row again expects to start from four cult and two water patches, so this row's
        // objects are destroyed first.
        for (engine::GameObject* root : engine.scenes().activeScene().roots()) {
            if (root->alive()) {
                engine.destroyImmediate(*root);
            }
        }
        step();
    }
}

TEST_F(PatchReplacers, TheTankStopsPouringTwoSecondsAfterItIsAsked) {
    load(R"(
objects:
  - name: Tank
    components:
      - type: waterEffect
        fields: { waterFall: Fall }
  - { name: Fall }
)");
    step();
    engine::GameObject& fall = *engine.find("Fall");
    engine.find("Tank")->getComponent<game::waterEffect>()->tankWaterDeactive();
    // The stop is due at 2 s, or 120 frames of 1/60 s. Looking after 119 and after 121 frames
    // brackets it without depending on which side of the limit frame 120 falls.
    step(119);
    EXPECT_TRUE(fall.activeSelf());
    step(2);
    EXPECT_FALSE(fall.activeSelf());
}
