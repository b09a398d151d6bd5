/*
 * Loads the real splash scene at build index 0 and checks what its start does to the stored sound
 * choice, the coins and the platform settings, and when it hands over to the menu. Tests write the
 * store before launch(), because the values are read back after the scene's first frame.
 */
#include "engine/audio/AudioListener.hpp"
#include "engine/scene/SceneManager.hpp"
#include "packages/platform/Platform.hpp"
#include "support/GameFixture.hpp"

// The real launch scene from the game's build list.
class Launch : public testsupport::GameTest {
protected:
    void launch() {
        ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) /
                                                  "scenes" / "build.yaml"));
        ASSERT_TRUE(engine.scenes().loadSceneNow(0));
        step();
    }
    engine::SettingsStore& settings() { return engine.settings(); }
};

TEST_F(Launch, FirstLaunchOnAnEmptyStoreSetsTheDefaultsAndOpensTheMenuAfterThreeSeconds) {
    // Both values are set to the opposite of what is expected, so the checks below pass only if
    // the launch changes them.
    packages::platform::setScreenNeverSleeps(false);
    engine::AudioListener::setVolume(0);
    launch();
    EXPECT_EQ(settings().getString("Sounds"), "SoundOn");
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(settings().getInt("v_Cash"), 5000);
    EXPECT_TRUE(packages::platform::screenNeverSleeps());

    // With the frame inside launch() this makes 179 frames, and the two below bring it to 181,
    // just past 3 s at 60 frames a second.
    step(178); // 2.98 s after the scene started
    EXPECT_EQ(engine.scenes().activeSceneName(), "0Splash");
    step(2);
    EXPECT_EQ(engine.scenes().activeSceneName(), "1MainMenu");
}

TEST_F(Launch, StoredSoundChoiceIsNormalised) {
    struct Case {
        const char* stored;
        const char* after;
        float volume;
    };
    for (Case c :
         {Case{"SoundOff", "SoundOff", 0}, Case{"SoundOn", "SoundOn", 1},
          Case{"soundoff", "SoundOn", 1}, Case{"SOUNDON", "SoundOn", 1}, Case{"x", "SoundOn", 1}}) {
        settings().setString("Sounds", c.stored);
        engine::AudioListener::setVolume(0.5f);
        launch();
        EXPECT_EQ(settings().getString("Sounds"), c.after) << c.stored;
        EXPECT_EQ(engine::AudioListener::volume(), c.volume) << c.stored;
    }
}

TEST_F(Launch, ExistingCoinsAreNeverToppedUp) {
    // A stored 0 must stay 0, so a missing key and an empty purse are different cases.
    for (int stored : {0, -300, 1200}) {
        settings().setInt("v_Cash", stored);
        launch();
        EXPECT_EQ(settings().getInt("v_Cash"), stored);
    }
}
