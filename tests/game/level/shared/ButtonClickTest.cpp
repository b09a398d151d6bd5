/*
 * Checks the shared ButtonClick object, which plays click sounds over the music, sets the music
 * volume and can wipe the stored settings. Tests load the object from text, step so that it
 * starts, then read what the audio system recorded or what the settings hold.
 */
#include "game/level/shared/ButtonClick.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "support/GameFixture.hpp"

using game::ButtonClick;

namespace {

const char* clickObject = R"(
objects:
  - name: ButtonClick
    components:
      - type: AudioSource
        fields: { clip: music, loop: true }
      - type: ButtonClick
        fields: { clickSound: click }
)";

} // namespace

class ButtonClickTest : public testsupport::GameTest {};

TEST_F(ButtonClickTest, FirstInstanceKeepsItselfAndItsVolumeLaterOnesRemoveThemselves) {
    load(clickObject);
    step();
    ButtonClick* first = ButtonClick::instance.get();
    ASSERT_NE(first, nullptr);
    // Living in the persistent scene lets the first instance outlast scene changes, which is why a
    // later copy has to give way.
    EXPECT_EQ(first->gameObject().scene(), &engine.scenes().persistentScene());
    first->musicVoume(0.05f);

    load(clickObject); // a later scene's copy
    step();
    EXPECT_EQ(ButtonClick::instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<ButtonClick>().size(), 1u);
    EXPECT_FLOAT_EQ(first->getComponent<engine::AudioSource>()->volume(), 0.05f);
}

TEST_F(ButtonClickTest, ClickPlaysOnTopOfTheMusicAtTheSourceVolume) {
    load(clickObject);
    step();
    ButtonClick* click = ButtonClick::instance.get();
    click->musicVoume(0.05f);
    auto& audio = engine::AudioSystem::current();
    // Drops the start of the music, so the list below holds only the clicks.
    audio.clearStarts();
    click->ClickSoundPlay();
    click->ClickSoundPlay();
    ASSERT_EQ(audio.starts().size(), 2u);
    EXPECT_EQ(audio.starts()[0].clip, "click");
    EXPECT_TRUE(audio.starts()[0].oneShot);
    EXPECT_FLOAT_EQ(audio.starts()[0].sourceVolume, 0.05f);
    EXPECT_TRUE(click->getComponent<engine::AudioSource>()->isPlaying());
    step();
    // Counts voices that are not one-shots: the clicks must neither stop nor double the music.
    int music = 0;
    for (const auto& v : audio.voices()) {
        music += !v.oneShot;
    }
    EXPECT_EQ(music, 1);
}

TEST_F(ButtonClickTest, DeletePrefsIsClearedAtStartAndWipesTheStoreWhileSet) {
    load(clickObject);
    ButtonClick* click = engine.find("ButtonClick")->getComponent<ButtonClick>();
    // Set before the first step, the flag is cleared by the start without wiping anything; set
    // again afterwards, it wipes the store on the next step.
    click->deletePrefs = true;
    engine.settings().setInt("v_Cash", 5000);
    step();
    EXPECT_FALSE(click->deletePrefs);
    EXPECT_TRUE(engine.settings().hasKey("v_Cash"));
    click->deletePrefs = true;
    step();
    EXPECT_FALSE(engine.settings().hasKey("v_Cash"));
}

TEST_F(ButtonClickTest, WithoutAnAudioSourceClicksAndMusicVolumeAreSilentAndLoggedOnce) {
    engine::LogCapture log;
    load(R"(
objects:
  - name: ButtonClick
    components:
      - type: ButtonClick
        fields: { clickSound: click }
)");
    step();
    ButtonClick* click = ButtonClick::instance.get();
    ASSERT_NE(click, nullptr);
    auto& audio = engine::AudioSystem::current();
    audio.clearStarts();
    click->ClickSoundPlay();
    ButtonClick::playClick();
    click->musicVoume(0.05f);
    step();
    EXPECT_TRUE(audio.starts().empty());
    // The three calls above share one error instead of logging one each.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "ButtonClick: no AudioSource"));
}
