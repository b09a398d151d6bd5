/*
 * Checks the delayed animator start, the self-hiding no-video panel and the coin grant of
 * gameInapps on a small scene written inline. SetUp loads that scene and runs one frame, after
 * which the tests reach the component through its static instance.
 */
#include "game/frontend/garage/gameInapps.hpp"

#include "engine/anim/Animator.hpp"
#include "support/GameFixture.hpp"

namespace {

const char* shopScene = R"(
objects:
  - name: Shop
    components:
      - type: gameInapps
        fields: { uiAnims: [Shop/Coin, Shop/Badge], noVideoDlg: Shop/NoVideo }
    children:
      - name: Coin
        components:
          - { type: Animator, enabled: false }
      - name: Badge
        components:
          - { type: Animator, enabled: false }
      - name: NoVideo
        active: false
)";

class GameInappsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        load(shopScene);
        step();
    }
    engine::Animator& animator(const char* path) {
        return *object(path).getComponent<engine::Animator>();
    }
};

} // namespace

TEST_F(GameInappsTest, TheAnimatorsStartTogetherAfterThreeTenthsOfASecond) {
    // The two checks bracket the delay: still off at 0.28 s, on by 0.32 s.
    until(0.28);
    EXPECT_FALSE(animator("Shop/Coin").enabled());
    EXPECT_FALSE(animator("Shop/Badge").enabled());
    until(0.32);
    EXPECT_TRUE(animator("Shop/Coin").enabled());
    EXPECT_TRUE(animator("Shop/Badge").enabled());
}

TEST_F(GameInappsTest, EachNoVideoPressSchedulesItsOwnHide) {
    auto& shop = *game::gameInapps::instance.get();
    shop.noVideoFtn();
    seconds(1);
    shop.noVideoFtn();
    // The presses are 1 s apart and this wait ends 1.05 s after the second, by which time the
    // panel must be hidden again.
    seconds(1.05f);
    EXPECT_FALSE(shown("Shop/NoVideo"));
    shop.noVideoFtn();
    EXPECT_TRUE(shown("Shop/NoVideo"));
}

TEST_F(GameInappsTest, GrantingAddsSevenHundredFiftyAndTheVideoButtonOnlyClicks) {
    auto& shop = *game::gameInapps::instance.get();
    shop.watchVideoCash();
    // Testing for the key, not for a value of 0, also catches a write that stores zero.
    EXPECT_FALSE(engine.settings().hasKey("v_Cash"));
    shop.grantingCash();
    EXPECT_EQ(engine.settings().getInt("v_Cash"), 750);
}
