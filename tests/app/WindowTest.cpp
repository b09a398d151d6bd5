// The game in a real window under Xvfb (started here, so no display is needed), checked
// through its screenshots for what must be on screen. The pictures stay in
// <build>/tests/app-screenshots for a person to look at.
#include "WindowRun.hpp"
#include "support/TempFolder.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures";

using apptest::count;
using apptest::GameRun;
using apptest::pixel;
using apptest::Pixel;
using apptest::playWithPictures;
using apptest::readAll;
using apptest::runProgram;
using apptest::screenshotDir;

GameRun runGame(const std::string& args, const std::string& shot = {}) {
    return runProgram(PLOWDAY_APP_PATH, args, shot);
}

bool ink(Pixel p) {
    return p.r > 190 && p.g > 190 && p.b > 190;
}

bool panel(Pixel p) {
    return p.r < 60 && p.g < 70 && p.b < 80;
}

TEST(WindowTest, LaunchSceneOpensInAWindowAndShowsSomething) {
    GameRun run = runGame("--scene 0 --frames 30 --frame-time 0.0166667", "launch");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("scene "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ran 30 frames"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("No sound device"), std::string::npos) << "said once, then silent";

    const apptest::Image& shot = run.shot;
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    Pixel first = pixel(shot, 0, 0);
    int differing = count(shot, 0, 0, shot.width, shot.height, [&](Pixel p) {
        return std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) > 30;
    });
    EXPECT_GT(differing, 1000) << "the launch screen is one flat colour";
}

class RenderSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = runGame("--assets '" + fixtures.string() +
                           "' --scene RenderTest --frames 3 --frame-time 0.02",
                       "render-test");
        shot_ = run_.shot;
    }

    void SetUp() override {
        ASSERT_EQ(run_.exitCode, 0) << run_.out << run_.err;
        ASSERT_FALSE(shot_.empty());
        ASSERT_EQ(shot_.width, 1280);
        ASSERT_EQ(shot_.height, 720);
    }

    static GameRun run_;
    static apptest::Image shot_;
};

GameRun RenderSceneTest::run_;
apptest::Image RenderSceneTest::shot_;

TEST_F(RenderSceneTest, SkyFillsTheTopAndTheCubesStandOnTheGround) {
    // Above the horizon, right of the panels: the sky's gradient, deeper blue at the top.
    Pixel high = pixel(shot_, 800, 20);
    Pixel low = pixel(shot_, 800, 240);
    EXPECT_GT(high.b, 150);
    EXPECT_GT(high.b, high.r + 60);
    EXPECT_GT(low.r, high.r + 40) << "the gradient pales towards the horizon";

    // Below the horizon: brown checked ground, and the three cubes in their colours.
    Pixel ground = pixel(shot_, 640, 680);
    EXPECT_GT(ground.r, ground.b + 30);
    auto lower = [&](const std::function<bool(Pixel)>& test) {
        return count(shot_, 0, 300, 1280, 720, test);
    };
    EXPECT_GT(lower([](Pixel p) { return p.r > 150 && p.g < 60 && p.b < 60; }), 2000) << "red";
    EXPECT_GT(lower([](Pixel p) { return p.r > 150 && p.g > 150 && p.b < 60; }), 2000) << "yellow";
    EXPECT_GT(lower([](Pixel p) { return p.b > 150 && p.r < 60 && p.g < 90; }), 2000) << "blue";
    // Lambert light: the blue cube's lit front is brighter than its side in shade.
    EXPECT_GT(pixel(shot_, 840, 380).b, pixel(shot_, 788, 380).b + 40);
}

TEST_F(RenderSceneTest, PanelsAndTheRadialFillAreWhereTheCanvasPutsThem) {
    EXPECT_TRUE(panel(pixel(shot_, 25, 25))) << "a language panel's corner";
    Pixel coins = pixel(shot_, 1030, 30);
    EXPECT_GT(coins.g, coins.r + 40) << "the green coins panel at the top right";
    // The fuel gauge, half filled from the bottom clockwise: its left half.
    Pixel filledPart = pixel(shot_, 1100, 600);
    Pixel emptyPart = pixel(shot_, 1220, 600);
    EXPECT_GT(filledPart.r, 200);
    EXPECT_GT(filledPart.g, 130);
    EXPECT_LT(filledPart.b, 80);
    EXPECT_FALSE(emptyPart.r > 200 && emptyPart.g > 130 && emptyPart.b < 80);
}

