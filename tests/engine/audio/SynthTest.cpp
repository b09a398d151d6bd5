/*
 * Checks the sounds made from recipes, both by general rules and against stored measurements. Each
 * named recipe must give the same samples twice, keep its peak within bounds, and end in a way
 * that suits looping or stopping. The fingerprints then hold selected recipes to a known length,
 * loudness and set of samples, tied to the synth version. The remaining tests cover the settings,
 * the clips kept on disk and the refusal of bad input.
 */
#include "engine/audio/Synth.hpp"

#include "support/TempFolder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace synth = engine::synth;

namespace {

// The average absolute change between neighbouring samples, used as the yardstick for a loop's
// seam. For 0, 1, 0.5 it is (1 + 0.5) / 2 = 0.75. The clip needs at least two samples, because the
// sum is divided by one less than their number.
float meanStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        sum += std::abs(s[i] - s[i - 1]);
    }
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

// The length range a recipe must keep to when no seconds are given, and whether its end must join
// its beginning.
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
    {"crash", {0.5, 2, false}},    {"gearShift", {0.1, 0.5, false}},
    {"gravel", {1, 4, true}},      {"skid", {0.5, 3, true}},
};

TEST(Synth, EveryRecipeIsRepeatableLoudAndWithinRange) {
    // With equal sizes and each distinct name found in the table, the two sets are the same. A new
    // recipe therefore needs a row here before this test passes.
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
            // Checked first, because std::max could pass over a value that is not a number and
            // leave the peak looking normal.
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);
        if (e.loops) {
            // Across the seam the clip takes no bigger a step than it does on average.
            EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), meanStep(clip.samples));
        } else {
            // A clip that does not loop must end close to silence, or the cut at its end would be
            // heard as a click.
            EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
        }
    }
}

// What each recipe made when every sine came from std::sin: the length, the loudness (root mean
// square) and the samples at each eighth of the clip. Faster ways of making the same sound must
// stay this close to it.
struct Fingerprint {
    std::string recipe;
    std::size_t frames;
    double rms;
    // Seven values, for the points from one eighth to seven eighths. The very first sample is left
    // out.
    std::array<float, 7> eighths;
};
const Fingerprint fingerprints[] = {
    {"click",
     661,
     0.111853,
     {0.126457f, -0.007498f, -0.072458f, 0.008928f, 0.016074f, 0.000156f, -0.000916f}},
    {"button",
     1764,
     0.175374,
     {-0.133735f, 0.169618f, 0.114764f, -0.113369f, 0.017047f, -0.037596f, 0.023013f}},
    {"coin",
     15435,
     0.183403,
     {-0.456170f, 0.265580f, -0.162989f, 0.074228f, 0.058574f, -0.077513f, 0.070991f}},
    {"engineStart",
     26460,
     0.184350,
     {-0.059366f, 0.011298f, 0.058280f, -0.157376f, 0.129113f, -0.043771f, 0.137996f}},
    {"music",
     352800,
     0.142140,
     {0.042169f, -0.050991f, 0.041129f, -0.049091f, 0.039314f, 0.049841f, -0.048524f}},
    {"engineIdle",
     44100,
     0.149809,
     {-0.045928f, 0.042468f, -0.020366f, 0.042468f, -0.082442f, 0.042468f, -0.059663f}},
    {"engineRev",
     44100,
     0.117904,
     {0.026931f, 0.026092f, 0.030422f, 0.026092f, 0.024345f, 0.026092f, 0.025721f}},
    {"hooves",
     22050,
     0.061805,
     {0.302097f, 0.000000f, 0.000000f, 0.000000f, 0.149602f, 0.000000f, 0.000000f}},
    {"harvester",
     66150,
     0.150079,
     {-0.094591f, 0.046156f, -0.053691f, 0.041921f, -0.064095f, 0.040423f, -0.022377f}},
    {"water",
     66150,
     0.141026,
     {0.086695f, 0.008782f, 0.044093f, 0.083319f, -0.181111f, 0.008760f, -0.133453f}},
};

// Clips kept on disk are named by synth::version, so the sounds these fingerprints describe are
// that version's: a change to them comes with a new version.
constexpr std::uint32_t fingerprintsVersion = 1;

