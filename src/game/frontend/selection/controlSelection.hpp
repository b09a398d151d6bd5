#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Controls.hpp"

#include <string>
#include <vector>

namespace game {

// The control screen: the three driving modes, then the level chosen on the level screen,
// loaded in the background behind a full-screen loading picture whose bar shows the progress.
class controlSelection : public engine::Behaviour {
public:
    // The loader reports this progress once the scene is built.
    static constexpr float loadedProgress = 0.9f;

    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::GameObject> steerTick;
    engine::Ref<engine::GameObject> tiltTick;
    engine::Ref<engine::GameObject> buttonsTick;
    // Covers the screen, so no second tap reaches the buttons during a load.
    engine::Ref<engine::GameObject> loadingimg;
    std::vector<engine::Ref<engine::Animator>> uiAnims;

    bool loading() const { return loading_; }

    void controlSelect();
    void SteeringBtnFtn();
    void TiltBtnFtn();
    void ButtonsBtnFtn();
    void nextBtnFtn();
    void BackBtnFtn();
    void loadLevel(int sceneIndex);

    static void reflect(engine::TypeBuilder<controlSelection>& t);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine LoadAsync(int sceneIndex);

    std::string controlMode;
    // The value last shown on the slider.
    float progress = 0;
    bool loading_ = false;
};

} // namespace game
