/*
 * Tests the Animator, which plays the states of a controller and moves between them by conditions,
 * exit times or direct requests. A frame runs update, then lateUpdate, then the animation, so
 * flags set by a script take effect in the same frame, while the script's update sees the pose of
 * the frame before. The expected levels are worked out from frames of 1/64 s: a quarter-second
 * fade has 16 steps, and after i of them the target weighs i/16. During a fade the current state
 * is already the target.
 */
#include "AnimTestSupport.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene/SceneFile.hpp"

#include <gtest/gtest.h>

using animtest::frame;
using animtest::Gauge;
using engine::Animator;
using engine::GameObject;
using engine::Vec3;

namespace {

class AnimatorTest : public animtest::AnimTest {
protected:
    // Clips come before controllers, which look them up by name while being parsed. "low" and
    // "high" are easy to tell apart in a blend: one runs from 0 to 1 over a second, the other
    // stays at 10 and, having a single key at 0, has no length at all.
    AnimatorTest() {
        // A 1 s bar: the gauge rises, a child needle moves, turns and grows, a lamp comes on.
        clip("rise", "curves:\n"
                     "  - {property: AnimTestGauge.level, keys: [[0, 0], [1, 1]]}\n"
                     "  - {path: Needle, property: localPosition.y, keys: [[0, 0], [1, 2]]}\n"
                     "  - {path: Needle, property: localEulerAngles.z, keys: [[0, 0], [1, 90]]}\n"
                     "  - {path: Needle, property: localScale.x, keys: [[0, 1], [1, 3]]}\n"
                     "  - {path: Lamp, property: active, keys: [[0, 0], [0.5, 1]]}\n");
        clip("low", "loop: true\ncurves:\n"
                    "  - {property: AnimTestGauge.level, keys: [[0, 0], [1, 1]]}\n");
        clip("high", "curves:\n  - {property: AnimTestGauge.level, keys: [[0, 10]]}\n");
        bar = controller("bar", "states:\n  - {name: Rise, clip: rise}\n");
        // The rider's flags, written every frame by the game, switch the pose over 0.25 s.
        rider = controller("rider", "parameters: { idleAnim: true, walkAnim: false }\n"
                                    "states:\n"
                                    "  - {name: Idle, clip: low}\n"
                                    "  - {name: Walk, clip: high}\n"
                                    "transitions:\n"
                                    "  - {anyState: true, to: Walk, duration: 0.25,\n"
                                    "     conditions: {walkAnim: true, idleAnim: false}}\n"
                                    "  - {anyState: true, to: Idle, duration: 0.25,\n"
                                    "     conditions: {idleAnim: true}}\n");
    }

    // A bar object with its needle and a hidden lamp, animated by `with`.
    Animator& barObject(const std::string& name, std::shared_ptr<engine::AnimatorController> with) {
        auto [o, g] = gauged(name);
        make("Needle", o);
        make("Lamp", o, false);
        gauge = g;
        return animate(*o, std::move(with));
    }

