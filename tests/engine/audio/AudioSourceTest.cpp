/*
 * Checks how audio sources start, change and end their voices, by stepping the engine a quarter
 * second at a time and reading two lists of the audio system. The voices show what is playing now,
 * with a gain and position that move on, while the starts keep the values of the moment each sound
 * began. The clips are silent because only their lengths and identities matter here. The later
 * tests load scene files from the fixtures folder and register clips under the names those scenes
 * ask for.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Assets.hpp"
#include "support/EngineFixture.hpp"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::AudioSystem;
using engine::AudioVoice;
using testsupport::EngineTest;

namespace {

// A silent clip of an exact length: 100 frames a second, so quarter seconds add up exactly.
std::shared_ptr<AudioClip> clipOf(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 100;
    clip->samples.assign(static_cast<std::size_t>(seconds * 100), 0.0f);
    return clip;
}

class Audio : public EngineTest {
protected:
    Audio() { engine::registerAudioTypes(); }

    // An object whose audio source is set up before it wakes, as a scene file has it.
    AudioSource& source(const std::string& name, std::shared_ptr<const AudioClip> clip,
                        bool loop = true) {
        engine::GameObject& o = engine.scenes().activeScene().createObject(name);
        auto& s = o.addComponent<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        // Waking comes last, so a source that plays on awake finds its clip and loop flag already
        // set. That is why tests using this helper hear the clip without calling play.
        engine::Lifecycle::bringToLife(o);
        return s;
    }

    AudioSystem& audio() { return AudioSystem::current(); }
    std::vector<AudioVoice> voices() { return audio().voices(); }
    // A quarter has an exact binary value, so positions can be compared without a tolerance.
    void quarter(int frames = 1) { step(frames, 0.25f); }

    const std::shared_ptr<const AudioClip> theme = clipOf("theme", 4);
    const std::shared_ptr<const AudioClip> second = clipOf("second", 1);
    const std::shared_ptr<const AudioClip> click = clipOf("click", 0.5);
    const std::shared_ptr<const AudioClip> coin = clipOf("coin", 0.5);
};

TEST_F(Audio, AOneShotPlaysOnTopOfTheMusicAndTheSourceVolumeScalesBoth) {
    AudioSource& s = source("ButtonClick", theme);
    s.setVolume(0.05f);
    quarter();
    // Started after the step, so the click stands at 0 while the theme has already reached 0.25.
    s.playOneShot(click);

    auto now = voices();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].source, &s);
    EXPECT_EQ(now[0].clip, theme);
    EXPECT_FALSE(now[0].oneShot);
    EXPECT_TRUE(now[0].loop);
    EXPECT_FLOAT_EQ(now[0].gain, 0.05f);
    EXPECT_DOUBLE_EQ(now[0].position, 0.25);
    EXPECT_EQ(now[1].source, &s);
    EXPECT_EQ(now[1].clip, click);
    EXPECT_TRUE(now[1].oneShot);
    EXPECT_FALSE(now[1].loop);
    EXPECT_FLOAT_EQ(now[1].gain, 0.05f);
    EXPECT_DOUBLE_EQ(now[1].position, 0);

    // The click ends with its clip; the music plays on from where it was.
    quarter(2);
    now = voices();
    // Two quarters use up the 0.5 s click, and the theme moves from 0.25 to 0.75.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip, theme);
    EXPECT_DOUBLE_EQ(now[0].position, 0.75);

    s.playOneShot(click, 0.5f);
    // The one-shot's own scale multiplies the source volume: 0.05 * 0.5 = 0.025.
    EXPECT_FLOAT_EQ(voices().at(1).gain, 0.025f);
}

TEST_F(Audio, TheRecordTellsEveryStartAndHowLoudItWas) {
    AudioSource& s = source("ButtonClick", theme);
    quarter();
    // The theme is already playing here, so its recorded gain stays 1 while its live voice drops
    // to 0 below. The clicks start after this and are recorded at 0.
    AudioListener::setVolume(0);
    // Two clicks in one frame both start.
    s.playOneShot(click);
    s.playOneShot(click);

    const auto& starts = audio().starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].clip, "theme");
    EXPECT_FALSE(starts[0].oneShot);
    EXPECT_EQ(starts[0].frame, 0);
    EXPECT_FLOAT_EQ(starts[0].gain(), 1);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(starts[i].clip, "click");
        EXPECT_TRUE(starts[i].oneShot);
        EXPECT_EQ(starts[i].object, &s.gameObject());
        EXPECT_EQ(starts[i].frame, engine.time().frameCount());
        EXPECT_FLOAT_EQ(starts[i].sourceVolume, 1);
        EXPECT_FLOAT_EQ(starts[i].listenerVolume, 0);
        EXPECT_FLOAT_EQ(starts[i].gain(), 0);
    }
    // Each start has a voice of its own, even for the same clip on the same source in the same
    // frame.
    EXPECT_NE(starts[1].voice, starts[2].voice);

    auto now = voices();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[2].id, starts[2].voice);
    for (const AudioVoice& v : now) {
        EXPECT_EQ(v.gain, 0);
    }
    // The listener volume applies live: the sounds come back as soon as it does.
    AudioListener::setVolume(1);
    EXPECT_FLOAT_EQ(voices().at(1).gain, 1);
}

TEST_F(Audio, StopThenANewClipThenPlayOnASourceAddedAtRunTime) {
    engine::GameObject& manager = make("SceneManager");
    auto& s = manager.addComponent<AudioSource>();
    // Added to a live object without a clip, the source has nothing to play until play is called.
    EXPECT_FALSE(s.isPlaying());

    s.clip = click;
    s.play();
    quarter();
    std::uint64_t first = voices().at(0).id;
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.clip = coin;
    s.play();
    auto now = voices();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip, coin);
    EXPECT_DOUBLE_EQ(now[0].position, 0);
    // A new id shows that this is a fresh voice and not the stopped one with its clip swapped.
    EXPECT_NE(now[0].id, first);

    // A playing voice keeps its clip until the next play, which starts from the beginning.
    s.clip = click;
    quarter();
    EXPECT_EQ(voices().at(0).clip, coin);
    s.play();
    now = voices();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip, click);
    EXPECT_DOUBLE_EQ(now[0].position, 0);
    // The three calls to play made the three starts: click, coin, click. Assigning a clip without
    // playing it adds none.
    ASSERT_EQ(audio().starts().size(), 3u);
    EXPECT_EQ(audio().starts()[1].clip, "coin");
}

TEST_F(Audio, ALoopWrapsAroundAndAClipWithoutLoopStopsAtItsEnd) {
    AudioSource& looping = source("Looping", second, true);
    AudioSource& once = source("Once", second, false);
    quarter(3);
    ASSERT_EQ(voices().size(), 2u);
    // Voices are listed in the order they started, so index 1 is the source that does not loop.
    EXPECT_DOUBLE_EQ(voices()[1].position, 0.75);

    // The fourth quarter brings both to 1.0 s, the length of the clip: one wraps to 0 and the
    // other ends.
    quarter();
    EXPECT_FALSE(once.isPlaying());
    auto now = voices();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].source, &looping);
    EXPECT_DOUBLE_EQ(now[0].position, 0);

    // The loop flag is read as the clip plays: cleared, the clip ends at its next end.
    looping.loop = false;
    // The loop is at 0 when its flag is cleared, so three quarters leave it playing at 0.75 and
    // the fourth ends it.
    quarter(3);
    EXPECT_TRUE(looping.isPlaying());
    quarter();
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_TRUE(voices().empty());
}

TEST_F(Audio, PlaybackRunsInRealTimeWhileTheGameIsPaused) {
    source("Radio", theme);
    engine.time().setTimeScale(0.000001f);
    quarter(2);
    // Two unscaled quarters give 0.5. On scaled time the position would have hardly left 0.
    EXPECT_DOUBLE_EQ(voices().at(0).position, 0.5);
}

TEST_F(Audio, MuteVolumeAndPitchAreReadEveryFrame) {
    AudioSource& horse = source("Horse", second);
    horse.mute = true;
    horse.setPitch(0.8f);
    quarter();
    AudioVoice v = voices().at(0);
    EXPECT_EQ(v.gain, 0);
    EXPECT_FLOAT_EQ(v.pitch, 0.8f);
    // A muted voice goes on playing, at its pitch's rate.
    EXPECT_NEAR(v.position, 0.2, 1e-6);

    horse.mute = false;
    horse.setVolume(0.4f);
    // The new gain shows without a step in between, because the voices are asked for again after
    // the change.
    EXPECT_FLOAT_EQ(voices().at(0).gain, 0.4f);

    // Writes outside the ranges are held to them; pitch 0 holds playback where it is.
    horse.setVolume(-0.4f);
    EXPECT_EQ(horse.volume(), 0);
    // Not a number fails every ordered comparison, so it needs a check of its own. The volume must
    // come out as 0.
    horse.setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(horse.volume(), 0);
    horse.setPitch(-1);
    EXPECT_EQ(horse.pitch(), 0);
    double held = voices().at(0).position;
    quarter();
    EXPECT_DOUBLE_EQ(voices().at(0).position, held);
    // Pitch is held between 0 and 3, so -1 became 0 above and 5 becomes 3.
    horse.setPitch(5);
    EXPECT_EQ(horse.pitch(), 3);
}

TEST_F(Audio, DisablingHidingOrDestroyingASourceStopsIt) {
    AudioSource& disabled = source("Disabled", theme);
    AudioSource& hidden = source("Hidden", theme);
    AudioSource& destroyed = source("Destroyed", theme);
    hidden.playOneShot(click);
    quarter();
    // Three themes and one click.
    ASSERT_EQ(voices().size(), 4u);

    disabled.setEnabled(false);
    hidden.gameObject().setActive(false);
    engine.destroy(destroyed.gameObject());
    // The voices are looked at after a further step, once the disabling, hiding and destroying
    // have all been asked for.
    quarter();
    EXPECT_TRUE(voices().empty());

    // Capturing begins here, so the count below covers just the two refused calls, one warning for
    // each.
    engine::LogCapture log;
    disabled.play();
    hidden.playOneShot(click);
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(hidden.isPlaying());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);

    // Shown again, a source that plays on awake starts over.
    hidden.gameObject().setActive(true);
    auto now = voices();
    // Only the theme comes back. The click that was cut off does not resume, and the disabled
    // source stays silent.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].source, &hidden);
    EXPECT_DOUBLE_EQ(now[0].position, 0);
}

class AudioScenes : public Audio {
protected:
    AudioScenes() {
        std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "fixtures";
        engine.scenes().setBuildList(
            {{"Farm", dir / "scenes/Farm.yaml"}, {"Village", dir / "scenes/Village.yaml"}});
        // The clips must be registered before a test loads a scene, so that the scene's sources
        // find them by name.
        for (const auto& [name, seconds] :
             {std::pair{"music", 4.0}, {"engineIdle", 1.0}, {"water", 2.0}}) {
            engine.assets().add<AudioClip>(name, clipOf(name, seconds));
        }
    }
    // The object and its source must exist: neither lookup is checked before it is dereferenced.
    AudioSource& sourceOn(const std::string& object) {
        return *engine.find(object)->getComponent<AudioSource>();
    }
};

TEST_F(AudioScenes, ASceneFileSetsEverySourceField) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Farm"));
    AudioSource& radio = sourceOn("Radio");
    EXPECT_EQ(radio.clip->name, "music");
    EXPECT_TRUE(radio.isPlaying());
    AudioSource& tractor = sourceOn("Tractor");
    EXPECT_EQ(tractor.clip->name, "engineIdle");
    EXPECT_FLOAT_EQ(tractor.volume(), 0.5f);
    EXPECT_FLOAT_EQ(tractor.pitch(), 1.5f);
    EXPECT_TRUE(tractor.mute);
    EXPECT_TRUE(tractor.loop);
    EXPECT_FALSE(tractor.playOnAwake);
    EXPECT_FALSE(tractor.isPlaying());
    // Scene wiring reaches playback by name.
    EXPECT_TRUE(engine::invokeByName(tractor, "Play"));
    EXPECT_TRUE(tractor.isPlaying());
    EXPECT_TRUE(engine::invokeByName(radio, "Stop"));
    EXPECT_FALSE(radio.isPlaying());
}

TEST_F(AudioScenes, APersistentSourcePlaysOnAcrossALoadAndTheSceneSourcesStop) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Farm"));
    AudioSource& keeper = source("ButtonClick", theme);
    engine.dontDestroyOnLoad(keeper.gameObject());
    // Held as a Ref because the load destroys the radio. The Ref then tests false, where a plain
    // reference would dangle.
    engine::Ref<AudioSource> radio(sourceOn("Radio"));
    quarter();
    ASSERT_EQ(voices().size(), 2u);
    // The radio started with the scene, before the keeper, so the keeper's voice is the second.
    std::uint64_t kept = voices()[1].id;

    engine.scenes().loadScene("Village");
    // The load is only requested above and takes effect during this step.
    quarter();
    EXPECT_FALSE(radio);
    auto now = voices();
    ASSERT_EQ(now.size(), 2u);
    // The same id and a position of 0.25 + 0.25 show that the voice went on and was not started
    // again.
    EXPECT_EQ(now[0].id, kept);
    EXPECT_EQ(now[0].source, &keeper);
    EXPECT_DOUBLE_EQ(now[0].position, 0.5);
    EXPECT_EQ(now[1].clip->name, "water");
    // The scene's volume of 2 is held to 1.
    EXPECT_FLOAT_EQ(now[1].gain, 1);
}

TEST_F(AudioScenes, TheListenerVolumeOutlastsASceneLoadAndStartsOverInTests) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Farm"));
    // Set before the load, so the sound that starts with the new scene is recorded with a gain of
    // 0.
    AudioListener::setVolume(0);
    engine.scenes().loadScene("Village");
    quarter();
    EXPECT_EQ(AudioListener::volume(), 0);
    const auto& well = audio().starts().back();
    EXPECT_EQ(well.clip, "water");
    EXPECT_EQ(well.gain(), 0);
    EXPECT_EQ(voices().at(0).gain, 0);

    AudioListener::setVolume(7);
    EXPECT_EQ(AudioListener::volume(), 1);
    // Moved away from 1 first, since otherwise the reset would have nothing visible to undo.
    AudioListener::setVolume(0.5f);
    engine::statics::resetAll();
    EXPECT_EQ(AudioListener::volume(), 1);
}

} // namespace
