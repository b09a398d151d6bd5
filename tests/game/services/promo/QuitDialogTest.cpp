/*
 * Drives the back key, the quit pop-up and the panel mask one frame at a time and reads the
 * outcome from the active flags of the panel set's parts. Most tests call startPanels first, which
 * brings in the facade and the single dialog that QuitGameNormal::Instance returns. Key presses
 * and mask updates take effect at a step, while direct calls on the facade or the dialog show at
 * once.
 */
#include "PromoFixture.hpp"
#include "packages/platform/Platform.hpp"

using game::QuitGameNormal;
using game::ZervaSdk;
using promotest::PromoTest;

namespace {

class QuitDialog : public PromoTest {
protected:
    // Kept apart from startPanels so that a test can run the forwarder with no facade in the
    // scene.
    void forwarder() {
        load("objects:\n  - name: QuitForwarder\n    components:\n      - type: RateMoreGame\n");
    }
    bool popUpOpen() { return part("QuitPopup").activeSelf(); }
};

TEST_F(QuitDialog, TheBackKeyOpensTheQuitPopUpOnceAndItsReleaseDoesNothing) {
    startPanels();
    forwarder();
    step();
    EXPECT_FALSE(popUpOpen());
    engine.input().pressKey(engine::Key::Escape);
    step();
    EXPECT_TRUE(popUpOpen());
    // Closed by hand while the key is still down; otherwise the check after the release could not
    // tell a reopened pop-up from one that had stayed open.
    part("QuitPopup").setActive(false);
    engine.input().releaseKey(engine::Key::Escape);
    step();
    EXPECT_FALSE(popUpOpen());
    // Pressed again while open: it stays open.
    engine.input().pressKey(engine::Key::Escape);
    step();
    engine.input().releaseKey(engine::Key::Escape);
    engine.input().pressKey(engine::Key::Escape);
    step();
    EXPECT_TRUE(popUpOpen());
}

TEST_F(QuitDialog, WithoutAFacadeOrADialogTheBackKeyDoesNothing) {
    forwarder();
    step();
    engine.input().pressKey(engine::Key::Escape);
    step();
    // This facade has no moregameObj, so the second press meets a facade but still no dialog.
    load("objects:\n  - name: ZervaSdk\n    components:\n      - type: ZervaSdk\n");
    step();
    engine.input().releaseKey(engine::Key::Escape);
    step();
    engine.input().pressKey(engine::Key::Escape);
    step();
    EXPECT_EQ(QuitGameNormal::Instance(), nullptr);
}

TEST_F(QuitDialog, ALaterDialogRemovesItselfAndTheFirstOneOpens) {
    startPanels();
    QuitGameNormal* first = QuitGameNormal::Instance();
    ASSERT_TRUE(first);
    load("objects:\n"
         "  - name: Other\n"
         "    components:\n"
         "      - type: QuitGameNormal\n"
         "        fields: { quitgameObj: Other/Panel }\n"
         "    children:\n"
         "      - name: Panel\n"
         "        active: false\n");
    // The later dialog takes its whole object with it, so Other is already gone when the load
    // returns.
    EXPECT_EQ(QuitGameNormal::Instance(), first);
    EXPECT_EQ(engine.find("Other"), nullptr);
    ZervaSdk::Instance()->OnQuitGame();
    EXPECT_TRUE(popUpOpen());
    first->UnShowUI();
    EXPECT_FALSE(popUpOpen());
}

TEST_F(QuitDialog, TheFacadeHandsRatingAndMoreGamesOnAndItsClosesChangeNothing) {
    startPanels();
    QuitGameNormal& dialog = *QuitGameNormal::Instance();
    dialog.RateApp();
    dialog.MoreGame();
    ZervaSdk::Instance()->CloseMoreGame();
    ZervaSdk::Instance()->CloseQuitGame();
    // Exactly two pages in this order, the rating page first, so the two Close calls opened
    // nothing.
    EXPECT_THAT(opened(),
                ::testing::ElementsAre(
                    promotest::page("com.quillmoor.plowday"),
                    "https://store.quillmoor.example/apps/developer?name=Pemrik+Game+Studio"));
    EXPECT_FALSE(popUpOpen());
    dialog.QuitGame();
    EXPECT_TRUE(packages::platform::quitRequested());
}

TEST_F(QuitDialog, TheMaskFollowsThePanelsAtTheNextFrame) {
    startPanels();
    engine::GameObject& mask = part("Mask");
    EXPECT_FALSE(mask.activeSelf());
    part("MoreGamesPanel").setActive(true);
    // Activating a panel does not touch the mask by itself; it is brought up to date during the
    // step.
    EXPECT_FALSE(mask.activeSelf());
    step();
    EXPECT_TRUE(mask.activeSelf());
    part("MoreGamesPanel").setActive(false);
    part("PopAdPanel").setActive(true);
    step();
    EXPECT_TRUE(mask.activeSelf());
    part("PopAdPanel").setActive(false);
    step();
    EXPECT_FALSE(mask.activeSelf());
}

TEST_F(QuitDialog, APanelShownInsideAHiddenParentStillCountsAsOpen) {
    load("objects:\n"
         "  - name: Panels\n"
         "    components:\n"
         "      - type: PanelMask\n"
         "        fields: { popad: Panels/Group/A, moreGame: Panels/B, quitGame: Panels/C,"
         " mask: Panels/Mask }\n"
         "    children:\n"
         "      - name: Group\n"
         "        active: false\n"
         "        children:\n"
         "          - name: A\n"
         "      - name: B\n"
         "        active: false\n"
         "      - name: C\n"
         "        active: false\n"
         "      - name: Mask\n"
         "        active: false\n");
    // A is active itself but its parent Group is not. B and C are inactive, so only A's own flag
    // can have turned the mask on.
    step();
    EXPECT_TRUE(object("Panels/Mask").activeSelf());
}

} // namespace
