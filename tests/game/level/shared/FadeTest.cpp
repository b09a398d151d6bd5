/*
 * Checks the fade overlay's alpha frame by frame and the global volume it changes. SetUp() builds
 * an image and a fadeInOut that refers to it; the tests set the alpha by hand, start a fade and
 * look at where it comes to rest. FadeIn() lowers the alpha to below 0 and FadeOut() raises it to
 * above 1, each by about 0.1 a frame and whatever the time scale.
 */
#include "engine/audio/AudioListener.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/shared/Sound.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "support/GameFixture.hpp"

using game::fadeInOut;

class FadeTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        load(R"(
objects:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: FadeImage
        components:
          - type: Image
            fields: { color: [0, 0, 0, 1], raycastTarget: false }
  - name: Fade
    components:
      - type: fadeInOut
        fields: { FadeImage: Canvas/FadeImage }
)");
        step();
        fade = fadeInOut::instance.get();
        ASSERT_NE(fade, nullptr);
    }
    float alpha() const { return fade->FadeImage->color.a; }
    void setAlpha(float a) {
        engine::Color c = fade->FadeImage->color;
        c.a = a;
        fade->FadeImage->color = c;
    }
    // Frames until the alpha stops changing.
    int framesToRest() {
        // The last frame, in which nothing changes, is not counted, so a fade that never moves
        // gives 0. The cap of 100 ends the loop if the alpha never settles.
        int frames = 0;
        for (float last = alpha(); frames < 100; ++frames) {
            step();
            if (alpha() == last) {
                break;
            }
            last = alpha();
        }
        return frames;
    }

    fadeInOut* fade = nullptr;
};

TEST_F(FadeTest, FadesStepPastTheirBoundsInTenOrElevenFramesAlsoWhilePaused) {
    struct Case {
        bool in;
        float from;
        int frames;
        // -1 and 2 are markers for just below 0 and just above 1; other values are compared
        // directly.
        float end;
    };
    for (bool paused : {false, true}) {
        engine.time().setTimeScale(paused ? game::sound::pausedTimeScale : 1);
        // A fade stops once it has passed its bound. From -7.450581e-08, ten steps of 0.1 do not
        // get beyond 1, so an eleventh takes it to 1.1; from 0, rounding puts the tenth just above
        // 1.
        for (Case c : {Case{true, 1.0f, 10, -7.450581e-08f}, Case{false, -7.450581e-08f, 11, 1.1f},
                       Case{true, 1.1f, 11, -1}, Case{false, 0.0f, 10, 2}}) {
            setAlpha(c.from);
            c.in ? fade->FadeIn() : fade->FadeOut();
            EXPECT_EQ(framesToRest(), c.frames) << c.from;
            if (c.end == -1) {
                EXPECT_LT(alpha(), 0);
                EXPECT_GT(alpha(), -0.1f);
            } else if (c.end == 2) {
                EXPECT_GT(alpha(), 1);
                EXPECT_LT(alpha(), 1.1f);
            } else {
                EXPECT_FLOAT_EQ(alpha(), c.end);
            }
        }
    }
    EXPECT_FLOAT_EQ(fade->FadeImage->color.r, 0);
}

TEST_F(FadeTest, FadeOutMutesAndFadeInRestoresOnlyForSoundOn) {
    struct Case {
        const char* sounds;
        float volumeAfterFadeIn;
    };
    // Between the two fades the volume is set to a level no restore would choose, so leaving
    // it alone shows apart from muting it.
    constexpr float between = 0.5f;
    // Only the exact text "SoundOn" restores the volume; "soundon" and an empty setting leave it
    // alone.
    for (Case c : {Case{"SoundOn", 1}, Case{"SoundOff", between}, Case{"", between},
                   Case{"soundon", between}}) {
        engine.settings().setString("Sounds", c.sounds);
        fade->FadeOut();
        EXPECT_EQ(engine::AudioListener::volume(), 0);
        engine::AudioListener::setVolume(between);
        fade->FadeIn();
        EXPECT_EQ(engine::AudioListener::volume(), c.volumeAfterFadeIn) << c.sounds;
    }
}

TEST_F(FadeTest, AFadeStartedBeyondItsBoundChangesNothing) {
    // Already past 0, so not even one step is taken; the same holds below for 1.05 and the bound
    // of 1.
    setAlpha(-0.05f);
    fade->FadeIn();
    step(3);
    EXPECT_FLOAT_EQ(alpha(), -0.05f);
    setAlpha(1.05f);
    fade->FadeOut();
    step(3);
    EXPECT_FLOAT_EQ(alpha(), 1.05f);
}
