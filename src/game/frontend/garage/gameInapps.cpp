/*
 * Runs the coin shop: start publishes the instance and sets a 0.3 s timer that switches the
 * animators on, and reflect binds the other actions by name. Timed steps are given to invoke as
 * text, so renaming one means changing its binding and its invoke call together.
 */
#include "game/frontend/garage/gameInapps.hpp"

#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

namespace {

constexpr std::string_view owner = "gameInapps";

} // namespace

void gameInapps::reflect(engine::TypeBuilder<gameInapps>& t) {
    t.field("uiAnims", &gameInapps::uiAnims)
        .field("noVideoDlg", &gameInapps::noVideoDlg)
        .method("animsDelay", &gameInapps::animsDelay)
        .method("noVideoFtn", &gameInapps::noVideoFtn)
        .method("makeitFalse", &gameInapps::makeitFalse)
        .method("watchVideoCash", &gameInapps::watchVideoCash)
        .method("grantingCash", &gameInapps::grantingCash);
}

// The shop leaves the time scale as it finds it.
void gameInapps::start() {
    instance = this;
    invoke("animsDelay", animsStartDelay);
}

// An unset entry is reported and skipped, so the animators after it still start.
void gameInapps::animsDelay() {
    for (const auto& anim : uiAnims) {
        if (engine::Animator* a = anim.get()) {
            a->setEnabled(true);
        } else {
            reportUnset(owner, "uiAnims");
        }
    }
}

// Each press schedules its own hide, so the notice goes 2 s after the first.
void gameInapps::noVideoFtn() {
    setShown(noVideoDlg, owner, "noVideoDlg", true);
    invoke("makeitFalse", 2);
    ButtonClick::playClick();
}

void gameInapps::makeitFalse() {
    setShown(noVideoDlg, owner, "noVideoDlg", false);
}

void gameInapps::watchVideoCash() {
    ButtonClick::playClick();
}

// Changes just the balance; a label that shows it has to read it again.
void gameInapps::grantingCash() {
    coins::add(grant);
}

} // namespace game
