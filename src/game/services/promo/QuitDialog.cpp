/*
 * Connects quit, rate and more-games buttons to ZervaSdk and the platform, and keeps a shared mask
 * in step with the promotion panels. QuitGameNormal is a singleton that shows and hides its dialog
 * object, RateMoreGame turns the back key into a quit request to the SDK, and PanelMask checks its
 * panels each frame. The SDK calls are skipped without a message when there is no ZervaSdk
 * instance.
 */
#include "game/services/promo/QuitDialog.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/platform/Platform.hpp"

namespace game {

engine::StaticRef<QuitGameNormal> QuitGameNormal::_instance;

void QuitGameNormal::reflect(engine::TypeBuilder<QuitGameNormal>& t) {
    t.field("quitgameObj", &QuitGameNormal::quitgameObj)
        .method("ShowUI", &QuitGameNormal::ShowUI)
        .method("UnShowUI", &QuitGameNormal::UnShowUI)
        .method("RateApp", &QuitGameNormal::RateApp)
        .method("MoreGame", &QuitGameNormal::MoreGame)
        .method("QuitGame", &QuitGameNormal::QuitGame);
}

QuitGameNormal* QuitGameNormal::Instance() {
    // Null until awake() or start() has recorded a dialog, so callers must check it.
    return _instance.get();
}

void QuitGameNormal::awake() {
    if (_instance && _instance.get() != this) {
        engine::Engine::current().destroyImmediate(gameObject());
        // Nothing of this object may be used once it has been destroyed, so the registration below
        // is skipped.
        return;
    }
    _instance = this;
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void QuitGameNormal::start() {
    _instance = this;
}

void QuitGameNormal::ShowUI() {
    // The dialog is a separate object from this behaviour, so hiding it does not deactivate the
    // singleton through this call.
    if (quitgameObj) {
        quitgameObj->setActive(true);
    }
}

void QuitGameNormal::UnShowUI() {
    if (quitgameObj) {
        quitgameObj->setActive(false);
    }
}

void QuitGameNormal::RateApp() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->RateApp();
    }
}

void QuitGameNormal::MoreGame() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->OpenMoreGame();
    }
}

void QuitGameNormal::QuitGame() {
    packages::platform::requestQuit();
}

void RateMoreGame::reflect(engine::TypeBuilder<RateMoreGame>& t) {
    t.method("OnQuit", &RateMoreGame::OnQuit)
        .method("RateUs", &RateMoreGame::RateUs)
        .method("OpenMoreGame", &RateMoreGame::OpenMoreGame);
}

void RateMoreGame::update() {
    if (engine::Engine::current().input().backKeyDown()) {
        OnQuit();
    }
}

void RateMoreGame::OnQuit() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        // Passes the request on and does not quit by itself, unlike QuitGameNormal::QuitGame(),
        // which asks the platform directly.
        sdk->OnQuitGame();
    }
}

void RateMoreGame::RateUs() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->RateApp();
    }
}

void RateMoreGame::OpenMoreGame() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->OpenMoreGame();
    }
}

void PanelMask::reflect(engine::TypeBuilder<PanelMask>& t) {
    t.field("popad", &PanelMask::popad)
        .field("moreGame", &PanelMask::moreGame)
        .field("quitGame", &PanelMask::quitGame)
        .field("mask", &PanelMask::mask);
}

void PanelMask::update() {
    bool open = false;
    for (const auto* panel : {&popad, &moreGame, &quitGame}) {
        // activeSelf() reads the panel's own switch. One open panel is enough, so the loop ends at
        // the first; unset panels count as closed.
        if (*panel && (*panel)->activeSelf()) {
            open = true;
            break;
        }
    }
    if (mask) {
        // Set on each update from the panels' current state, so the code that opens or closes a
        // panel need not touch the mask.
        mask->setActive(open);
    }
}

} // namespace game
