/*
 * Checks how the more-games grid turns a text list into slots, and a clicked object's name back
 * into the index of a game. gamesAndPanels has to swap its list in before the panel is first
 * activated, because the grid fills its slots from MoreGames when it starts. The tests then read
 * the slots or pass named objects to the click handlers and look at the opened pages.
 */
#include "game/services/promo/UISdkMoreGame.hpp"

#include "PromoFixture.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"

using game::indexAfterPrefix;
using game::UISdkMoreGame;
using promotest::PromoTest;

namespace {

// The prefix is a length and its text is not compared: with 4, both Slot12 and Icon7 give their
// number. Blanks and a sign are accepted, so the result can be negative, as Slot-1 gives -1. No
// digits, a trailing letter or a name shorter than the prefix gives no index.
TEST(SlotIndex, IsTheNameAfterItsPrefix) {
    struct Case {
        const char* name;
        std::size_t prefix;
        std::optional<int> index;
    };
    for (Case c :
         {Case{"Slot0", 4, 0}, Case{"Slot12", 4, 12}, Case{"Icon7", 4, 7}, Case{"Banner2", 6, 2},
          Case{"Slot 3 ", 4, 3}, Case{"Slot+4", 4, 4}, Case{"Slot-1", 4, -1},
          Case{"Slot", 4, std::nullopt}, Case{"SlotX", 4, std::nullopt},
          Case{"Sl", 4, std::nullopt}, Case{"Slot1a", 4, std::nullopt}}) {
        EXPECT_EQ(indexAfterPrefix(c.name, c.prefix), c.index) << c.name;
    }
}

class MoreGamesGrid : public PromoTest {
protected:
    // A list of n games, then the shipped panel set on it.
    void gamesAndPanels(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            // Each game takes three lines. For i = 1 they are "Game 1", "com.test.g1" and "About
            // 1": the title, the package id used in the page address, and the description.
            text += "Game " + std::to_string(i) + "\ncom.test.g" + std::to_string(i) + "\nAbout " +
                    std::to_string(i) + "\n";
        }
        list(text);
        load("objects:\n"
             "  - name: ZervaSdk\n"
             "    components:\n"
             "      - type: ZervaSdk\n"
             "        fields: { moregameObj: PromoPanels }\n");
        step();
        // The panel set's own list is the shipped one; this test's list takes its place before
        // the grid first starts.
        game::MoreGames& games = *game::MoreGames::Instance();
        games.gameInfo = engine.assets().get<engine::TextAsset>("list");
        games.SetContents();
        // The static count must agree with the list that has just replaced the shipped one.
        game::MoreGames::count = static_cast<int>(games.moregame_titles.size());
        step();
        part("MoreGamesPanel").setActive(true);
        step();
    }
    engine::GameObject& slot(int i) { return part("MoreGamesPanel/Grid/Slot" + std::to_string(i)); }
    std::string text(int i, const char* child) {
        return slot(i).findChild(child)->getComponent<engine::ui::Text>()->text;
    }
    UISdkMoreGame& grid() { return *part("MoreGamesPanel").getComponent<UISdkMoreGame>(); }
};

TEST_F(MoreGamesGrid, FillsASlotPerGameAndHidesTheRest) {
    // Covers an empty list, a full grid of six and one game too many; the seventh game gets no
    // slot.
    for (int n = 0; n <= 7; ++n) {
        engine::statics::resetAll();
        gamesAndPanels(n);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(slot(i).activeSelf(), i < n) << n << " games, slot " << i;
            if (i < n) {
                EXPECT_EQ(text(i, "Title"), "Game " + std::to_string(i));
                EXPECT_EQ(text(i, "Des"), "About " + std::to_string(i));
                EXPECT_EQ(slot(i).findChild("Icon")->getComponent<engine::ui::RawImage>()->texture,
                          game::MoreGames::Instance()->GetNormalIconTexture(i));
            }
        }
        // The next round loads objects with the same names, so these must be gone before it looks
        // them up.
        engine.destroyImmediate(panels());
        engine.destroyImmediate(*engine.find("ZervaSdk"));
    }
}

TEST_F(MoreGamesGrid, AClickOnASlotOpensItsGameAndRemembersTheFirstThree) {
    gamesAndPanels(5);
    engine::GameObject& slot1 = slot(1);
    grid().ClickIconURL(&slot1);
    engine::GameObject& slot4 = slot(4);
    grid().ClickIconURL(&slot4);
    EXPECT_THAT(opened(), ::testing::ElementsAre(promotest::page("com.test.g1"),
                                                 promotest::page("com.test.g4")));
    // The click is stored under the slot's index. Slot 4 lies beyond the first three, so url_4
    // reads as 0.
    EXPECT_EQ(engine.settings().getInt("url_1"), 2);
    EXPECT_EQ(engine.settings().getInt("url_4"), 0);
}

TEST_F(MoreGamesGrid, ABannerNameHasASixCharacterPrefixAndAWrongNameOpensNothing) {
    engine::LogCapture log;
    gamesAndPanels(3);
    engine::GameObject& banner = engine.createObject("Banner2");
    grid().ClickBannerURL(&banner);
    engine::GameObject& odd = engine.createObject("SlotX");
    grid().ClickIconURL(&odd);
    grid().ClickIconURL(nullptr);
    EXPECT_THAT(opened(), ::testing::ElementsAre(promotest::page("com.test.g2")));
    // Two warnings in all, for the two calls that open nothing: a name without a number and a null
    // object.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

TEST_F(MoreGamesGrid, TheCloseHandlerAloneHidesNothingButTheButtonHidesThePanel) {
    gamesAndPanels(3);
    grid().OnBtnCloseClick();
    EXPECT_TRUE(part("MoreGamesPanel").activeSelf());
    auto* close = part("MoreGamesPanel/CloseBtn").getComponent<engine::ui::Button>();
    // Runs what is wired to the button, as a press would; hiding the panel is part of that wiring
    // and not of OnBtnCloseClick.
    for (const auto& entry : close->onClick) {
        entry.run();
    }
    EXPECT_FALSE(part("MoreGamesPanel").activeSelf());
}

} // namespace
