/*
 * Runs argument lists through a real CLI11 parser set up by app::addOptions and checks the Options
 * that come out, or the text of the refusal. refusal() does the parsing and parse() reduces it to
 * yes or no. Tables of cases cover sizes, defaults, refused values and languages, with new Options
 * for each parse so that no case sees what an earlier one stored. app::parseSize is also tested
 * directly, without the parser.
 */
#include "app/CommandLine.hpp"

#include "support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Parses the arguments; what CLI11 says when it refuses them, empty when it takes them.
std::string refusal(std::vector<std::string> args, app::Options& options) {
    // The parser writes into the caller's options while it parses, so it can be local, but options
    // must outlive the call.
    CLI::App cli{"Plowday"};
    app::addOptions(cli, options);
    // CLI11 takes the first entry as the program's name, so the real arguments start at the
    // second. The pointers lead into args, which must not change until the parse is over.
    std::vector<const char*> argv{"plowday"};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
        return {};
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
}

// True when CLI11 takes the arguments.
bool parse(std::vector<std::string> args, app::Options& options) {
    return refusal(std::move(args), options).empty();
}

TEST(CommandLineTest, SizesAreWidthTimesHeight) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    // Each side may run from 1 to 16384: 16384x2 passes and 16385x2 does not. The text must be two
    // plain numbers around one small x, so a capital X, a sign, a leading space or a third number
    // is refused. 99999999999 does not fit an int and must come back as no size, not as a wrapped
    // number.
    for (const Case& c :
         {Case{"1280x720", std::pair{1280, 720}}, Case{"1x1", std::pair{1, 1}},
          Case{"16384x2", std::pair{16384, 2}}, Case{"16385x2", std::nullopt},
          Case{"0x720", std::nullopt}, Case{"1280", std::nullopt}, Case{"1280X720", std::nullopt},
          Case{"-5x7", std::nullopt}, Case{" 5x7", std::nullopt}, Case{"5x7x9", std::nullopt},
          Case{"x", std::nullopt}, Case{"99999999999x5", std::nullopt}}) {
        EXPECT_EQ(app::parseSize(c.text), c.size) << c.text;
    }
}

TEST(CommandLineTest, OptionsAndTheirDefaults) {
    // The folder is found from this source file's own path, so the test does not depend on the
    // working directory. It has to pass the check on --assets, which wants a scenes/build.yaml
    // inside.
    const std::string fixtures =
        (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
    app::Options defaults;
    ASSERT_TRUE(parse({}, defaults));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.scene, "0");
    // Not given reads as false here. For frames that cannot be mixed up with a given 0, since
    // --frames 0 is refused below.
    EXPECT_FALSE(defaults.frames);
    EXPECT_FALSE(defaults.frameTime);
    EXPECT_EQ(defaults.assetDir, PLOWDAY_ASSET_DIR);
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    EXPECT_FALSE(defaults.showAd);

    app::Options o;
    ASSERT_TRUE(parse({"--scene", "1MainMenu", "--frames", "12", "--frame-time", "0.02",
                       "--screenshot", "out.png", "--size", "800x600", "--fullscreen", "--data-dir",
                       "/tmp/d", "--assets", fixtures, "--show-ad", "network-video"},
                      o));
    EXPECT_EQ(o.scene, "1MainMenu");
    EXPECT_EQ(o.frames, 12);
    // With value_or a missing frame time shows up as 0 and fails the comparison, where reading an
    // empty optional would be undefined.
    EXPECT_FLOAT_EQ(o.frameTime.value_or(0), 0.02f);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetDir, fixtures);
    EXPECT_EQ(o.showAd, packages::ads::AdKind::NetworkRewardedVideo);

    // Besides plain nonsense, this holds pairs that exclude each other, such as --headless with
    // --screenshot, and numbers that parse but cannot be used: 1e40 is beyond a float's largest
    // value of about 3.4e38, and 9223372036854775807 is refused although it still fits a signed
    // 64-bit integer. Each list needs two entries or more, because the failure message reads the
    // first two.
    for (const std::vector<std::string>& refused : {
             std::vector<std::string>{"--size", "big"},
             std::vector<std::string>{"--headless", "--screenshot", "a.png"},
             std::vector<std::string>{"--headless", "--fullscreen"},
             std::vector<std::string>{"--frames", "many"},
             std::vector<std::string>{"--show-ad", "banner"},
             std::vector<std::string>{"--frame-time", "nan"},
             std::vector<std::string>{"--frame-time", "inf"},
             std::vector<std::string>{"--frame-time", "-0.02"},
             std::vector<std::string>{"--frame-time", "1e40"},
             std::vector<std::string>{"--frames", "0"},
             std::vector<std::string>{"--frames", "-9223372036854775807"},
             std::vector<std::string>{"--frames", "9223372036854775807"},
         }) {
        app::Options bad;
        EXPECT_FALSE(parse(refused, bad)) << refused[0] << " " << refused[1];
    }
}

// A refused value is answered with the values the option takes.
TEST(CommandLineTest, RefusedValuesAreAnsweredWithTheGoodOnes) {
    // This folder exists but holds nothing, which must give a different answer from a path that is
    // no folder at all.
    testsupport::TempFolder empty("no-assets");
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    // A language goes by its code or its complete full name, so Hindi alone is refused. Its
    // expected text is just the start of the longer message given for fr.
    for (const Case& c : {
             Case{{"--ads", "sometimes"},
                  "--ads: expected one of both, network, video, none, skip, fail"},
             Case{{"--platform", "ios"}, "--platform: expected one of android, other"},
             Case{{"--show-ad", "banner"},
                  "--show-ad: expected one of interstitial, network-video, video"},
             Case{{"--language", "fr"},
                  "--language: expected one of en, hi, ar, ur (or the full name: English (United "
                  "States), Hindi (India), Arabic (Egypt), Urdu (Pakistan))"},
             Case{{"--language", "Hindi"}, "--language: expected one of en, hi, ar, ur"},
             Case{{"--assets", "/nonexistent"}, "--assets: /nonexistent is no folder"},
             Case{{"--assets", empty.path.string()},
                  "--assets: " + empty.path.string() +
                      " holds no scenes/build.yaml: it is no assets folder of the game"},
         }) {
        app::Options o;
        // Only a part has to match, so other text around the message does no harm. An accepted
        // value gives an empty string, in which nothing is found, so that fails here too.
        EXPECT_NE(refusal(c.args, o).find(c.said), std::string::npos)
            << c.args[0] << " " << c.args[1] << ": " << refusal(c.args, o);
    }
}

TEST(CommandLineTest, LanguagesByCodeOrFullName) {
    struct Case {
        const char* given;
        const char* language;
    };
    // Whichever form is given, Options ends up with the full name: ur and Urdu (Pakistan) store
    // the same text.
    for (const Case& c : {Case{"en", "English (United States)"}, Case{"hi", "Hindi (India)"},
                          Case{"ar", "Arabic (Egypt)"}, Case{"Urdu (Pakistan)", "Urdu (Pakistan)"},
                          Case{"ur", "Urdu (Pakistan)"}}) {
        app::Options o;
        ASSERT_TRUE(parse({"--language", c.given}, o)) << c.given;
        EXPECT_EQ(o.language, c.language) << c.given;
    }
    app::Options none;
    ASSERT_TRUE(parse({}, none));
    EXPECT_FALSE(none.language) << "without the option the stored choice holds";
}

} // namespace
