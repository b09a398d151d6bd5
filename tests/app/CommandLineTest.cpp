#include "app/CommandLine.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Parses the arguments; false when CLI11 refuses them.
bool parse(std::vector<std::string> args, app::Options& options) {
    CLI::App cli{"Plowday"};
    app::addOptions(cli, options);
    std::vector<const char*> argv{"plowday"};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
        return true;
    } catch (const CLI::ParseError&) {
        return false;
    }
}

TEST(CommandLineTest, SizesAreWidthTimesHeight) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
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
    app::Options defaults;
    ASSERT_TRUE(parse({}, defaults));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.scene, "0");
    EXPECT_FALSE(defaults.frames);
    EXPECT_FALSE(defaults.frameTime);
    EXPECT_EQ(defaults.assetDir, PLOWDAY_ASSET_DIR);
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    EXPECT_FALSE(defaults.showAd);

    app::Options o;
    ASSERT_TRUE(parse({"--scene", "1MainMenu", "--frames", "12", "--frame-time", "0.02",
                       "--screenshot", "out.png", "--size", "800x600", "--fullscreen", "--data-dir",
                       "/tmp/d", "--assets", "/tmp/a", "--show-ad", "network-video"},
                      o));
    EXPECT_EQ(o.scene, "1MainMenu");
    EXPECT_EQ(o.frames, 12);
    EXPECT_FLOAT_EQ(o.frameTime.value_or(0), 0.02f);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetDir, "/tmp/a");
    EXPECT_EQ(o.showAd, packages::ads::AdKind::NetworkRewardedVideo);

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

} // namespace
