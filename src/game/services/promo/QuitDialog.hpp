#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The persistent quit dialog with rate, more games and quit; a later copy removes itself as it
// is created.
class QuitGameNormal : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> quitgameObj;

    static engine::StaticRef<QuitGameNormal> _instance;

    static void reflect(engine::TypeBuilder<QuitGameNormal>& t);

    // The recorded dialog, without a search.
    static QuitGameNormal* Instance();

    void ShowUI();
    void UnShowUI();
    void RateApp();
    void MoreGame();
    void QuitGame();

protected:
    void awake() override;
    void start() override;
};

// On a screen that hands its back key to the quit dialog (the launch screen: every other screen
// answers the back key itself), with rate-us and more-games buttons.
class RateMoreGame : public engine::Behaviour {
public:
    static void reflect(engine::TypeBuilder<RateMoreGame>& t);

    void OnQuit();
    void RateUs();
    void OpenMoreGame();

protected:
    void update() override;
};

// Shows the shared mask while any of the three promotion panels is itself shown.
class PanelMask : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popad;
    engine::Ref<engine::GameObject> moreGame;
    engine::Ref<engine::GameObject> quitGame;
    engine::Ref<engine::GameObject> mask;

    static void reflect(engine::TypeBuilder<PanelMask>& t);

protected:
    void update() override;
};

} // namespace game
