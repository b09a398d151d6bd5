/*
 * Builds one script that plays through the quit pop-up and the more-games grid, beginning in the
 * splash scene. Its steps run strictly in order and depend on each other's screens: the pop-up
 * must be closed and its mask gone before the grid is opened. The panels sit under their own root,
 * PromoPanels, apart from the menu's Canvas.
 */
#include "levelbot/Promo.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/services/promo/Carousel.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "packages/platform/OpenUrl.hpp"

#include <memory>

namespace levelbot {

namespace {

// An act step is done at once, so the press and the release both run within one tick.
Step backKey(bool down) {
    return act([down] {
        engine::Input& input = engine::Engine::current().input();
        down ? input.pressKey(engine::Key::Escape) : input.releaseKey(engine::Key::Escape);
    });
}

// Compares only the end of each address, so what stands before the package id does not matter. An
// address opened earlier with the same ending counts too.
bool pageOpened(std::string_view packageId) {
    for (const std::string& url : packages::platform::openedUrls()) {
        if (url.ends_with(packageId)) {
            return true;
        }
    }
    return false;
}

} // namespace

Script promo(std::function<void(const std::string&)> picture) {
    Script s;
    // The 2.4 s wait leaves the first banner in view, and the page change then has 2 s more. The
    // 0.15 s after it catches the slide under way. Slots count from 0, so Slot1 is the second game
    // and Slot5 the sixth.
    s.then("the splash", wait(0.3f))
        .then("back key down", backKey(true))
        .then("back key up", backKey(false))
        .then("the quit pop-up", waitShown("PromoPanels/QuitPopup", 1))
        .then("the mask", waitShown("PromoPanels/Mask", 1))
        .then("the first banner", wait(2.4f))
        .then("picture", pictureOf(picture, "quit-popup-splash"))
        .then("the slide to the second game",
              waitUntil([] { return game::UISdkInterstitial::_index == 1; }, 2, "page 2"))
        .then("midway", wait(0.15f))
        .then("picture", pictureOf(picture, "quit-popup-carousel"))
        .then("the menu behind it", waitShown("Canvas", 1))
        .then("no, stay", tap("PromoPanels/QuitPopup/NoBtn"))
        .then("the mask goes", waitUntil([] { return !shown("PromoPanels/Mask"); }, 1, "no mask"))
        .then("a screen's more-games button",
              act([] { game::MoreGames::Instance()->moreGameObj->setActive(true); }))
        .then("the grid", waitShown("PromoPanels/MoreGamesPanel/Grid/Slot4", 1))
        .then("a look", wait(0.3f))
        .then("the last slot empty",
              check([] { return !shown("PromoPanels/MoreGamesPanel/Grid/Slot5"); },
                    "the sixth slot hidden"))
        .then("picture", pictureOf(picture, "more-games"))
        .then("the second game", tap("PromoPanels/MoreGamesPanel/Grid/Slot1"))
        .then("its store page", check([] { return pageOpened("com.quillmoor.orchardrail"); },
                                      "the store page of the second game"))
        .then("close", tap("PromoPanels/MoreGamesPanel/CloseBtn"))
        .then("the grid closed",
              waitUntil([] { return !shown("PromoPanels/MoreGamesPanel"); }, 1, "no grid"));
    return s;
}

} // namespace levelbot