TEST(Synth, EveryRecipeSoundsAsItAlwaysHas) {
    // Whoever changes the sounds has to raise the version, the constant above and the fingerprints
    // together. Otherwise clips kept under the old version's name would still be served with the
    // old sound.
    EXPECT_EQ(synth::version, fingerprintsVersion)
        << "new fingerprints go with a new synth::version, and the version with them";
    for (const Fingerprint& f : fingerprints) {
        SCOPED_TRACE(f.recipe);
        const std::vector<float> s = synth::synthesize(f.recipe, {.recipe = f.recipe}).samples;
        // Fatal on a mismatch, since the sample positions below are worked out from the length and
        // would no longer line up.
        ASSERT_EQ(s.size(), f.frames);
        // Summed in double so that rounding over hundreds of thousands of samples stays far below
        // the 1e-5 tolerance.
        double squares = 0;
        for (float x : s) {
            squares += static_cast<double>(x) * x;
        }
        EXPECT_NEAR(std::sqrt(squares / static_cast<double>(s.size())), f.rms, 1e-5);
        for (std::size_t j = 1; j <= f.eighths.size(); ++j) {
            // Multiplying before dividing keeps the position close to the true eighth. For the
            // click's 661 frames, j = 1 gives 661 / 8 = 82 and j = 7 gives 4627 / 8 = 578, both
            // rounded down.
            EXPECT_NEAR(s[s.size() * j / 8], f.eighths[j - 1], 1e-5) << "at eighth " << j;
        }
    }
}

TEST(Synth, SettingsShapeTheClip) {
    // At 22050 frames a second, 0.05 s is 1102.5 frames, so the clip has to settle on a whole
    // number, here 1103.
    EXPECT_EQ(synth::synthesize("c", {.recipe = "click", .seconds = 0.05f}).frames(), 1103u);
    EXPECT_EQ(synth::synthesize("h", {.recipe = "hooves", .seconds = 2.0f}).length(), 2.0);
    // The seed alone must change the samples, both for water and for the music.
    EXPECT_NE(synth::synthesize("w", {.recipe = "water", .seed = 1}).samples,
              synth::synthesize("w", {.recipe = "water", .seed = 2}).samples);
    EXPECT_NE(synth::synthesize("m", {.recipe = "music", .seed = 1}).samples,
              synth::synthesize("m", {.recipe = "music", .seed = 2}).samples);
}

// Each clip made is kept as its samples, under a name of its own.
TEST(Synth, ClipsAreKeptOnDiskForTheRunsAfter) {
    testsupport::TempFolder folder("synth");
    engine::DiskCache kept(folder.path);
    // Seeds no other test asks for, so that this process makes the clips here.
    engine::AudioClip a = synth::synthesize("a", {.recipe = "click", .seed = 90001}, kept);
    engine::AudioClip b = synth::synthesize("b", {.recipe = "click", .seed = 90002}, kept);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        files.push_back(testsupport::readBytes(entry.path()));
        EXPECT_TRUE(entry.path().filename().string().starts_with("sound-"));
    }
    // Two seeds must give two files. The check is fatal because both entries are indexed below.
    ASSERT_EQ(files.size(), 2u);
    for (const engine::AudioClip* clip : {&a, &b}) {
        // The raw bytes of the floats, as they lie in memory. Comparing only the end of a file
        // leaves room for other data ahead of the samples.
        std::string samples(reinterpret_cast<const char*>(clip->samples.data()),
                            clip->samples.size() * sizeof(float));
        // A directory is listed in no set order, so each clip is looked for in both files.
        EXPECT_TRUE(files[0].ends_with(samples) || files[1].ends_with(samples));
    }
}

// Here the synthesizer itself is called, without the file parser, so it has to check the ranges on
// its own and throw.
TEST(Synth, UnknownRecipesAndSettingsOutOfRangeAreRefused) {
    EXPECT_THROW(synth::synthesize("x", {.recipe = "clack"}), std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "click", .seconds = 0.0f}),
                 std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "music", .seconds = 61.0f}),
                 std::invalid_argument);
    EXPECT_THROW(synth::synthesize("x", {.recipe = "coin", .pitch = 0.1f}), std::invalid_argument);
    // Not a number is neither below nor above a limit, so a range check written as two such
    // comparisons would let it through.
    EXPECT_THROW(synth::synthesize("x", {.recipe = "coin", .pitch = std::nanf("")}),
                 std::invalid_argument);
}

} // namespace
