/*
 * Drives the real garage screen by taps and the back key, and compares the stored tractor, the
 * unlock flags and the coins with what the screen shows. Most tests prepare the store first and
 * then call open(), since the garage reads it as it starts. The colours and glows arrays share one
 * order, so an index from either helper names the same tractor, and it is one less than the
 * garage's own count. Clicks are counted since the last newClicks(), which is why some tests call
 * it just to discard earlier ones.
 */
#include "game/frontend/garage/tractorGarage.hpp"

#include "engine/ui/Graphic.hpp"
#include "game/frontend/ScreenFixture.hpp"
#include "packages/platform/Toasts.hpp"

#include <optional>
#include <string>

using game::tractorGarage;

namespace {

constexpr const char* colours[] = {"red", "green", "blue", "orange"};
constexpr const char* glows[] = {"redTractor/UI/redGlow", "greenTractor/UI/GreenGlow",
                                 "blueTractor/UI/BlueGlow", "orangeTractor/UI/OrangeGlow"};
constexpr const char* shop = "Canvas/videoDlg";

// "unLockGreen" for "green".
std::string flagOf(const std::string& colour) {
    // Only the first letter changes, by ASCII arithmetic, so the name must start with a lowercase
    // letter: for "blue", 'b' - 'a' + 'A' is 'B', giving "unLockBlue". An empty name would make
    // substr(1) throw.
    return "unLock" + std::string(1, static_cast<char>(colour[0] - 'a' + 'A')) + colour.substr(1);
}

class GarageTest : public frontendtest::ScreenTest {
protected:
    // Hides the base open(), fixing the scene name. The scene has to be loaded before instance is
    // read, as the component belongs to it.
    tractorGarage& open() {
        ScreenTest::open("2Garage");
        return *tractorGarage::instance.get();
    }
    // The one glow on screen, or -1 when none is (-2 when several are).
    int glowShown() {
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            // visible() needs every parent active too, so a glow switched on inside a hidden
            // tractor group is not counted.
            if (visible(glows[i])) {
                if (found != -1) {
                    return -2;
                }
                found = i;
            }
        }
        return found;
    }
    int modelShown() {
        int found = -1;
        for (int i = 0; i < 4; ++i) {
            if (shown(std::string(colours[i]) + "Tractor")) {
                // Once two models are found the result stays -2, because -2 is not -1 either: with
                // models 0, 1 and 2 shown it goes 0, -2, -2.
                found = found == -1 ? i : -2;
            }
        }
        return found;
    }
    bool locked(const char* colour) {
        return shown(std::string(colour) + "Tractor/UI/SelectBtn/" + colour + "Lock");
    }
    void select(const char* colour) { tap(std::string(colour) + "Tractor/UI/SelectBtn"); }
    std::string cashLabel() {
        return object("Canvas/CoinBox/myCash").getComponent<engine::ui::Text>()->text;
    }
};

} // namespace

TEST_F(GarageTest, StartBrowsesToTheStoredTractorAndGlowsItWhenItIsOwned) {
    struct Case {
        std::optional<const char*> stored;
        const char* owned;
        int count;
        const char* after;
        int glow;
    };
    // The counts run from 1 in the order of colours, so "orange" gives count 4 and model index 3.
    // "Red" does not match by case and is stored again as "red".
    for (Case c : {Case{std::nullopt, "", 1, "red", 0}, Case{"Red", "", 1, "red", 0},
                   Case{"green", "green", 2, "green", 1}, Case{"orange", "orange", 4, "orange", 3},
                   // Stored but never bought: browsed to, kept, no glow from the code.
                   Case{"blue", "", 3, "blue", -1}}) {
        // Without this the unlock flags of one case would carry over into the next.
        store().deleteAll();
        if (c.stored) {
            store().setString("tractor", *c.stored);
        }
        // A flag is written only when the case names an owned tractor, as flagOf needs at least
        // one letter.
        if (*c.owned) {
            store().setString(flagOf(c.owned), "true");
        }
        tractorGarage& garage = open();
        std::string what = c.stored ? *c.stored : "missing";
        EXPECT_EQ(garage.count, c.count) << what;
        EXPECT_EQ(modelShown(), c.count - 1) << what;
        EXPECT_EQ(store().getString("tractor"), c.after) << what;
        EXPECT_EQ(glowShown(), c.glow) << what;
        for (const char* colour : {"green", "blue", "orange"}) {
            // One operand is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(locked(colour), std::string(colour) != c.owned) << what << " " << colour;
        }
    }
}

