/*
 * Checks how a plain text becomes the lists of promoted games and how MoreGames serves them to its
 * panels. readPromotedGames splits the text into titles, package ids and descriptions, and a game
 * is afterwards just an index into each list. Opening one of the first three games stores a mark
 * in the settings, and those marks decide whether the pop-up ad still shows. The instance and the
 * count are statics, so a second MoreGames can affect what the first one's users see.
 */
#include "PromoFixture.hpp"
#include "engine/core/Log.hpp"
#include "packages/platform/Platform.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

using game::MoreGames;
using game::PromotedGames;
using game::readPromotedGames;
using promotest::page;
using promotest::PromoTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Strings = std::vector<std::string>;

TEST(PromotedGamesList, LinesTakeTheirRoleByNumberModuloThree) {
    struct Case {
        const char* what;
        std::string text;
        Strings titles, ids, descriptions;
        int errors;
    };
    const Case cases[] = {
        {"two triples and a final line feed",
         "A\ncom.a\nDa\nB\ncom.b\nDb\n",
         {"A", "B"},
         {"com.a", "com.b"},
         {"Da", "Db"},
         0},
        {"two lines without a final line feed are refused", "A\ncom.a", {}, {}, {}, 2},
        {"two lines with a final line feed are read", "A\ncom.a\n", {"A"}, {"com.a"}, {}, 0},
        {"the empty text", "", {}, {}, {}, 0},
        {"an empty line shifts every later role",
         "A\ncom.a\nDa\n\nB\ncom.b\nDb\n",
         {"A", "Db"},
         {"com.a"},
         {"Da", "com.b"},
         0},
        {"a package id without com. is dropped",
         "A\nnet.a\nDa\nB\ncom.b\nDb\n",
         {"A", "B"},
         {"com.b"},
         {"Da", "Db"},
         0},
        {"com. in the middle counts", "A\nx.com.a\nDa\n", {"A"}, {"x.com.a"}, {"Da"}, 0},
        {"com. is case-sensitive", "A\nCOM.a\nDa\n", {"A"}, {}, {"Da"}, 0},
        {"carriage returns stay in their lines",
         "A\r\ncom.a\r\nDa\r\n",
         {"A\r"},
         {"com.a\r"},
         {"Da\r"},
         0},
        {"blank titles and descriptions are taken", " \ncom.a\n \n", {" "}, {"com.a"}, {" "}, 0},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        PromotedGames games = readPromotedGames(c.text);
        EXPECT_EQ(games.titles, c.titles) << c.what;
        EXPECT_EQ(games.packageIds, c.ids) << c.what;
        EXPECT_EQ(games.descriptions, c.descriptions) << c.what;
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.errors) << c.what;
        if (c.errors) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "contents has error.")) << c.what;
        }
    }
}

