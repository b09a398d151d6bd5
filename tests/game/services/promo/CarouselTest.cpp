/*
 * Steps the quit pop-up and the stand-alone carousel through time and checks strip position, dots,
 * texts and buttons at chosen moments. Both move a strip between x = 892, 0 and -892 for pages 0,
 * 1 and 2. Both also advance the same static, UISdkInterstitial::_index, which decides the game
 * that is named and opened. The moments are picked between page changes, or just after one when
 * the slide itself is tested.
 */
#include "PromoFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"

using game::UISdkInterstitial;
using promotest::PromoTest;

namespace {

// The current page's dot is gray in the quit pop-up and black in the stand-alone carousel; the
// others are white. Dots are compared exactly, so a slightly different shade fails.
constexpr engine::Color gray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color black{0, 0, 0, 1};

// The text is random, so 500 draws from a fixed seed make a failure repeatable. The number is
// rebuilt from the character at index 1 and the three from index 3: '3' and "207" give 3207.
TEST(ReviewCount, IsThousandsCommaAndThreeDigitsFrom1000To4999) {
    engine::Random::global().seed(7);
    for (int i = 0; i < 500; ++i) {
        std::string text = UISdkInterstitial::GetPinglunNum();
        ASSERT_EQ(text.size(), 7u);
        int n = (text[1] - '0') * 1000 + std::stoi(text.substr(3, 3));
        EXPECT_GE(n, 1000);
        EXPECT_LT(n, 5000);
    }
}

// Starts the panels once for each test and leaves it to the test to activate the pop-up, so the
// test decides when the cycle begins.
class QuitPopUp : public PromoTest {
protected:
    QuitPopUp() { startPanels(); }
    UISdkInterstitial& popUp() { return *part("QuitPopup").getComponent<UISdkInterstitial>(); }
    void show() { part("QuitPopup").setActive(true); }
    float stripX() { return part("QuitPopup/Viewport/Strip").transform().localPosition().x; }
    // Returns the index of the gray dot, or -1 if there is none. It also fails the test when a
    // second dot is gray or another dot is not white, so each call checks the whole row.
    int grayDot() {
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            auto* dot = part("QuitPopup/Dots/Dot" + std::to_string(i + 1))
                            .getComponent<engine::ui::Image>();
            if (dot->color == gray) {
                EXPECT_EQ(found, -1) << "two gray dots";
                found = i;
            } else {
                EXPECT_EQ(dot->color, white);
            }
        }
        return found;
    }
    std::string shownName() {
        return part("QuitPopup/Game/Name").getComponent<engine::ui::Text>()->text;
    }
    engine::Texture* page(int i) {
        return part("QuitPopup/Viewport/Strip/Page" + std::to_string(i))
            .getComponent<engine::ui::RawImage>()
            ->texture.get();
    }
};

// Pages change at 3, 6 and 9 seconds. By 3.6 and 6.6 the slide has ended exactly on its stop. At
// 9.2 the strip is already back at 892, sooner than a slide could finish, because the return is a
// jump. The moment at 12.6 shows the second cycle keeping the same rhythm.
TEST_F(QuitPopUp, SlidesThroughThreePagesOnANineSecondCycle) {
    show();
    seconds(0.2f);
    EXPECT_EQ(page(0), game::MoreGames::Instance()->GetBannerTexture(0).get());
    EXPECT_EQ(page(2), game::MoreGames::Instance()->GetBannerTexture(2).get());
    struct Moment {
        float at;
        float x;
        int index;
        const char* name;
    };
    const Moment moments[] = {
        {2.9f, 892, 0, "Pumpkin Ridge Market"}, {3.6f, 0, 1, "Orchard Rail Run"},
        {5.9f, 0, 1, "Orchard Rail Run"},       {6.6f, -892, 2, "Dawn Dairy Days"},
        {8.9f, -892, 2, "Dawn Dairy Days"},     {9.2f, 892, 0, "Pumpkin Ridge Market"},
        {12.6f, 0, 1, "Orchard Rail Run"},
    };
    float now = 0.2f;
    for (const Moment& m : moments) {
        // Moments are counted from the opening, so only the difference is advanced: from 2.9 to
        // 3.6 is 0.7 seconds.
        seconds(m.at - now);
        now = m.at;
        EXPECT_FLOAT_EQ(stripX(), m.x) << m.at;
        EXPECT_EQ(UISdkInterstitial::_index, m.index) << m.at;
        EXPECT_EQ(grayDot(), m.index) << m.at;
        EXPECT_EQ(shownName(), m.name) << m.at;
        EXPECT_EQ(part("QuitPopup/Game/Reviews").getComponent<engine::ui::Text>()->text,
                  popUp().pinglunNum[m.index])
            << m.at;
    }
}