TEST_F(RenderSceneTest, TextsOfEveryLanguageShowInTheirBoxes) {
    struct Box {
        const char* language;
        int x0, y0, x1, y1;
        bool rightAligned;
    };
    for (const Box& b :
         {Box{"English", 32, 24, 528, 96, false}, Box{"Hindi", 32, 114, 528, 186, false},
          Box{"Arabic", 32, 204, 528, 276, true}, Box{"Urdu", 32, 294, 528, 396, true}}) {
        int all = count(shot_, b.x0, b.y0, b.x1, b.y1, ink);
        EXPECT_GT(all, 400) << b.language;
        int mid = (b.x0 + b.x1) / 2;
        int rightHalf = count(shot_, mid, b.y0, b.x1, b.y1, ink);
        // Left-aligned lines start at the left; right-aligned ones end at the right.
        int start = b.rightAligned ? count(shot_, b.x1 - 40, b.y0, b.x1, b.y1, ink)
                                   : count(shot_, b.x0, b.y0, b.x0 + 40, b.y1, ink);
        EXPECT_GT(start, 20) << b.language;
        EXPECT_GT(rightHalf, 0) << b.language;
    }
    EXPECT_GT(count(shot_, 1030, 28, 1250, 82, ink), 200) << "the coins";
    EXPECT_EQ(count(shot_, 560, 110, 760, 190, ink), 0) << "no text outside its box";
}

// The cultivation level after the intro has handed over the tractor: the farm under its sky,
// the HUD, the driving controls and the first mission dialog.
TEST(WindowTest, CultivationLevelShowsTheFarmAndTheFirstDialogAfterTheIntro) {
    GameRun run = runGame("--scene 6 --frames 840 --frame-time 0.0166667", "level2-handover");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    const apptest::Image& shot = run.shot;
    ASSERT_FALSE(shot.empty());

    auto sky = [](Pixel p) { return p.b > p.r + 40 && p.b > 150; };
    EXPECT_GT(count(shot, 300, 0, 980, 120, sky), 30000) << "sky above the farm";
    auto dialog = [](Pixel p) { return p.r < 70 && p.g < 70 && p.b < 70; };
    EXPECT_GT(count(shot, 310, 220, 970, 500, dialog), 80000) << "the first dialog's panel";
    EXPECT_GT(count(shot, 310, 260, 970, 360, ink), 1500) << "the dialog's message";
    auto gas = [](Pixel p) { return p.g > 140 && p.r < 90 && p.b < 110; };
    EXPECT_GT(count(shot, 920, 540, 1030, 700, gas), 10000) << "the gas pedal";
}

// The same screen in Arabic, right to left: every label stays inside its button (the long
// Pause label shrinks to fit) and the dialog's message inside its panel.
TEST(WindowTest, CultivationLevelInArabicKeepsEveryTextInsideItsBox) {
    GameRun run = runGame("--scene 6 --frames 840 --frame-time 0.0166667 --language ar",
                          "level2-handover-ar");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const apptest::Image& shot = run.shot;
    ASSERT_FALSE(shot.empty());
    EXPECT_GT(count(shot, 20, 20, 140, 84, ink), 100) << "the Pause label";
    EXPECT_EQ(count(shot, 141, 20, 159, 84, ink), 0) << "nothing spills between Pause and Sound";
    EXPECT_GT(count(shot, 310, 260, 970, 360, ink), 1500) << "the dialog's message";
    EXPECT_EQ(count(shot, 300, 200, 980, 210, ink), 0) << "nothing above the dialog's panel";
    EXPECT_GT(count(shot, 1140, 640, 1260, 700, ink), 100) << "the Engine label";
}

