#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace synth = engine::synth;

namespace {

float meanStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        sum += std::abs(s[i] - s[i - 1]);
    }
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

struct Expected {
    double minSeconds;
    double maxSeconds;
    bool loops;
};

const std::map<std::string, Expected> expected = {
    {"click", {0.01, 0.1, false}}, {"button", {0.03, 0.2, false}},
    {"coin", {0.3, 1.5, false}},   {"engineStart", {0.8, 1.6, false}},
    {"music", {6, 30, true}},      {"engineIdle", {0.5, 4, true}},
    {"engineRev", {0.5, 4, true}}, {"hooves", {0.4, 3, true}},
    {"harvester", {1, 6, true}},   {"water", {1, 6, true}},
};

TEST(Synth, EveryRecipeIsRepeatableLoudAndWithinRange) {
    ASSERT_EQ(synth::recipeNames().size(), expected.size());
    for (const std::string& name : synth::recipeNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(expected.count(name));
        const Expected& e = expected.at(name);
        engine::AudioClip clip = synth::synthesize(name, {.recipe = name});
        EXPECT_EQ(clip.name, name);
        EXPECT_EQ(clip.sampleRate, synth::sampleRate);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_GE(clip.length(), e.minSeconds);
        EXPECT_LE(clip.length(), e.maxSeconds);
        EXPECT_EQ(synth::synthesize(name, {.recipe = name}).samples, clip.samples);

        float peak = 0;
        for (float x : clip.samples) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);
        if (e.loops) {
            // Across the seam the clip takes no bigger a step than it does on average.
            EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), meanStep(clip.samples));
        } else {
            EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
        }
    }
}

TEST(Synth, SettingsShapeTheClip) {
    EXPECT_EQ(synth::synthesize("c", {.recipe = "click", .seconds = 0.05f}).frames(), 1103u);
    EXPECT_EQ(synth::synthesize("h", {.recipe = "hooves", .seconds = 2.0f}).length(), 2.0);
    EXPECT_NE(synth::synthesize("w", {.recipe = "water", .seed = 1}).samples,
              synth::synthesize("w", {.recipe = "water", .seed = 2}).samples);
    EXPECT_NE(synth::synthesize("m", {.recipe = "music", .seed = 1}).samples,
              synth::synthesize("m", {.recipe = "music", .seed = 2}).samples);
}

TEST(Synth, UnknownRecipesAndSettingsOutOfRangeAreRefused) {
    EXPECT_THROW(synth::synthesize("x", {.recipe = "clack"}), std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "click", .seconds = 0.0f}),
                 std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "music", .seconds = 61.0f}),
                 std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "coin", .pitch = 0.1f}), std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "coin", .pitch = std::nanf("")}),
                 std::invalid_argument);
}

} // namespace