    std::shared_ptr<engine::AnimatorController> bar;
    std::shared_ptr<engine::AnimatorController> rider;
    // Belongs to the object barObject made last; tests that build their object with gauged() leave
    // it null.
    Gauge* gauge = nullptr;
};

TEST_F(AnimatorTest, ClipDrivesFloatsAndTransformsOnScaledTime) {
    Animator& scaled = barObject("Scaled", bar);
    // Kept aside because the second barObject call below points gauge at the other bar.
    Gauge* scaledGauge = gauge;
    GameObject& o = scaled.gameObject();
    engine::Transform& needle = o.findChild("Needle")->transform();
    GameObject& lamp = *o.findChild("Lamp");
    Animator& unscaled = barObject("Unscaled", bar);
    unscaled.unscaledTime = true;

    // A quarter of the way through: y is 0.25 * 2 = 0.5, the angle 0.25 * 90 = 22.5 and the scale
    // 1 + 0.25 * 2 = 1.5.
    frames(16);
    EXPECT_FLOAT_EQ(scaledGauge->level, 0.25f);
    EXPECT_FLOAT_EQ(needle.localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(needle.localEulerAngles().z, 22.5f);
    EXPECT_FLOAT_EQ(needle.localScale().x, 1.5f);
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_FLOAT_EQ(scaled.normalizedTime(), 0.25f);
    frames(16);
    EXPECT_TRUE(lamp.activeSelf()) << "a step at 0.5 s";

    // Paused: the scaled bar all but stands still; the unscaled one moves on.
    engine.time().setTimeScale(0.000001f);
    // 48 frames in all put the unscaled bar at 0.75 s, while the scaled one gains less than a
    // millionth of a second.
    frames(16);
    EXPECT_NEAR(scaledGauge->level, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(gauge->level, 0.75f);

    engine.time().setTimeScale(1);
    frames(64);
    EXPECT_FLOAT_EQ(scaledGauge->level, 1) << "a single play holds its last frame";
    EXPECT_FLOAT_EQ(needle.localEulerAngles().z, 90);
    // The scaled bar has run for 0.5 + 1 = 1.5 s. The pose is held at the last key, but the
    // normalized time keeps counting past 1.
    EXPECT_GT(scaled.normalizedTime(), 1.4f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndStateSpeed) {
    auto fast = controller("fast", "states:\n  - {name: Rise, clip: rise, speed: 2}\n");
    Animator& a = barObject("Bar", fast);
    a.speed = 1.5f;
    frames(8);
    // The state's speed and the animator's multiply, 2 * 1.5 = 3, so 8 frames play 24 frames'
    // worth, or 0.375 s.
    EXPECT_FLOAT_EQ(gauge->level, 8 * frame * 3);
    a.speed = -1;
    frames(8);
    EXPECT_FLOAT_EQ(gauge->level, 8 * frame * 3) << "a negative speed holds";
}

TEST_F(AnimatorTest, BoolTransitionsFadeOverTheirDuration) {
    auto [o, g] = gauged("Rider");
    Animator& a = animate(*o, rider);
    auto flags = [&](bool idle, bool walk) {
        a.setBool("idleAnim", idle);
        a.setBool("walkAnim", walk);
    };
    frames(16);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FLOAT_EQ(g->level, 0.25f);

    // The flags are written every frame while the gait holds; the fade is not restarted.
    for (int i = 1; i <= 15; ++i) {
        flags(false, true);
        frames(1);
        // At i = 8 the weight is 0.5 and Idle, still running, has reached 0.25 + 8/64 = 0.375, so
        // the gauge reads 0.1875 + 5 = 5.1875.
        float w = i / 16.0f;
        ASSERT_EQ(a.currentState(), "Walk");
        ASSERT_TRUE(a.isInTransition()) << i;
        ASSERT_FLOAT_EQ(g->level, (1 - w) * (0.25f + i * frame) + w * 10) << i;
    }
    flags(false, true);
    frames(1);
    EXPECT_FALSE(a.isInTransition()) << "done after 0.25 s";
    EXPECT_FLOAT_EQ(g->level, 10);
    // The condition for Walk stays true all this time, but a transition from any state isn't taken
    // into the state that is already current, so no new fade begins.
    for (int i = 0; i < 20; ++i) {
        flags(false, true);
        frames(1);
    }
    EXPECT_EQ(a.currentState(), "Walk");
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(a.normalizedTime(), 1) << "a clip of one key is at its end at once";

    flags(true, false);
    frames(8);
    EXPECT_EQ(a.currentState(), "Idle");
    // Idle begins again at 0 instead of resuming: 5 + 0.5 * 0.125 = 5.0625.
    EXPECT_FLOAT_EQ(g->level, 0.5f * 10 + 0.5f * (8 * frame)) << "Idle from its start";
    EXPECT_TRUE(a.getBool("idleAnim"));
    EXPECT_FALSE(a.getBool("walkAnim"));
}

// Reads the gauge in update and switches the rider to walking in lateUpdate.
class LateRider : public engine::Behaviour {
public:
    engine::Ref<Animator> animator;
    engine::Ref<Gauge> gauge;
    std::vector<float> seen;

protected:
    // Records one value per frame, before the animator writes that frame's pose.
    void update() override { seen.push_back(gauge->level); }
    void lateUpdate() override {
        animator->setBool("idleAnim", false);
        animator->setBool("walkAnim", true);
    }
};

TEST_F(AnimatorTest, AnimatesAfterLateUpdateOfTheSameFrame) {
    auto [o, g] = gauged("Rider");
    Animator& a = animate(*o, rider);
    auto& late = o->addComponent<LateRider>();
    late.animator = &a;
    late.gauge = g;
    frames(1);
    EXPECT_EQ(a.currentState(), "Walk");
    float written = g->level;
    // Idle is at 1/64 and Walk already weighs 1/16, so the switch was made after lateUpdate and
    // the fade advanced within the same frame. Had the animator run earlier, the state would still
    // be Idle.
    EXPECT_FLOAT_EQ(written, (15 / 16.0f) * frame + (1 / 16.0f) * 10);
    frames(1);
    // The first entry is 0 because nothing had been animated when the first update ran.
    EXPECT_EQ(late.seen, (std::vector<float>{0, written})) << "update sees the last frame's pose";
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheState) {
    // The exit time is a fraction of the state's clip; "rise" lasts 1 s, so 0.5 is reached after
    // 32 frames. The transitions give no duration and switch at once.
    auto k = controller("intro", "parameters: { skip: false }\n"
                                 "states:\n"
                                 "  - {name: Intro, clip: rise}\n"
                                 "  - {name: Loop, clip: low}\n"
                                 "  - {name: Skipped}\n"
                                 "transitions:\n"
                                 "  - {from: Intro, to: Loop, exitTime: 0.5}\n"
                                 "  - {from: Loop, to: Skipped, conditions: {skip: true}}\n");
    auto [o, g] = gauged("Bar");
    Animator& a = animate(*o, k);
    frames(32);
    EXPECT_EQ(a.currentState(), "Intro");
    // In frame 32 the check still saw the time of frame 31, just under 0.5. Frame 33 sees 0.5,
    // switches and plays the first frame of "low", hence the level of one frame.
    frames(1);
    EXPECT_EQ(a.currentState(), "Loop") << "taken on the times the last frame reached";
    EXPECT_FLOAT_EQ(g->level, frame);

    a.setBool("skip", true);
    frames(1);
    EXPECT_EQ(a.currentState(), "Skipped");
    // The gauge keeps what "low" wrote last, as no clip replaces it.
    EXPECT_FLOAT_EQ(g->level, frame) << "a state without a clip writes nothing";
}

TEST_F(AnimatorTest, CrossFadeBlendsBothClipsAndEndsOnTheTarget) {
    auto k = controller("pick", "states:\n  - {name: walkingm, clip: low}\n"
                                "  - {name: pickCrop, clip: high}\n");
    auto [o, g] = gauged("Farmer");
    Animator& a = animate(*o, k);
    frames(16);

    a.crossFade("pickCrop", 0.25f);
    // The target counts as current from the call on, before any frame has run.
    EXPECT_EQ(a.currentState(), "pickCrop");
    frames(8);
    // "low" has played 16 + 8 = 24 frames, or 0.375 s, so the level is 0.1875 + 5 = 5.1875.
    EXPECT_FLOAT_EQ(g->level, 0.5f * (24 * frame) + 0.5f * 10) << "the source keeps playing";
    a.crossFade("pickCrop", 0.25f);
    // 8 of the 16 frames are gone at the second request. After 7 more the fade has one left; a
    // restarted fade would still have nine.
    frames(7);
    EXPECT_TRUE(a.isInTransition()) << "a second request does not restart the fade";
    frames(1);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(g->level, 10);

    // Interrupted halfway back, the blend so far fades out toward the new target.
    a.crossFade("walkingm", 0.25f);
    frames(8);
    EXPECT_FLOAT_EQ(g->level, 0.5f * 10 + 0.5f * (8 * frame));
    // Asked for while the fade to walkingm is half done. It takes its full 16 frames again and
    // must end exactly on 10, with nothing left over from the blend it interrupted.
    a.crossFade("pickCrop", 0.25f);
    frames(16);
    EXPECT_FLOAT_EQ(g->level, 10);
    EXPECT_EQ(a.currentState(), "pickCrop");

    engine::LogCapture log;
    // A name that isn't in the controller is logged and leaves the current state alone.
    a.crossFade("dancing", 0.1f);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no state 'dancing'"));
    EXPECT_EQ(a.currentState(), "pickCrop");

    a.play("walkingm");
    frames(4);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(g->level, 4 * frame) << "play jumps to the state's start";
}

TEST_F(AnimatorTest, CrossFadeFromNothingStartsAtTheCurrentValue) {
    auto k = controller("still", "states:\n  - {name: Still}\n  - {name: Up, clip: high}\n");
    auto [o, g] = gauged("Bar");
    // Set directly, as a value the scene might hold. The Still state has no clip, so there is no
    // source pose and the fade starts from this 2.
    g->level = 2;
    Animator& a = animate(*o, k);
    a.crossFade("Up", 0.25f);
    frames(1);
    // One step of 16 covers 1/16 of the way from 2 to 10, giving 2.5.
    EXPECT_FLOAT_EQ(g->level, 2 + (10 - 2) / 16.0f);
    frames(15);
    EXPECT_FLOAT_EQ(g->level, 10);
}

TEST_F(AnimatorTest, DisabledAnimatorWritesNothingAndStartsAfreshWhenEnabled) {
    Animator& a = barObject("Panel", bar);
    a.setEnabled(false);
    // Written past the setter, so the count of writes stays 0 unless the animator touches the
    // gauge.
    gauge->level = 0.7f;
    frames(10);
    EXPECT_EQ(gauge->writes, 0);
    EXPECT_FLOAT_EQ(gauge->level, 0.7f);

    a.setEnabled(true);
    frames(1);
    EXPECT_FLOAT_EQ(gauge->level, frame) << "from the start of the default state";
    frames(15);
    a.gameObject().setActive(false);
    int writes = gauge->writes;
    frames(5);
    EXPECT_EQ(gauge->writes, writes) << "a hidden object's animator neither";
    a.gameObject().setActive(true);
    // Hiding the object has the same effect as disabling the component: after 16 frames of play
    // the bar starts over at its first frame.
    frames(1);
    EXPECT_FLOAT_EQ(gauge->level, frame);
    // After being switched off and on twice the animator is registered once, neither dropped nor
    // listed double.
    EXPECT_EQ(engine.system<engine::AnimationSystem>()->playerCount(), 1u);
}

TEST_F(AnimatorTest, UnknownParametersAndMissingTargetsAreReported) {
    engine::LogCapture log;
    auto [o, g] = gauged("Rider");
    Animator& a = animate(*o, rider);
    // Game code may set a flag each frame, so an unknown name must not fill the log; reading it
    // gives false.
    for (int i = 0; i < 3; ++i) {
        a.setBool("gallopAnim", true);
    }
    EXPECT_FALSE(a.getBool("gallopAnim"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "reported once";
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no parameter 'gallopAnim'"));

    // Has neither a gauge nor children, so none of the clip's targets exist. That is a warning,
    // not an error, and the animator keeps running.
    GameObject& bare = make("Bare");
    animate(bare, bar);
    frames(2);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "has no object 'Needle'"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "'Bare' has no AnimTestGauge"));
}

TEST_F(AnimatorTest, SceneFilesSetTheAnimatorByName) {
    auto document = engine::scenefile::parse("objects:\n"
                                             "  - name: Shop\n"
                                             "    components:\n"
                                             "      - type: AnimTestGauge\n"
                                             "      - type: Animator\n"
                                             "        enabled: false\n"
                                             "        fields:\n"
                                             "          controller: bar\n"
                                             "          speed: 2\n"
                                             "          unscaledTime: true\n",
                                             "shop.yaml");
    engine::Scene& scene = engine.scenes().activeScene();
    engine::scenefile::Builder builder(document, scene, engine.assets());
    builder.finish();
    // The builder has added Shop to the active scene, and as the newest root it is the last one.
    GameObject& shop = *scene.roots().back();
    engine::Lifecycle::bringToLife(shop);
    auto* a = shop.getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The scene text gives just the name; the assets turn it into the same controller object the
    // fixture stored.
    EXPECT_EQ(a->controller, bar);
    EXPECT_FLOAT_EQ(a->speed, 2);
    EXPECT_TRUE(a->unscaledTime);

    // Scaled time practically stops here, so the bar can move only if unscaledTime was read from
    // the text.
    engine.time().setTimeScale(0.000001f);
    frames(4);
    EXPECT_EQ(shop.getComponent<Gauge>()->writes, 0);
    a->setEnabled(true);
    frames(4);
    // 4 frames at speed 2 make 8 frames' worth, counted from when the animator was enabled and not
    // from the frames spent disabled.
    EXPECT_FLOAT_EQ(shop.getComponent<Gauge>()->level, 8 * frame);
}

} // namespace
