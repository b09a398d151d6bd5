#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

#include <memory>

namespace game::demo {

// The base of the demo's components that use the on-screen house picture: each checks the scene
// at start and logs what it misses (Debugger), then sets itself up (Initialize).
class RequiredGameObjects : public engine::Behaviour {
public:
    // Day or night, written by the day switch every physics step; night until then.
    static engine::ProcessStatic<bool> isDayTime;

    engine::Ref<engine::ui::Image> houseImage;

    static void reflect(engine::TypeBuilder<RequiredGameObjects>& t);

protected:
    // The audio source on the component's own object, if any.
    engine::Ref<engine::AudioSource> audioSource;

    void awake() override;
    virtual void Debugger() = 0;
    virtual void Initialize() = 0;
};

// A selectable house: tinted green while selected by day, its own colour otherwise.
class Houses : public engine::Behaviour {
public:
    bool selected = false;
    std::shared_ptr<engine::Texture> houseSprite;

    static void reflect(engine::TypeBuilder<Houses>& t);

    void Selecting();

protected:
    engine::Color originalColor;
    engine::Ref<engine::MeshRenderer> r;

private:
    engine::Color selectedColor{0, 1, 0, 1};
};

// The demo's kind of house.
class Residential : public Houses {
protected:
    void start() override;
    void update() override;
};

// The selection, on "SceneManager": a left click on a house selects it (picture shown, click
// played), a right click clears the selection.
class Informer : public RequiredGameObjects {
public:
    float raycastDistance = 1000;
    std::shared_ptr<const engine::AudioClip> clickSound;

    static void reflect(engine::TypeBuilder<Informer>& t);

    void PlayAudio(std::shared_ptr<const engine::AudioClip> clip);

protected:
    void start() override;
    void update() override;
    void Debugger() override;
    void Initialize() override;

private:
    void Select(Houses* house, std::shared_ptr<const engine::AudioClip> clip);
    void DeselectPrevious(Houses* house);

    engine::Ref<Houses> lastInstance;
};

// Checks at start that the canvas, the picture and the main camera are there, then hides the
// picture.
class Interface : public RequiredGameObjects {
public:
    engine::Ref<engine::GameObject> inGameCanvas;
    engine::Ref<engine::GameObject> mainCamera;

    static void reflect(engine::TypeBuilder<Interface>& t);

protected:
    void start() override;
    void Debugger() override;
    void Initialize() override;
};

} // namespace game::demo
