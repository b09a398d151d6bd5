/*
 * Runs the crop selection screen and checks which crop is stored, which glow and locks show, which
 * of the two pages is up and how many clicks sound. Corn opens by a rewarded video that writes
 * "unLockCorn", while rice and cotton depend on the "UnlockLevelsWheat" counter. Tests write those
 * keys before opening the screen, then follow taps, the back key and the scripted ads to their
 * effect on the store and the scene.
 */
#include "game/frontend/ScreenFixture.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/platform/Toasts.hpp"

#include <optional>

namespace {

class CropTest : public frontendtest::ScreenTest {
protected:
    void open() { ScreenTest::open("3.0CropSel"); }
    // The one glow shown, or "" when none is.
    std::string glow() {
        // Names are appended rather than returned at the first match, so two glows at once give
        // "WheatCorn" and fail the comparison.
        std::string found;
        for (auto [path, name] : {std::pair{"Canvas/WheatCrop/WheatGlow", "Wheat"},
                                  std::pair{"Canvas/CornCrop/CornGlow", "Corn"},
                                  std::pair{"Canvas/riceCrop/riceGlow", "rice"},
                                  std::pair{"Canvas/cottonCrop/CottonGlow", "cotton"}}) {
            if (shown(path)) {
                found += name;
            }
        }
        return found;
    }
    // Checks what must be hidden as well as what must show, so a page that is only half switched
    // doesn't count.
    bool firstPage() {
        return shown("Canvas/WheatCrop") && shown("Canvas/CornCrop") && !shown("Canvas/riceCrop") &&
               !shown("Canvas/cottonCrop") && shown("Canvas/rightNBtn") &&
               !shown("Canvas/LeftNBtn");
    }
    bool secondPage() {
        return !shown("Canvas/WheatCrop") && shown("Canvas/riceCrop") &&
               shown("Canvas/cottonCrop") && !shown("Canvas/rightNBtn") && shown("Canvas/LeftNBtn");
    }
};

} // namespace

TEST_F(CropTest, StartChoosesThePageAndGlowByTheStoredCrop) {
    struct Case {
        std::optional<const char*> stored;
        const char* flag;
        const char* after;
        const char* glow;
        bool cornLock;
        int clicks;
    };
    // A missing key and lower-case "wheat" both end up stored as "Wheat". "Corn" gets its glow
    // only together with its unlock key, and "rice" stays stored but gets no glow.
    for (Case c : {Case{std::nullopt, "", "Wheat", "Wheat", true, 1},
                   Case{"wheat", "", "Wheat", "Wheat", true, 1},
                   Case{"Corn", "unLockCorn", "Corn", "Corn", false, 1},
                   // Corn never unlocked: the scene's own state, and no click.
                   Case{"Corn", "", "Corn", "", true, 0}, Case{"rice", "", "rice", "", true, 0}}) {
        store().deleteAll();
        if (c.stored) {
            store().setString("Crop", *c.stored);
        }
        if (*c.flag) {
            store().setString(c.flag, "true");
        }
        // Loads the scene directly instead of through open(), so that the sound record can be
        // cleared between the load and the first step. The click count then covers just what the
        // screen plays as it starts.
        ASSERT_TRUE(engine.scenes().loadSceneNow("3.0CropSel"));
        engine::AudioSystem::current().clearStarts();
        step();
        std::string what = c.stored ? *c.stored : "missing";
        EXPECT_EQ(store().getString("Crop"), c.after) << what;
        EXPECT_EQ(glow(), c.glow) << what;
        EXPECT_TRUE(firstPage()) << what;
        EXPECT_EQ(shown("Canvas/CornCrop/CornLock"), c.cornLock) << what;
        EXPECT_TRUE(shown("Canvas/riceCrop/riceLock")) << what;
        EXPECT_EQ(clicks(), c.clicks) << what;
    }
}