TEST_F(QuitPopUp, ASlideTakesAboutAThirdOfASecondOfRealTime) {
    show();
    seconds(3.05f);
    float x = stripX();
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 892);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(stripX(), 0);
}

// After 7 seconds the strip rests at -892 with index 2. Closing resets the index at once but
// leaves the strip, so the reopened pop-up briefly names game 0 over the last page's position.
TEST_F(QuitPopUp, ReopenedOnTheLastPageItShowsGameZeroAndJumpsBackAfterATenthOfASecond) {
    show();
    seconds(7);
    part("QuitPopup").setActive(false);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    show();
    step();
    EXPECT_FLOAT_EQ(stripX(), -892);
    EXPECT_EQ(shownName(), "Pumpkin Ridge Market");
    seconds(0.1f);
    EXPECT_FLOAT_EQ(stripX(), 892);
    EXPECT_EQ(grayDot(), 0);
}

TEST_F(QuitPopUp, UnderThePausedTimeScaleTheCycleHoldsButASlideFinishes) {
    show();
    seconds(3.02f);
    engine.time().setTimeScale(0.000001f);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(stripX(), 0);
    seconds(5);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
}

TEST_F(QuitPopUp, OneLongFrameRunsTheSecondAndThirdPageStepsTogether) {
    show();
    seconds(2);
    step(1, 4.5f); // the engine caps a frame, so a few of them
    // Steps until game time is past 6 seconds, when page 2 is due, however much of the long step
    // the engine accepted.
    while (engine.time().time() < 6.2) {
        step(1, 0.3f);
    }
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    EXPECT_EQ(grayDot(), 2);
}

// At 3.5 seconds page 1 is current, so its game opens and url_1 stores 2, the index plus one.
// Opened pages accumulate, which is why the next check looks at the last entry.
TEST_F(QuitPopUp, ButtonsQuitCloseAndOpenTheCurrentPagesGame) {
    show();
    seconds(3.5f);
    popUp().OpenBigURL();
    EXPECT_THAT(opened(), ::testing::ElementsAre(promotest::page("com.quillmoor.orchardrail")));
    EXPECT_EQ(engine.settings().getInt("url_1"), 2);
    popUp().QuitGame_BtnMoreGame();
    EXPECT_EQ(opened().back(),
              "https://store.quillmoor.example/apps/developer?name=Pemrik+Game+Studio");
    popUp().QuitGame_BtnNo();
    EXPECT_FALSE(part("QuitPopup").activeSelf());
    show();
    popUp().OnBtnCloseClick(nullptr);
    EXPECT_FALSE(part("QuitPopup").activeSelf());
    popUp().QuitGame_BtnYes();
    EXPECT_TRUE(packages::platform::quitRequested());
}

TEST_F(QuitPopUp, TheStandAloneCarouselEasesOnATenSecondCycleWithBlackDots) {
    load("objects:\n"
         "  - name: Carousel\n"
         "    components:\n"
         "      - type: ScrollViewController\n"
         "        fields: { content: Carousel/Strip, dot1: Carousel/D1, dot2: Carousel/D2,"
         " dot3: Carousel/D3 }\n"
         "    children:\n"
         "      - { name: Strip }\n"
         "      - { name: D1, components: [{ type: Image }] }\n"
         "      - { name: D2, components: [{ type: Image }] }\n"
         "      - { name: D3, components: [{ type: Image }] }\n");
    auto x = [&] { return object("Carousel/Strip").transform().localPosition().x; };
    auto dot = [&](int i) {
        return object("Carousel/D" + std::to_string(i)).getComponent<engine::ui::Image>()->color;
    };
    step();
    EXPECT_FLOAT_EQ(x(), 892);
    EXPECT_EQ(dot(1), black);
    seconds(1.2f);
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 892);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    seconds(3);
    // The eased stops are approached rather than hit, so they get a tolerance. The return to 892
    // further down is compared as an exact stop.
    EXPECT_NEAR(x(), 0, 0.01f);
    EXPECT_GE(x(), 0);
    EXPECT_EQ(dot(2), black);
    seconds(3);
    EXPECT_NEAR(x(), -892, 0.5f);
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    EXPECT_EQ(dot(3), black);
    seconds(3);
    EXPECT_FLOAT_EQ(x(), 892);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_EQ(dot(1), black);
    EXPECT_EQ(dot(2), white);
}

// Feeds each result back in for 600 steps of 1/60, ten seconds in all. Checking every step catches
// an overshoot that later swings back, which the final check alone would miss.
TEST(SmoothDamp, NeverPassesItsTarget) {
    float v = 0;
    float p = 892;
    for (int i = 0; i < 600; ++i) {
        p = game::smoothDamp(p, 0, v, 0.3f, 1.0f / 60);
        ASSERT_GE(p, 0);
    }
    EXPECT_NEAR(p, 0, 1e-3f);
}

} // namespace
