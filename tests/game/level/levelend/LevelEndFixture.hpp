/*
 * Gives the level-end tests their common ground: scene names mapped to test scenes, starting
 * values for the sound and crop settings, and ad networks scripted so that their answers are
 * known. A test opens a scene with begin or open and then reads the outcome through small
 * accessors for the timer, time scale, volume, cash and scene name.
 */
#pragma once

#include "engine/audio/AudioListener.hpp"
#include "game/level/levelend/LevelsTimer.hpp"
#include "game/level/rigs/RigFixture.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/UiThread.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace levelendtest {

inline const std::filesystem::path sceneDir =
    std::filesystem::path(__FILE__).parent_path() / "scenes";

// The time scale of a paused game is tiny but not zero: 300 frames, 5 s at full speed, move game
// time by only 5 microseconds.
inline constexpr float paused = 0.000001f;

// The level scene under a plain level's name and under the harvester scene's; the visit texts
// under the load-wheat scene's. Only the video SDK fills, at the next frame.
class LevelEndTest : public rigtest::RigTest {
protected:
    LevelEndTest() {
        std::vector<engine::BuildEntry> list;
        // Both names load the same scene, so any difference a test sees between them comes from
        // the name or the settings.
        for (const char* level : {"7Level3", "12Level8Harvester"}) {
            list.push_back({level, sceneDir / "Level.yaml"});
        }
        list.push_back({"13Level8LoadWheat", sceneDir / "Visit.yaml"});
        engine.scenes().setBuildList(list);
        engine.settings().setString("Sounds", "SoundOn");
        engine.settings().setString("Crop", "Wheat");
        videoFills(true);
        packages::ads::networkScript(packages::ads::NetworkFormat::Interstitial)
            .setBehaviour({packages::ads::LoadOutcome::never(), packages::ads::ShowEnd::Finished});
        packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo)
            .setBehaviour({packages::ads::LoadOutcome::never(), packages::ads::ShowEnd::Finished});
    }
    // Waits so that work handed to the UI thread does not run on past the end of this test.
    ~LevelEndTest() override { packages::platform::waitForUiThread(); }

    // With false a video request is never filled, which is how tests play out a missing video.
    void videoFills(bool fill) {
        packages::ads::video::script().setBehaviour(
            {fill ? packages::ads::LoadOutcome::afterFrames(1)
                  : packages::ads::LoadOutcome::never(),
             packages::ads::ShowEnd::Finished});
    }

    // Loads the scene; its behaviours start with the first frame.
    void begin(const char* scene) { ASSERT_TRUE(engine.scenes().loadSceneNow(scene)); }
    // Runs the first frame too. A test that must change a field before the behaviours start uses
    // begin instead.
    void open(const char* scene = "7Level3") {
        begin(scene);
        step();
    }

    game::LevelsTimer& timer() {
        auto* t = object("Canvas").getComponent<game::LevelsTimer>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    float timeScale() { return engine.time().timeScale(); }
    float volume() { return engine::AudioListener::volume(); }
    int cash() { return engine.settings().getInt("v_Cash"); }
    std::string scene() { return engine.scenes().activeSceneName(); }
};

} // namespace levelendtest
