/*
 * Checks how app::AudioDevice turns a list of voices into OpenAL sources and buffers. A test hands
 * play() the full set of voices wanted at that moment, then reads the device's counts and asks
 * OpenAL itself for the state of a source. The helpers build the clips and voices, and the fixture
 * picks the silent driver before a test opens its device.
 */
#include "app/AudioDevice.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<const engine::AudioClip> tone(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    clip->samples.assign(static_cast<std::size_t>(seconds * 22050), 0.25f);
    return clip;
}

engine::AudioVoice voice(std::uint64_t id, std::shared_ptr<const engine::AudioClip> clip) {
    engine::AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.gain = 0.5f;
    return v;
}

float sourceFloat(ALuint source, ALenum what) {
    // OpenAL leaves the value alone when the call fails, so a bad source reads as -1, which
    // matches none of the expected values.
    float value = -1;
    alGetSourcef(source, what, &value);
    return value;
}

int sourceInt(ALuint source, ALenum what) {
    ALint value = -1;
    alGetSourcei(source, what, &value);
    return value;
}

// OpenAL Soft's silent backend stands in for a sound card, so these run the same everywhere.
class AudioDeviceTest : public ::testing::Test {
protected:
    // Has to run before the first device opens, because OpenAL Soft reads the variable when it
    // starts up.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
};

TEST_F(AudioDeviceTest, EachVoiceHasOneSourceForItsLifeAndEachClipOneBuffer) {
    app::AudioDevice audio;
    ASSERT_TRUE(audio.available());
    auto music = tone(2);
    auto click = tone(0.1f);
    engine::AudioVoice a = voice(1, music);
    a.loop = true;
    a.position = 2.5; // a second loop, half a second in
    engine::AudioVoice b = voice(2, click);
    engine::AudioVoice c = voice(3, click);
    audio.play({a, b, c});
    EXPECT_EQ(audio.sourceCount(), 3u);
    EXPECT_EQ(audio.bufferCount(), 2u);
    ALuint source = audio.sourceOf(1);
    ASSERT_NE(source, 0u);
    EXPECT_EQ(sourceInt(source, AL_LOOPING), AL_TRUE);
    EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), 0.5f);
    EXPECT_EQ(sourceInt(source, AL_SOURCE_STATE), AL_PLAYING);
    // 2.5 seconds into a 2 second loop is 0.5; the tolerance leaves room for the source playing on
    // before it is read.
    EXPECT_NEAR(sourceFloat(source, AL_SEC_OFFSET), 0.5f, 0.05f);

    a.gain = 0; // the listener volume went to 0 for a pause
    a.pitch = -3;
    audio.play({a, c});
    EXPECT_EQ(audio.sourceOf(1), source) << "the same voice keeps its source";
    EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), 0);
    EXPECT_GT(sourceFloat(source, AL_PITCH), 0) << "OpenAL takes no pitch of 0 or below";
    EXPECT_EQ(audio.sourceOf(2), 0u) << "a voice no longer listed has stopped";
    EXPECT_EQ(audio.sourceCount(), 2u);

    audio.play({});
    EXPECT_EQ(audio.sourceCount(), 0u);
}

TEST_F(AudioDeviceTest, VoicesWithoutSoundAreSkipped) {
    app::AudioDevice audio;
    ASSERT_TRUE(audio.available());
    auto empty = std::make_shared<engine::AudioClip>();
    // The copy keeps its samples, so the rate of 0 is the one reason left to skip it.
    auto badRate = std::make_shared<engine::AudioClip>(*tone(0.1f));
    badRate->sampleRate = 0;
    audio.play({voice(1, nullptr), voice(2, empty), voice(3, badRate)});
    EXPECT_EQ(audio.sourceCount(), 0u);
    EXPECT_EQ(audio.bufferCount(), 0u);
}

} // namespace
