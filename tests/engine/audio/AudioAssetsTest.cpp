/*
 * Checks the path from a recipe file to an audio clip. The first tests give text straight to the
 * parser and look at the settings or at the error it throws. The later ones ask an asset store for
 * clips by name, so the fixture file is found, parsed and synthesized, and a failure shows up as a
 * logged error and an empty pointer instead of an exception.
 */
#include "engine/audio/AudioAssets.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Assets.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

TEST(ClipRecipe, EverySettingIsRead) {
    engine::synth::Recipe r =
        engine::parseClipRecipe("recipe: hooves\nseconds: 2\npitch: 1.5\nseed: 9\n", "trot.yaml");
    EXPECT_EQ(r.recipe, "hooves");
    EXPECT_EQ(r.seconds, 2.0f);
    EXPECT_EQ(r.pitch, 1.5f);
    EXPECT_EQ(r.seed, 9u);

    r = engine::parseClipRecipe("recipe: click", "tick.yaml");
    // Seconds left out stay unset, which differs from zero, while pitch falls back to 1.
    EXPECT_FALSE(r.seconds);
    EXPECT_EQ(r.pitch, 1.0f);
}

TEST(ClipRecipe, AFaultNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is matched as a substring, so a case may give only its beginning. The last one
    // gives just the file and line and leaves the wording open.
    const Case cases[] = {
        {"recipe: clack", "bad.yaml:1: unknown recipe 'clack'; expected one of click, button"},
        {"recipe: click\nseconds: lots", "bad.yaml:2: expected a number, not 'lots'"},
        {"recipe: click\nseconds: 100", "bad.yaml:2: expected seconds from 0.02 to 60, not 100"},
        {"recipe: click\npitch: 0", "bad.yaml:2: expected a pitch from 0.25 to 4, not 0"},
        {"recipe: click\n\nseed: -3", "bad.yaml:3: expected a whole number from 0 as the seed"},
        {"recipe: click\nseed: 1.5", "bad.yaml:2: expected a whole number from 0 as the seed"},
        {"recipe: click\nvolume: 1", "bad.yaml:2: unknown key 'volume'; expected one of recipe"},
        {"recipe: click\nrecipe: coin", "bad.yaml:2: the key 'recipe' appears twice"},
        {"recipe: [click]", "bad.yaml:1: expected one value for 'recipe'"},
        {"seconds: 1", "bad.yaml:1: missing key 'recipe'"},
        {"", "bad.yaml:1: expected settings such as 'recipe: click'"},
        {"- click", "bad.yaml:1: expected settings such as 'recipe: click'"},
        {"recipe: click\nseconds: [1", "bad.yaml:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            engine::parseClipRecipe(c.text, "bad.yaml");
            // Reached only when the parser accepts the text. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::SceneError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

class ClipAssets : public ::testing::Test {
protected:
    ClipAssets() { engine::registerAudioAssets(assets); }
    // Found from this source file's path, not the working directory. It must stay declared above
    // assets, which is constructed from it, because members are initialized in order of
    // declaration.
    std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "fixtures";
    engine::Assets assets{dir};
    engine::LogCapture log;
};

TEST_F(ClipAssets, AClipIsMadeFromItsRecipeFile) {
    auto tick = assets.get<const engine::AudioClip>("tick");
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->name, "tick");
    // The samples are compared exactly, which works because a recipe with the same settings gives
    // the same samples each time.
    EXPECT_EQ(tick->samples, engine::synth::synthesize(
                                 "tick", {.recipe = "click", .seconds = 0.05f, .pitch = 1.5f})
                                 .samples);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(ClipAssets, ABadOrMissingFileIsLoggedAndTheClipIsMissing) {
    EXPECT_FALSE(assets.get<engine::AudioClip>("broken"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      "broken.yaml:3: expected a number, not 'long'"));
    // Cleared so that the next check sees only what the second request logs.
    log.clear();
    EXPECT_FALSE(assets.get<engine::AudioClip>("silence"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "silence.yaml"));
}

} // namespace