// Equal list sizes matter because one dropped id would make every later game open its neighbour's
// page. A file that cannot be opened reads as empty text and fails the minimum of three.
TEST(PromotedGamesList, TheShippedListHoldsThreeToSixWellFormedGames) {
    std::ifstream in(std::filesystem::path(PLOWDAY_ASSET_DIR) / "text" / "promotedGames.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PromotedGames games = readPromotedGames(text);
    EXPECT_GE(games.titles.size(), 3u);
    EXPECT_LE(games.titles.size(), 6u);
    EXPECT_EQ(games.packageIds.size(), games.titles.size());
    EXPECT_EQ(games.descriptions.size(), games.titles.size());
    for (const std::string& id : games.packageIds) {
        EXPECT_TRUE(
            packages::platform::isValidUrlValue(id, packages::platform::UrlValue::PackageId))
            << id;
    }
}

// Builds a MoreGames object whose three panels are its children, with the promoted list supplied
// by each test.
class Promoted : public PromoTest {
protected:
    // The list is set before the scene is loaded, since the scene's gameInfo field refers to it.
    // The step lets the component start, which hides the panels, so a test that needs one visible
    // activates it afterwards.
    MoreGames& games(const std::string& text) {
        list(text);
        load("objects:\n"
             "  - name: Promo\n"
             "    components:\n"
             "      - type: MoreGames\n"
             "        fields: { gameInfo: list, moreGameObj: Promo/More, quitGameObj: Promo/Quit,"
             " popAdObj: Promo/PopAd }\n"
             "    children:\n"
             "      - name: More\n"
             "      - name: Quit\n"
             "      - name: PopAd\n");
        step();
        return *MoreGames::Instance();
    }
    // Reads the mark of an opened game, which is its index plus one. Zero therefore means not
    // opened, even for game 0.
    int stored(int index) { return engine.settings().getInt("url_" + std::to_string(index)); }
};

// The scene gives no banner textures, so even a valid index yields null for a texture while titles
// and descriptions resolve.
TEST_F(Promoted, CreationReadsTheListKeepsItselfAndHidesThePanelsAtStart) {
    MoreGames& g = games("A\ncom.a\nDa\nB\ncom.b\nDb\n");
    EXPECT_EQ(MoreGames::count, 2);
    EXPECT_EQ(g.gameObject().scene(), &engine.scenes().persistentScene());
    for (const char* panel : {"More", "Quit", "PopAd"}) {
        EXPECT_FALSE(g.gameObject().findChild(panel)->activeSelf()) << panel;
    }
    EXPECT_EQ(g.GetMoreGameTitle(1), "B");
    EXPECT_EQ(g.GetMoreGameDes(0), "Da");
    // Past the end of a list a getter gives nothing rather than reading beyond it.
    EXPECT_EQ(g.GetBannerTitle(2), "");
    EXPECT_EQ(g.GetBannerTexture(0), nullptr);
}

// The copy has no gameInfo, so its creation sets the count to 0 before it is removed. The first
// instance stays registered with its own list.
TEST_F(Promoted, ADuplicateRemovesItselfAndTheFirstStaysRegistered) {
    MoreGames& first = games("A\ncom.a\nDa\n");
    load("objects:\n  - name: Copy\n    components:\n      - type: MoreGames\n");
    step();
    EXPECT_EQ(MoreGames::Instance(), &first);
    EXPECT_EQ(engine.find("Copy"), nullptr);
    // The count follows the latest creation, as the grid reads it.
    EXPECT_EQ(MoreGames::count, 0);
}

// Game 1 stores 2 under url_1. Game 3 opens its page too but leaves no mark, as it lies beyond the
// first three.
TEST_F(Promoted, OpeningAGameOpensItsPageAndRemembersOnlyTheFirstThree) {
    MoreGames& g = games("A\ncom.a\nDa\nB\ncom.b\nDb\nC\ncom.c\nDc\nD\ncom.d\nDd\n");
    g.ClickUrl(1);
    g.ClickSpecialUrl(3);
    EXPECT_THAT(opened(), ElementsAre(page("com.b"), page("com.d")));
    EXPECT_EQ(stored(0), 0);
    EXPECT_EQ(stored(1), 2);
    EXPECT_EQ(stored(3), 0);
}

TEST_F(Promoted, AGameWithoutAPackageIdOpensNothing) {
    engine::LogCapture log;
    // The first id is dropped, so game 0 opens the second game's page and game 1 has none.
    MoreGames& g = games("A\nnet.a\nDa\nB\ncom.b\nDb\n");
    g.ClickUrl(0);
    // Only one id is left, so index 1 is past the end and -1 is before the start. Both log a
    // warning and store nothing: a game that did not open does not count as opened.
    g.ClickUrl(1);
    g.ClickUrl(-1);
    EXPECT_THAT(opened(), ElementsAre(page("com.b")));
    EXPECT_EQ(stored(1), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

// The marks for games 0 and 2 are written directly, leaving game 1 as the only one unopened. That
// is enough for the ad to show, and showing it also hides the More panel.
TEST_F(Promoted, ThePopAdShowsUntilEachOfTheFirstThreeGamesWasOpened) {
    MoreGames& g = games("A\ncom.a\nDa\nB\ncom.b\nDb\nC\ncom.c\nDc\n");
    engine::GameObject& popAd = *g.gameObject().findChild("PopAd");
    engine::GameObject& more = *g.gameObject().findChild("More");
    engine.settings().setInt("url_0", 1);
    engine.settings().setInt("url_2", 3);
    more.setActive(true);
    EXPECT_FALSE(g.AllClickUrl());
    g.ShowLocalAd();
    EXPECT_TRUE(popAd.activeSelf());
    EXPECT_FALSE(more.activeSelf());

    // Closed first, so that the last check can tell whether ShowLocalAd opened the ad again.
    g.ClosePopAd();
    g.ClickUrl(1);
    EXPECT_TRUE(g.AllClickUrl());
    g.ShowLocalAd();
    EXPECT_FALSE(popAd.activeSelf());
}

// RateCurApp is static and is called without preparing a list. The second call leaves the number
// of opened pages at 1, which shows that it does nothing on another platform.
TEST_F(Promoted, RatingOpensThisAppsOwnPageOnAndroidOnly) {
    MoreGames::RateCurApp();
    EXPECT_THAT(opened(), ElementsAre(page("com.quillmoor.plowday")));
    packages::platform::setPlatform(packages::platform::PlatformKind::Other);
    MoreGames::RateCurApp();
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(Promoted, HandlersByName) {
    engine::LogCapture log;
    MoreGames& g = games("A\ncom.a\nDa\n");
    // Starting hid this panel, so it is shown again; otherwise the check after CloseQuitGame would
    // pass without the handler doing anything.
    g.gameObject().findChild("Quit")->setActive(true);
    for (const char* handler :
         {"CloseQuitGame", "DownloadForFree", "DownGame", "CloseMoreGames", "OpenMoreGames"}) {
        EXPECT_TRUE(engine::invokeByName(g, handler)) << handler;
    }
    EXPECT_FALSE(g.gameObject().findChild("Quit")->activeSelf());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "download for free!"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "download game!"));
    // Called last and directly, because it asks the application to quit.
    g.CloseApp();
    EXPECT_TRUE(packages::platform::quitRequested());
}

} // namespace