TEST_F(CropTest, ALockedCornAsksForTheVideoAndOpensOnTheNextTapAfterIt) {
    open();
    step(3); // the video is ready
    tap("Canvas/CornCrop");
    EXPECT_EQ(newClicks(), 1);
    seconds(2.2f); // watched to its end
    // Watching the video only writes the key. The lock stays up and Wheat stays chosen until corn
    // is tapped again, and that second tap removes the lock and selects it.
    EXPECT_EQ(store().getString("unLockCorn"), "true");
    EXPECT_TRUE(shown("Canvas/CornCrop/CornLock"));
    EXPECT_EQ(store().getString("Crop"), "Wheat");
    tap("Canvas/CornCrop");
    EXPECT_FALSE(shown("Canvas/CornCrop/CornLock"));
    EXPECT_EQ(glow(), "Corn");
    EXPECT_EQ(store().getString("Crop"), "Corn");
    tap("Canvas/WheatCrop");
    EXPECT_EQ(glow(), "Wheat");
    EXPECT_EQ(store().getString("Crop"), "Wheat");
}

TEST_F(CropTest, RiceAndCottonShowUnderTheirLockOnlyOnceEveryLevelOfTheCropIsOpen) {
    // The limit is 8: a counter of 7 leaves both locks up and the taps silent, while 8 removes
    // both locks with one click each.
    for (auto [counter, opens] : {std::pair{7, false}, std::pair{8, true}}) {
        store().setString("Crop", "Wheat");
        store().setInt("UnlockLevelsWheat", counter);
        open();
        tap("Canvas/rightNBtn");
        EXPECT_TRUE(secondPage());
        // Drops the clicks made by opening the screen and turning the page, so the count below
        // belongs to the two crop taps alone.
        newClicks();
        tap("Canvas/riceCrop");
        tap("Canvas/cottonCrop");
        EXPECT_EQ(shown("Canvas/riceCrop/riceLock"), !opens) << counter;
        EXPECT_EQ(shown("Canvas/cottonCrop/cottonLock"), !opens) << counter;
        EXPECT_EQ(newClicks(), opens ? 2 : 0) << counter;
        // Removing the lock doesn't choose the crop: Wheat stays stored and keeps its glow even
        // when the counter is 8.
        EXPECT_EQ(store().getString("Crop"), "Wheat");
        EXPECT_EQ(glow(), "Wheat");
        tap("Canvas/LeftNBtn");
        EXPECT_TRUE(firstPage());
    }
}

TEST_F(CropTest, TheBackKeyClosesTheDialogFirstThenOpensTheGarageAndNextTheLevels) {
    open();
    tap("Canvas/CornCrop/InfoBtn");
    EXPECT_TRUE(shown("Canvas/videoDlg"));
    // The first press is used up by the dialog and leaves the scene alone; only the second one
    // leaves for the garage.
    backKey();
    EXPECT_FALSE(shown("Canvas/videoDlg"));
    EXPECT_EQ(scene(), "3.0CropSel");
    backKey();
    EXPECT_EQ(scene(), "2Garage");
    open();
    tap("Canvas/NextBtn");
    EXPECT_EQ(scene(), "3.1LevelsSelection");
}

TEST_F(CropTest, WithNoVideoReadyCornStaysLockedAfterTheToast) {
    auto never = packages::ads::SdkBehaviour{packages::ads::LoadOutcome::never(),
                                             packages::ads::ShowEnd::Finished};
    // Both video sources have to be silenced. If one could still load, it might supply the video
    // and corn would unlock.
    packages::ads::video::script().setBehaviour(never);
    packages::ads::networkScript(packages::ads::NetworkFormat::RewardedVideo).setBehaviour(never);
    open();
    tap("Canvas/CornCrop");
    // The toast goes through the platform's UI thread, so the test waits for that thread before
    // looking; otherwise the check could run too early.
    packages::platform::waitForUiThread();
    step();
    ASSERT_TRUE(packages::platform::currentToast());
    EXPECT_EQ(newClicks(), 1);
    // Longer than the 2.2 s in which a video is watched to its end above, so a video that had
    // started would have written the key by now.
    seconds(3);
    EXPECT_FALSE(store().hasKey("unLockCorn"));
    EXPECT_TRUE(shown("Canvas/CornCrop/CornLock"));
    EXPECT_EQ(store().getString("Crop"), "Wheat");
}
