/*
 * Tests the Animation component, which plays clips by name, each with its own time and weight. The
 * fixture gives the looping clips constant levels of 0, 10 and 20, so the gauge shows directly how
 * the weights are mixed. The tests step whole frames of 1/64 s, and a fade of 0.25 s therefore
 * takes 16 of them, moving each weight by 1/16 a frame.
 */
#include "AnimTestSupport.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

using animtest::frame;
using animtest::Gauge;
using engine::Animation;
using engine::GameObject;

namespace {

// The horse's legacy clips, each holding the gauge at its own level.
class AnimationTest : public animtest::AnimTest {
protected:
    // Idle02 has to stay first, as horse() takes clips[0] for the default clip. Nod has neither
    // loop nor length, so it plays once and ends at its last key, 0.25 s or 16 frames in.
    AnimationTest() {
        for (auto [name, level] : {std::pair{"Idle02", 0}, {"Trot", 10}, {"Gallop", 20}}) {
            clips.push_back(clip(name, "loop: true\nlength: 1\ncurves:\n"
                                       "  - {property: AnimTestGauge.level, keys: [[0, " +
                                           std::to_string(level) + "]]}\n"));
        }
        clips.push_back(clip("Nod",
                             "curves:\n"
                             "  - {property: AnimTestGauge.level, keys: [[0, 0], [0.25, 1]]}\n"
                             "  - {path: Bell, property: active, keys: [[0, 1], [0.25, 0]]}\n"));
    }

    Animation& horse(bool playAutomatically = false) {
        auto [o, g] = gauged("Horse");
        gauge = g;
        // Filled in before it is attached, so that the clips and playAutomatically are already set
        // when the component comes alive.
        auto animation = std::make_unique<Animation>();
        animation->clip = clips[0];
        animation->clips = clips;
        animation->playAutomatically = playAutomatically;
        Animation& a = *animation;
        o->addComponent(std::move(animation));
        return a;
    }

    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    Gauge* gauge = nullptr;
};

TEST_F(AnimationTest, CrossFadeAskedEveryFrameFadesOnceAndKeepsTheClipRunning) {
    Animation& a = horse(true);
    frames(8);
    EXPECT_TRUE(a.isPlaying("Idle02"));
    EXPECT_FLOAT_EQ(a.time("Idle02"), 8 * frame);

    // Idle02 holds 0, so the level is Trot's share alone: after 8 frames the weight is 8/16 and
    // the gauge reads 5.
    for (int i = 1; i <= 16; ++i) {
        a.crossFade("Trot", 0.25f);
        frames(1);
        ASSERT_FLOAT_EQ(a.time("Trot"), i * frame) << "not restarted";
        ASSERT_FLOAT_EQ(a.weight("Trot"), i / 16.0f);
        ASSERT_FLOAT_EQ(gauge->level, 10 * i / 16.0f);
        ASSERT_EQ(a.isPlaying("Idle02"), i < 16) << "fading out until its weight is gone";
    }
    for (int i = 0; i < 80; ++i) {
        a.crossFade("Trot", 0.25f);
        frames(1);
    }
    // 16 frames of fading and 80 more make 96, or 1.5 s in a clip of 1 s.
    EXPECT_FLOAT_EQ(a.time("Trot"), 96 * frame) << "time keeps going past the clip's length";
    EXPECT_FLOAT_EQ(a.time("Idle02"), 0);
    EXPECT_FLOAT_EQ(gauge->level, 10);
}

TEST_F(AnimationTest, CrossFadeBackWhileFadingOutResumesTheClip) {
    Animation& a = horse();
    a.play("Trot");
    frames(4);
    a.crossFade("Gallop", 0.25f);
    frames(8);
    a.crossFade("Trot", 0.25f);
    frames(1);
    // 4 frames alone, 8 while fading out and 1 while coming back make 13. The weights turn around
    // at 8/16 each, so one frame later they are 9/16 and 7/16.
    EXPECT_FLOAT_EQ(a.time("Trot"), 13 * frame) << "it was still playing";
    EXPECT_FLOAT_EQ(a.weight("Trot"), 9 / 16.0f);
    EXPECT_FLOAT_EQ(a.weight("Gallop"), 7 / 16.0f);
    EXPECT_FLOAT_EQ(gauge->level, 10 * 9 / 16.0f + 20 * 7 / 16.0f);
}

TEST_F(AnimationTest, PlayStopsTheOthersAtOnce) {
    Animation& a = horse();
    EXPECT_FALSE(a.isPlaying());
    a.crossFade("Trot", 0.25f);
    frames(8);
    ASSERT_TRUE(a.play("Gallop"));
    EXPECT_FALSE(a.isPlaying("Trot"));
    EXPECT_FLOAT_EQ(a.time("Trot"), 0);
    frames(1);
    EXPECT_FLOAT_EQ(gauge->level, 20);
    EXPECT_FLOAT_EQ(a.weight("Gallop"), 1);

    frames(3);
    a.play("Gallop");
    frames(1);
    // 1 + 3 + 1 frames; a restart by the second play would give 1.
    EXPECT_FLOAT_EQ(a.time("Gallop"), 5 * frame) << "a clip already playing goes on";

    a.stop();
    EXPECT_FALSE(a.isPlaying());
    frames(2);
    EXPECT_FLOAT_EQ(gauge->level, 20) << "stopped clips leave their values";

    engine::LogCapture log;
    EXPECT_FALSE(a.play("Canter"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no clip 'Canter'"));
}

TEST_F(AnimationTest, SingleClipStopsAfterItsLastFrame) {
    Animation& a = horse();
    // Starts inactive, so the first check proves that the key at time 0 switched it on.
    GameObject& bell = make("Bell", &a.gameObject(), false);
    a.play("Nod");
    frames(1);
    EXPECT_TRUE(bell.activeSelf());
    // 15 frames so far, one short of the clip's end.
    frames(14);
    EXPECT_TRUE(a.isPlaying("Nod"));
    frames(1);
    EXPECT_FALSE(a.isPlaying("Nod")) << "stopped on the frame that reaches its end";
    EXPECT_FLOAT_EQ(gauge->level, 1);
    EXPECT_FALSE(bell.activeSelf());
    // The last frame still writes the end values; from then on the count must stand still.
    int writes = gauge->writes;
    frames(2);
    EXPECT_EQ(gauge->writes, writes);
}

TEST_F(AnimationTest, PlaysTheDefaultClipWhenEnabledAndNothingWhileDisabled) {
    Animation& a = horse(true);
    a.play("Gallop");
    frames(2);
    a.setEnabled(false);
    EXPECT_FALSE(a.isPlaying());
    int writes = gauge->writes;
    frames(2);
    EXPECT_EQ(gauge->writes, writes);

    a.setEnabled(true);
    // Enabling starts the default clip again, not Gallop, which was playing when the component was
    // disabled.
    EXPECT_TRUE(a.isPlaying("Idle02"));
    frames(1);
    EXPECT_FLOAT_EQ(gauge->level, 0);
    EXPECT_FLOAT_EQ(a.time("Idle02"), frame);
}

} // namespace