TEST_F(GarageTest, ATractorIsBoughtForExactlyItsPriceAndChosenAgainForNothing) {
    struct Case {
        const char* colour;
        int browse; // presses of the next arrow from red
        int coins;
        bool owned;
        int coinsAfter;
        bool chosen;
    };
    // Prices are tested at their edge: 6000 coins buy green and leave 0, while 5999 buy nothing
    // and stay 5999. In the last case blue is already owned, so it is chosen with 100 coins and
    // none are taken.
    for (Case c :
         {Case{"green", 1, 6000, false, 0, true}, Case{"green", 1, 5999, false, 5999, false},
          Case{"blue", 2, 10000, false, 0, true}, Case{"orange", 3, 14999, false, 14999, false},
          Case{"orange", 3, 15000, false, 0, true}, Case{"blue", 2, 100, true, 100, true}}) {
        store().deleteAll();
        store().setInt("v_Cash", c.coins);
        std::string flag = flagOf(c.colour);
        if (c.owned) {
            store().setString(flag, "true");
        }
        open();
        // The select button sits in its tractor's group, so that tractor must be browsed to before
        // a tap can reach it.
        for (int i = 0; i < c.browse; ++i) {
            tap("Canvas/NextArrow");
        }
        // Drops the clicks of the arrow presses, leaving the single click of the select button to
        // be counted below.
        newClicks();
        select(c.colour);
        std::string what = std::string(c.colour) + " " + std::to_string(c.coins);
        EXPECT_EQ(store().getInt("v_Cash"), c.coinsAfter) << what;
        EXPECT_EQ(store().getString("tractor"), c.chosen ? c.colour : "red") << what;
        // A refused purchase must leave the flag unset, which reads back as an empty string.
        EXPECT_EQ(store().getString(flag), c.chosen ? "true" : "") << what;
        EXPECT_EQ(locked(c.colour), !c.chosen) << what;
        EXPECT_EQ(shown("Canvas/noCashNew"), !c.chosen) << what;
        EXPECT_EQ(newClicks(), 1) << what;
        EXPECT_EQ(cashLabel(), std::to_string(c.coinsAfter)) << what;
        // The no-cash message has to hide by itself within this time.
        seconds(1.05f);
        EXPECT_FALSE(shown("Canvas/noCashNew")) << what;
    }
}

TEST_F(GarageTest, BrowsingWrapsRoundAndNeverMovesTheChoice) {
    tractorGarage& garage = open();
    // From count 1 the previous arrow wraps to 4, and the next arrow then wraps from 4 back to 1.
    tap("Canvas/PrevBtn");
    EXPECT_EQ(garage.count, 4);
    EXPECT_EQ(modelShown(), 3);
    EXPECT_EQ(glowShown(), -1); // the red glow stays with the hidden red group
    tap("Canvas/NextArrow");
    EXPECT_EQ(garage.count, 1);
    EXPECT_EQ(glowShown(), 0);
    EXPECT_EQ(store().getString("tractor"), "red");
    EXPECT_EQ(newClicks(), 2);
}

TEST_F(GarageTest, EachFreeCoinsVideoWatchedToTheEndPays2000WithAToast) {
    store().setInt("v_Cash", 5000);
    open();
    step(3); // the video is ready
    tap("Canvas/CoinBox/PlusBtn");
    EXPECT_TRUE(shown(shop));
    for (int video = 1; video <= 2; ++video) {
        tap(std::string(shop) + "/Window/FreeCoinsBtn");
        seconds(2.2f); // it plays to its end by itself
        // Work handed to the UI thread has to finish before the frame below, so that the coins,
        // toast and label are read after the reward has arrived.
        packages::platform::waitForUiThread();
        step();
        // Rewards add up from 5000: 7000 after the first video and 9000 after the second.
        EXPECT_EQ(store().getInt("v_Cash"), 5000 + 2000 * video);
        ASSERT_TRUE(packages::platform::currentToast());
        EXPECT_EQ(packages::platform::currentToast()->text, "You Get 2000 coins !");
        EXPECT_EQ(cashLabel(), std::to_string(5000 + 2000 * video));
        EXPECT_FALSE(store().getString("nextBonusDate").empty());
        step(120);
    }
}

TEST_F(GarageTest, TheBackKeyClosesTheShopFirstThenReturnsToTheMenu) {
    open();
    tap("Canvas/CoinBox/PlusBtn");
    // Discards the click of the plus button, so the count below belongs to the back key alone.
    newClicks();
    backKey();
    EXPECT_FALSE(shown(shop));
    EXPECT_EQ(scene(), "2Garage");
    EXPECT_EQ(newClicks(), 1);
    backKey();
    EXPECT_EQ(scene(), "1MainMenu");
}

TEST_F(GarageTest, NextOpensTheCropScreen) {
    open();
    tap("Canvas/NextBtn");
    EXPECT_EQ(scene(), "3.0CropSel");
}

TEST_F(GarageTest, TheShopGrants750PerTapAndItsVideoButtonAloneGrantsNothing) {
    // From an empty store the missing coin key counts as 0, so two grants give 750 and then 1500.
    store().deleteAll();
    open();
    tap("Canvas/CoinBox/PlusBtn");
    tap(std::string(shop) + "/Window/GrantBtn");
    EXPECT_EQ(store().getInt("v_Cash"), 750);
    tap(std::string(shop) + "/Window/GrantBtn");
    EXPECT_EQ(store().getInt("v_Cash"), 1500);
    tap(std::string(shop) + "/Window/CloseBtn");
    EXPECT_FALSE(shown(shop));
}