// The level bot plays the cultivation level through in the window and keeps its pictures, in a
// folder it makes: the field half ploughed (furrows behind the tractor, the progress at 50 %) and
// the complete panel.
TEST(WindowTest, LevelBotPlaysTheCultivationLevelAndKeepsItsPictures) {
    fs::path pictures = screenshotDir() / "level2";
    fs::remove_all(pictures);
    GameRun run = runProgram(PLOWDAY_LEVELBOT_PATH, "--pictures '" + pictures.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;

    apptest::Image half = apptest::readPng(pictures / "field-half.png");
    ASSERT_FALSE(half.empty());
    auto furrow = [](Pixel p) { return p.r > 60 && p.r < 110 && p.g < 80 && p.b < 60; };
    EXPECT_GT(count(half, 0, 250, half.width, half.height, furrow), 5000) << "worked ground";
    EXPECT_GT(count(half, 560, 80, 720, 130, ink), 300) << "the progress text";

    apptest::Image complete = apptest::readPng(pictures / "complete.png");
    ASSERT_FALSE(complete.empty());
    EXPECT_GT(count(complete, 400, 100, 880, 260, ink), 2000) << "title and reward";
    auto next = [](Pixel p) { return p.g > 140 && p.r < 90 && p.b < 110; };
    EXPECT_GT(count(complete, 490, 280, 790, 340, next), 10000) << "the Next button";
}

// The level bot plays a level through in the window and keeps the pictures of its telling
// moment and of the complete panel; each picture is checked for what must show.
struct LevelPictures {
    const char* script;
    const char* moment;
    // The moment's colour and where on screen it must cover at least `least` pixels.
    std::function<bool(Pixel)> looks;
    int x0, y0, x1, y1, least;
};

void playAndKeepPictures(const LevelPictures& level) {
    fs::path pictures = screenshotDir() / level.script;
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    GameRun run = runProgram(PLOWDAY_LEVELBOT_PATH, std::string("--script ") + level.script +
                                                        " --pictures '" + pictures.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

    apptest::Image moment = apptest::readPng(pictures / (std::string(level.moment) + ".png"));
    ASSERT_FALSE(moment.empty()) << level.moment;
    EXPECT_GT(count(moment, level.x0, level.y0, level.x1, level.y1, level.looks), level.least)
        << level.moment;

    apptest::Image complete = apptest::readPng(pictures / "complete.png");
    ASSERT_FALSE(complete.empty());
    EXPECT_GT(count(complete, 400, 100, 880, 260, ink), 2000) << "title and reward";
    auto next = [](Pixel p) { return p.g > 140 && p.r < 90 && p.b < 110; };
    EXPECT_GT(count(complete, 490, 280, 790, 340, next), 10000) << "the Next button";
}

// The buy-fuel dialog at the pump: its panel, the price and the coins, Buy and Back.
TEST(WindowTest, LevelBotRefuelsAndKeepsTheFuelDialogAndTheCompletePanel) {
    playAndKeepPictures({"level1", "fuel-dialog", ink, 300, 200, 980, 360, 1500});
    apptest::Image dialog = apptest::readPng(screenshotDir() / "level1" / "fuel-dialog.png");
    ASSERT_FALSE(dialog.empty());
    auto buy = [](Pixel p) { return p.g > 140 && p.r < 90 && p.b < 110; };
    EXPECT_GT(count(dialog, 400, 435, 620, 505, buy), 8000) << "the Buy button";
    auto coins = [](Pixel p) { return p.r > 200 && p.g > 180 && p.b < 120; };
    EXPECT_GT(count(dialog, 640, 305, 900, 355, coins), 300) << "the player's coins";
}

TEST(WindowTest, LevelBotSowsAndKeepsTheDrillDust) {
    auto dust = [](Pixel p) {
        return p.r > 150 && p.r < 230 && p.g > 130 && p.b > 90 && p.b < 190 && p.r > p.b + 25;
    };
    playAndKeepPictures({"level4", "dust", dust, 300, 450, 980, 720, 8000});
}

TEST(WindowTest, LevelBotFillsTheTankAtTheWaterPoint) {
    auto water = [](Pixel p) { return p.r > 170 && p.g > 215 && p.b > 235; };
    playAndKeepPictures({"level5", "tank-filling", water, 560, 80, 720, 460, 4000});
}

TEST(WindowTest, LevelBotSpraysAndKeepsTheMistOverTheField) {
    auto mist = [](Pixel p) { return p.r > 200 && p.g > 210 && p.b > 225; };
    playAndKeepPictures({"level7", "mist", mist, 0, 380, 1280, 720, 8000});
}

// A picture that cannot be saved ends the run, the engine first, with the bot's thumbs still on
// the pedals: an error and exit code 1.
TEST(WindowTest, LevelBotEndsWithAnErrorWhenAPictureCannotBeSaved) {
    fs::path pictures = screenshotDir() / "level2-unwritable";
    fs::remove_all(pictures);
    fs::create_directories(pictures / "field-half.png");
    GameRun run = runProgram(PLOWDAY_LEVELBOT_PATH, "--pictures '" + pictures.string() + "'");
    fs::remove_all(pictures);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("field-half.png: cannot write the PNG file"), std::string::npos)
        << run.err;
}

// The level bot goes through every screen before a level as a player does, in English and in
// Urdu (right to left), and keeps a picture of each: main menu, settings, garage with its
// tractor on the turntable, coin shop, crop, levels, controls and the loading bar midway.
TEST(WindowTest, LevelBotPicturesEveryScreenInEnglishAndUrdu) {
    for (const char* language : {"en", "ur"}) {
        fs::path pictures = screenshotDir() / (std::string("screens-") + language);
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        std::string script = std::string(language) == "en" ? "every-screen" : "every-screen-urdu";
        GameRun run = runProgram(PLOWDAY_LEVELBOT_PATH,
                                 "--script " + script + " --pictures '" + pictures.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        for (const char* screen :
             {"menu", "settings", "garage", "shop", "crop", "levels", "controls", "loading"}) {
            apptest::Image shot = apptest::readPng(pictures / (std::string(screen) + ".png"));
            ASSERT_FALSE(shot.empty()) << language << " " << screen;
            // Nastaliq's tall lines shrink the short labels, so Urdu shows less ink.
            EXPECT_GT(count(shot, 0, 0, shot.width, shot.height, ink), 2500)
                << language << " " << screen << ": its texts";
        }
        apptest::Image menu = apptest::readPng(pictures / "menu.png");
        auto green = [](Pixel p) { return p.g > 140 && p.r < 90 && p.b < 110; };
        EXPECT_GT(count(menu, 440, 290, 840, 410, green), 30000) << language << " Play";

        apptest::Image garage = apptest::readPng(pictures / "garage.png");
        auto red = [](Pixel p) { return p.r > 150 && p.g < 70 && p.b < 70; };
        EXPECT_GT(count(garage, 400, 150, 880, 450, red), 3000) << language << " the red tractor";

        apptest::Image loading = apptest::readPng(pictures / "loading.png");
        auto fill = [](Pixel p) { return p.r > 230 && p.g > 200 && p.b < 140; };
        EXPECT_TRUE(fill(pixel(loading, 240, 500))) << language << " the bar has begun";
        EXPECT_FALSE(fill(pixel(loading, 1040, 500))) << language << " the bar is not full";
    }
}

TEST(WindowTest, SizeOptionSetsTheScreenAndTheCanvasFollows) {
    GameRun run = runGame("--assets '" + fixtures.string() +
                              "' --scene 0 --size 640x360 --frames 2 --frame-time 0.02",
                          "render-test-small");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const apptest::Image& shot = run.shot;
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);
    EXPECT_TRUE(panel(pixel(shot, 14, 14))) << "the panel scaled to half: still at the corner";
    EXPECT_GT(pixel(shot, 400, 10).b, 150) << "sky";
}

TEST(WindowTest, AShownAdCoversTheGameWithItsTitleWatchTimeAndButtons) {
    struct Case {
        const char* kind;
        std::vector<int> buttonCentres; // x, on the buttons' row
    };
    for (const Case& c : {Case{"video", {442, 838}}, Case{"interstitial", {640}}}) {
        SCOPED_TRACE(c.kind);
        // The SDK fills after a second; the ad shows for two.
        GameRun run =
            runGame("--assets '" + fixtures.string() +
                        "' --scene RenderTest --frames 80 --frame-time 0.02 --show-ad " + c.kind,
                    std::string("ad-") + c.kind);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const apptest::Image& shot = run.shot;
        ASSERT_EQ(shot.width, 1280);
        ASSERT_EQ(shot.height, 720);

        Pixel sky = pixel(shot, 800, 20);
        EXPECT_LT(sky.b, 60) << "the sky lies under the dark panel";
        EXPECT_GT(count(shot, 440, 230, 840, 320, ink), 300) << "the title";
        auto watched = [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 100; };
        // The watch time: just over half a second of two gone.
        EXPECT_TRUE(watched(pixel(shot, 300, 374)));
        EXPECT_FALSE(watched(pixel(shot, 900, 374)));
        EXPECT_FALSE(panel(pixel(shot, 900, 374))) << "the rest of the bar shows";

        int buttons = 0;
        for (int x = 0; x < shot.width; x += 4) {
            Pixel p = pixel(shot, x, 480);
            buttons += p.r + p.g + p.b > 150 ? 1 : 0;
        }
        EXPECT_NEAR(buttons, 90 * static_cast<int>(c.buttonCentres.size()), 10);
        for (int x : c.buttonCentres) {
            EXPECT_GT(count(shot, x - 170, 470, x + 170, 540, ink), 100) << "a label at " << x;
        }
    }
}

TEST(WindowTest, FailuresEndWithAnErrorAndExitCodeOne) {
    struct Case {
        const char* what;
        std::string args;
        const char* said;
    };
    fs::path missing = screenshotDir() / "no-such-folder" / "shot.png";
    for (const Case& c : {
             Case{"unknown scene", "--assets '" + fixtures.string() + "' --scene Nowhere",
                  "Nowhere"},
             Case{"unwritable screenshot",
                  "--assets '" + fixtures.string() + "' --frames 1 --screenshot '" +
                      missing.string() + "'",
                  "cannot write the PNG file"},
         }) {
        GameRun run = runGame(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.what << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << run.err;
    }
}

// Headless runs print each scene change with its game time and close with a summary line
// (on standard output; the log goes to standard error).
std::string runHeadless(const std::string& args, const std::string& program = PLOWDAY_APP_PATH) {
    std::string self = std::to_string(::getpid());
    fs::path out = screenshotDir() / ("headless-" + self + ".out");
    fs::path data = screenshotDir() / ("headless-data-" + self);
    fs::remove_all(data);
    std::string command = "env -u DISPLAY '" + program + "' --headless " + args + " --data-dir '" +
                          data.string() + "' > '" + out.string() + "' 2>/dev/null";
    int status = std::system(command.c_str());
    std::string said = readAll(out);
    fs::remove(out);
    fs::remove_all(data);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    return said;
}

// Headless, the bot ends the run as soon as its script has ended.
TEST(WindowTest, LevelBotPlaysHeadlessAndEndsWhenItIsDone) {
    std::string said = runHeadless("", PLOWDAY_LEVELBOT_PATH);
    EXPECT_NE(said.find("bot: level played through"), std::string::npos) << said;
    EXPECT_NE(said.find("v_Cash 6500"), std::string::npos) << said;
    EXPECT_EQ(said.find("ran 36000 frames"), std::string::npos) << said;
}

// --language switches the interface language and keeps it for the runs after.
TEST(WindowTest, LanguageOptionSwitchesTheLanguageAndKeepsIt) {
    testsupport::TempFolder data("language");
    auto run = [&](const std::string& args) {
        std::string command = "env -u DISPLAY '" PLOWDAY_APP_PATH
                              "' --headless --scene 0 --frames 1 --data-dir '" +
                              data.path.string() + "' " + args + " > /dev/null 2>&1";
        return std::system(command.c_str());
    };
    fs::path stored = data.path / "language.txt";
    ASSERT_EQ(run("--language ur"), 0);
    EXPECT_EQ(testsupport::readBytes(stored), "Urdu (Pakistan)\n");
    ASSERT_EQ(run("--language 'Hindi (India)'"), 0);
    EXPECT_EQ(testsupport::readBytes(stored), "Hindi (India)\n");
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(testsupport::readBytes(stored), "Hindi (India)\n");
}

TEST(WindowTest, HeadlessRunsNeedNoDisplay) {
    EXPECT_EQ(runHeadless("--assets '" + fixtures.string() + "' --scene RenderTest --frames 5"),
              "scene RenderTest\nran 5 frames, 0.08 s of game time; scene RenderTest with "
              "20 objects; v_Cash 0\n");
}

TEST(WindowTest, AFreshLaunchReachesTheMenuAfterThreeSecondsWithTheFirstCoins) {
    std::string said = runHeadless("--scene 0 --frames 400");
    EXPECT_NE(said.find("scene 0Splash\nscene 1MainMenu at 3.02 s\n"), std::string::npos) << said;
    // The menu's 99 and the 60 of the kept promotion panels.
    EXPECT_NE(said.find("scene 1MainMenu with 159 objects; v_Cash 5000\n"), std::string::npos)
        << said;
}

// The promotion panels, played by the bot from the launch scene: the back key's quit pop-up over
// the splash with the first promoted game's banner, the same pop-up midway through its slide to
// the second game (the menu has loaded behind it), and the more-games grid with its five games.
TEST(WindowTest, TheQuitPopUpSlidesThroughItsGamesAndTheGridShowsThemAll) {
    fs::path pictures = screenshotDir() / "promo";
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    GameRun run =
        runProgram(PLOWDAY_LEVELBOT_PATH, "--script promo --pictures '" + pictures.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;

    auto pumpkin = [](Pixel p) { return p.r > 160 && p.g > 60 && p.g < 110 && p.b < 50; };
    auto orchard = [](Pixel p) { return p.r > 100 && p.r < 150 && p.g < 60 && p.b < 60; };
    auto dimmed = [](Pixel p) { return p.r < 45 && p.g < 60 && p.b < 45; };
    apptest::Image splash = apptest::readPng(pictures / "quit-popup-splash.png");
    ASSERT_FALSE(splash.empty());
    EXPECT_GT(count(splash, 194, 105, 1086, 435, pumpkin), 150000) << "the first banner";
    EXPECT_GT(count(splash, 0, 0, 130, 720, dimmed), 80000) << "the splash dimmed behind it";
    EXPECT_GT(count(splash, 330, 490, 700, 530, ink), 800) << "the first game's title";
    EXPECT_GT(count(splash, 400, 40, 880, 90, ink), 1500) << "the question";

    apptest::Image midway = apptest::readPng(pictures / "quit-popup-carousel.png");
    ASSERT_FALSE(midway.empty());
    EXPECT_GT(count(midway, 194, 105, 1086, 435, pumpkin), 20000) << "the first banner leaving";
    EXPECT_GT(count(midway, 194, 105, 1086, 435, orchard), 20000) << "the second coming in";
    EXPECT_EQ(count(midway, 0, 105, 190, 435, orchard), 0) << "the strip clipped to its window";

    apptest::Image grid = apptest::readPng(pictures / "more-games.png");
    ASSERT_FALSE(grid.empty());
    auto slot = [](Pixel p) {
        return std::abs(p.r - 47) < 8 && std::abs(p.g - 93) < 8 && std::abs(p.b - 63) < 8;
    };
    for (int i = 0; i < 6; ++i) {
        int x = 125 + (i % 3) * 350;
        int y = 170 + (i / 3) * 250;
        int area = count(grid, x, y, x + 330, y + 230, slot);
        if (i < 5) {
            EXPECT_GT(area, 20000) << "slot " << i;
            EXPECT_GT(count(grid, x, y + 130, x + 330, y + 165, ink), 300) << "title " << i;
        } else {
            EXPECT_EQ(area, 0) << "the sixth slot is empty";
        }
    }
}

// The house demo, played with the mouse by the bot: a house chosen by day (green, its picture
// bottom right), then the night sky with the sun off.
TEST(WindowTest, TheHouseDemoChoosesAHouseByDayAndTurnsNight) {
    fs::path pictures = screenshotDir() / "demo";
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    GameRun run =
        runProgram(PLOWDAY_LEVELBOT_PATH, "--script demo --pictures '" + pictures.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;

    apptest::Image day = apptest::readPng(pictures / "demo-day.png");
    ASSERT_FALSE(day.empty());
    auto tinted = [](Pixel p) { return p.g > 180 && p.r < 60 && p.b < 60; };
    EXPECT_GT(count(day, 0, 0, day.width, day.height, tinted), 3000) << "the chosen house";
    auto picture = [](Pixel p) {
        return std::abs(p.r - 79) < 10 && std::abs(p.g - 119) < 10 && std::abs(p.b - 163) < 10;
    };
    EXPECT_GT(count(day, 930, 460, 1250, 680, picture), 20000) << "its picture";
    EXPECT_GT(count(day, 40, 40, 300, 140, ink), 1000) << "the day and sun switches";

    apptest::Image night = apptest::readPng(pictures / "demo-night.png");
    ASSERT_FALSE(night.empty());
    auto nightSky = [](Pixel p) { return p.b > p.r + 15 && p.b < 110 && p.r < 40; };
    EXPECT_GT(count(night, 400, 0, 1280, 60, nightSky), 30000) << "the night sky";
    EXPECT_EQ(count(night, 0, 0, night.width, night.height, tinted), 0) << "no tint at night";
}

// The level bot plays the market level through in the window and keeps its pictures: the horse
// trotting with the cart, the village with its walkers, the market's buy dialog and the
// unloading at the barn.
TEST(WindowTest, LevelBotPlaysTheHorseMarketLevelAndKeepsItsPictures) {
    fs::path pictures = screenshotDir() / "level6";
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    GameRun run =
        runProgram(PLOWDAY_LEVELBOT_PATH, "--script level6 --pictures '" + pictures.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;

    apptest::Image trotting = apptest::readPng(pictures / "trotting.png");
    ASSERT_FALSE(trotting.empty());
    auto coat = [](Pixel p) { return p.r > 90 && p.r < 170 && p.g > 50 && p.g < 115 && p.b < 70; };
    EXPECT_GT(count(trotting, 540, 300, 740, 480, coat), 300) << "the horse ahead of the cart";

    apptest::Image village = apptest::readPng(pictures / "village.png");
    ASSERT_FALSE(village.empty());
    auto wall = [](Pixel p) { return p.r > 200 && p.g > 190 && p.b > 160 && p.b < 235; };
    EXPECT_GT(count(village, 0, 100, village.width, 450, wall), 40000) << "the houses by the lane";

    for (const char* dialog : {"buy-dialog", "unloading"}) {
        apptest::Image shot = apptest::readPng(pictures / (std::string(dialog) + ".png"));
        ASSERT_FALSE(shot.empty()) << dialog;
        EXPECT_GT(count(shot, 310, 220, 970, 500, panel), 60000) << dialog << ": its panel";
        EXPECT_GT(count(shot, 310, 260, 970, 360, ink), 1500) << dialog << ": its message";
    }
}

} // namespace

bool wheat(Pixel p) {
    return p.r > 200 && p.g > 120 && p.g < 200 && p.b < 90;
}

// Level 8 in wheat: the harvester cutting the field (standing wheat beside the cut lanes, the
// progress at 50 %), then the trolley loaded in the load-wheat scene with its panel.
TEST(WindowTest, TheHarvesterCutsTheWheatAndTheTrolleyIsLoaded) {
    fs::path pictures = playWithPictures("level8");
    apptest::Image cutting = apptest::readPng(pictures / "harvesting.png");
    ASSERT_FALSE(cutting.empty());
    EXPECT_GT(count(cutting, 0, 180, 1280, 500, wheat), 14000) << "standing wheat";
    EXPECT_GT(count(cutting, 560, 80, 720, 130, ink), 300) << "the progress text";

    apptest::Image loaded = apptest::readPng(pictures / "trolley-loaded.png");
    ASSERT_FALSE(loaded.empty());
    EXPECT_GT(count(loaded, 300, 260, 980, 360, ink), 2000) << "the loaded panel's message";
    auto grain = [](Pixel p) { return p.r > 220 && p.g > 190 && p.b < 140; };
    EXPECT_GT(count(loaded, 420, 480, 780, 720, grain), 3000) << "grain in the trolley";
}

// The corn-picking level: the floating camera over the rows of corn with the pickers in them,
// and the hire panel.
TEST(WindowTest, ThePickersWorkTheCornUnderTheFloatingCamera) {
    fs::path pictures = playWithPictures("level8corn");
    apptest::Image shot = apptest::readPng(pictures / "pickers.png");
    ASSERT_FALSE(shot.empty());
    auto corn = [](Pixel p) { return p.g > 80 && p.r < 100 && p.b < 70 && p.g > p.r + 20; };
    EXPECT_GT(count(shot, 450, 270, 1010, 600, corn), 4000) << "corn plants";
    EXPECT_GT(count(shot, 20, 500, 540, 600, ink), 700) << "the hire panel's text";
    EXPECT_GT(count(shot, 20, 100, 220, 164, ink), 200) << "the camera button";
}

// Level 9: the village shop on the lane, ahead of the loaded trolley.
TEST(WindowTest, TheLoadedTrolleyDrivesToTheVillageShop) {
    fs::path pictures = playWithPictures("level9");
    apptest::Image shot = apptest::readPng(pictures / "village-shop.png");
    ASSERT_FALSE(shot.empty());
    auto shopWall = [](Pixel p) { return p.b > 150 && p.r < 110 && p.g > 100 && p.g < 160; };
    EXPECT_GT(count(shot, 350, 180, 570, 300, shopWall), 5000) << "the shop's blue walls";
    apptest::Image complete = apptest::readPng(pictures / "sold.png");
    ASSERT_FALSE(complete.empty());
    EXPECT_GT(count(complete, 400, 100, 880, 260, ink), 2000) << "title and reward";
}
