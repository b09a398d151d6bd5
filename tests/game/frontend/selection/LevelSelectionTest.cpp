/*
 * Checks how the level screen turns the unlock counter of the chosen crop into open buttons, a
 * page and arrows, and how presses, videos and the back key change them. Tests store the crop and
 * its counter before open(), since the screen chooses its page at start. A counter of n opens
 * levels 1 to n + 1, and currentLevel is stored counting from 0. Buttons that a tap cannot reach
 * are exercised by calling their handlers on the returned screen.
 */
#include "game/frontend/selection/LevelSelection.hpp"

#include "engine/ui/Controls.hpp"
#include "game/frontend/ScreenFixture.hpp"

#include <string>

using game::LevelSelection;

namespace {

class LevelsTest : public frontendtest::ScreenTest {
protected:
    LevelSelection& open() {
        ScreenTest::open("3.1LevelsSelection");
        return *LevelSelection::instance.get();
    }
    std::string level(int n) { return "Canvas/levelsDlg/Level" + std::to_string(n); }
    bool interactable(const std::string& path) {
        return object(path).getComponent<engine::ui::Button>()->interactable;
    }
    // How many level buttons are open, checking they are the first ones.
    int open_levels() {
        int n = 0;
        // The bound is tested first, so no tenth level is looked up when all nine are open.
        while (n < 9 && interactable(level(n + 1))) {
            ++n;
        }
        for (int i = n + 1; i <= 9; ++i) {
            EXPECT_FALSE(interactable(level(i))) << i;
            EXPECT_TRUE(shown(level(i) + "/Locked")) << i;
        }
        return n;
    }
};

} // namespace

TEST_F(LevelsTest, TheUnlockCounterOpensItsLevelsAndChoosesThePage) {
    struct Case {
        int counter;
        int page;
        bool next, prev;
        int open;
        bool unlockAll;
    };
    // Counter 3 opens four levels on page 1, 4 moves to page 2, and 8 opens all nine on page 3 and
    // disables the unlock button. With -1 even the first level is closed.
    for (Case c : {Case{0, 1, true, false, 1, true}, Case{3, 1, true, false, 4, true},
                   Case{4, 2, true, true, 5, true}, Case{7, 2, true, true, 8, true},
                   Case{8, 3, false, true, 9, false}, Case{-1, 1, true, false, 0, true},
                   // Never written by the game: the scene's own arrows.
                   Case{9, 0, true, false, 9, false}}) {
        store().setString("Crop", "Corn");
        store().setInt("UnlockLevelsCorn", c.counter);
        LevelSelection& screen = open();
        EXPECT_EQ(screen.page(), c.page) << c.counter;
        EXPECT_EQ(shown("Canvas/nextBtn"), c.next) << c.counter;
        EXPECT_EQ(shown("Canvas/prevBtn"), c.prev) << c.counter;
        EXPECT_EQ(open_levels(), c.open) << c.counter;
        EXPECT_EQ(interactable("Canvas/unLockLevelsBtn"), c.unlockAll) << c.counter;
    }
}

TEST_F(LevelsTest, ThePagesStopAtTheirEndsAndEveryPressClicks) {
    LevelSelection& screen = open();
    tap("Canvas/nextBtn");
    tap("Canvas/nextBtn");
    EXPECT_EQ(screen.page(), 3);
    EXPECT_FALSE(shown("Canvas/nextBtn"));
    // The arrow is hidden on the last page, so the handler is called directly; the page must stay
    // at 3.
    screen.nextBtnFtn();
    EXPECT_EQ(screen.page(), 3);
    tap("Canvas/prevBtn");
    tap("Canvas/prevBtn");
    EXPECT_EQ(screen.page(), 1);
    screen.prevBtnFtn(); // page 0 lays out nothing
    EXPECT_EQ(screen.page(), 0);
    screen.prevBtnFtn();
    EXPECT_EQ(screen.page(), 0);
    // Four taps and three direct calls, including the two that could not move the page.
    EXPECT_EQ(newClicks(), 7);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(shown(level(n)));
    }
}

TEST_F(LevelsTest, ALevelButtonStoresItsLevelAndOpensTheControlScreenAClosedOneDoesNothing) {
    store().setString("Crop", "Wheat");
    store().setInt("UnlockLevelsWheat", 2);
    open();
    // The tap still lands on the closed button, but nothing may be stored and the scene must not
    // change.
    tap(level(4)); // closed
    EXPECT_EQ(scene(), "3.1LevelsSelection");
    EXPECT_FALSE(store().hasKey("currentLevel"));
    tap(level(3));
    // The button is named Level3, and the stored value counts from 0, hence 2.
    EXPECT_EQ(store().getInt("currentLevel"), 2);
    EXPECT_EQ(scene(), "3.2controlSelection");
}

TEST_F(LevelsTest, TheUnlockVideoOpensAllNineOfTheCrop) {
    store().setString("Crop", "Wheat");
    LevelSelection& screen = open();
    step(3); // the video is ready
    tap("Canvas/unLockLevelsBtn");
    EXPECT_TRUE(shown("Canvas/videoDlg"));
    tap("Canvas/videoDlg/Window/WatchBtn");
    EXPECT_FALSE(shown("Canvas/levelsDlg"));
    seconds(2.2f);
    EXPECT_EQ(store().getInt("UnlockLevelsWheat"), 8);
    // The page is not chosen again after the video, although a fresh start with counter 8 would
    // show page 3.
    EXPECT_EQ(screen.page(), 1);
    tap("Canvas/videoDlg/Window/CloseBtn");
    EXPECT_TRUE(shown("Canvas/levelsDlg"));
    EXPECT_EQ(open_levels(), 9);
    EXPECT_FALSE(interactable("Canvas/unLockLevelsBtn"));
}

TEST_F(LevelsTest, TheBackKeyClosesTheDialogWithTwoClicksThenOpensTheCropScreenWithOne) {
    open();
    tap("Canvas/unLockLevelsBtn");
    newClicks();
    backKey();
    EXPECT_FALSE(shown("Canvas/videoDlg"));
    EXPECT_TRUE(shown("Canvas/levelsDlg"));
    // Closing the dialog by key makes two clicks, while backBtnFtn makes none for the same step.
    EXPECT_EQ(newClicks(), 2);
    backKey();
    EXPECT_EQ(scene(), "3.0CropSel");
}

TEST_F(LevelsTest, RewardedSuccessRaisesTheCounterByOneAndAtEightUnlocksCorn) {
    store().setString("Crop", "Wheat");
    store().setInt("UnlockLevelsWheat", 7);
    LevelSelection& screen = open();
    screen.onRewardedVideoSuccess();
    EXPECT_EQ(store().getInt("UnlockLevelsWheat"), 8);
    EXPECT_EQ(store().getString("unLockCorn"), "true");
    // Read before the next frame, because that frame switches to the crop screen and the level
    // buttons are gone.
    EXPECT_EQ(open_levels(), 9);
    step();
    EXPECT_EQ(scene(), "3.0CropSel");
}

TEST_F(LevelsTest, TheBackButtonIsSilentAndClosesTheDialogBeforeLeaving) {
    LevelSelection& screen = open();
    tap("Canvas/unLockLevelsBtn");
    newClicks();
    // Called directly and not tapped, so the click count at the end covers the handler alone.
    screen.backBtnFtn();
    EXPECT_FALSE(shown("Canvas/videoDlg"));
    EXPECT_TRUE(shown("Canvas/levelsDlg"));
    screen.backBtnFtn();
    step();
    EXPECT_EQ(scene(), "3.0CropSel");
    EXPECT_EQ(newClicks(), 0);
}
