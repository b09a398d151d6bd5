/*
 * Loads the fade overlay prefab and checks that its image starts transparent, lets touches through
 * and passes full alpha within ten frames of FadeOut().
 */
#include "engine/ui/Graphic.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "support/GameFixture.hpp"

class FadeOverlayPrefab : public testsupport::GameTest {};

TEST_F(FadeOverlayPrefab, StartsClearTakesNoTouchesAndFadesOut) {
    load("objects:\n  - prefab: FadeOverlay\n");
    step();
    game::fadeInOut* fade = game::fadeInOut::instance.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->FadeImage->color.a, 0);
    EXPECT_FALSE(fade->FadeImage->raycastTarget);
    fade->FadeOut();
    step(10);
    EXPECT_GT(fade->FadeImage->color.a, 1);
}
