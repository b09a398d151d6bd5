/*
 * Lets the player pick houses with the mouse. On a left click Informer casts a ray from the main
 * camera, flips the selection of the house it hits, shows that house's picture and remembers the
 * house; a right click deselects the remembered one. Houses are not told to repaint: Residential
 * checks its selected flag and the shared day flag on every update and sets its colour from them.
 * Interface reports missing scene references at start and hides the picture until a selection
 * shows it.
 */
#include "game/demo/HouseSelection.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Engine.hpp"

namespace game::demo {

namespace {

constexpr int leftButton = 0;
constexpr int rightButton = 1;
constexpr std::string_view sceneManagerName = "SceneManager";

// An error the developer should stop at; play goes on.
void fault(std::string_view text) {
    engine::log::error(text);
    engine::log::debugBreak();
}

} // namespace

// One value shared by all houses and the day controls. It starts as night, until Interaction
// writes it on a physics step.
engine::ProcessStatic<bool> RequiredGameObjects::isDayTime{false};

void RequiredGameObjects::reflect(engine::TypeBuilder<RequiredGameObjects>& t) {
    t.field("houseImage", &RequiredGameObjects::houseImage);
}

void RequiredGameObjects::awake() {
    audioSource = getComponent<engine::AudioSource>();
}

void Houses::reflect(engine::TypeBuilder<Houses>& t) {
    t.field("houseSprite", &Houses::houseSprite);
}

void Houses::Selecting() {
    if (!r) {
        return;
    }
    // Selection shows by day only. At night a selected house takes its original colour but stays
    // selected, so the tint returns with the day.
    r->material().color =
        RequiredGameObjects::isDayTime && selected ? selectedColor : originalColor;
}

void Residential::start() {
    r = getComponent<engine::MeshRenderer>();
    if (r) {
        // Has to be read before the first Selecting, which overwrites the material's colour.
        originalColor = r->material().color;
    }
}

void Residential::update() {
    Selecting();
}

void Informer::reflect(engine::TypeBuilder<Informer>& t) {
    t.field("raycastDistance", &Informer::raycastDistance)
        .field("clickSound", &Informer::clickSound);
}

void Informer::start() {
    Initialize();
    Debugger();
}

void Informer::Initialize() {}

void Informer::Debugger() {
    // Empty when awake found no source on this object. If there is no SceneManager either, it
    // stays empty and PlayAudio does nothing.
    if (!audioSource) {
        if (engine::GameObject* manager = engine::Engine::current().find(sceneManagerName)) {
            audioSource = &manager->addComponent<engine::AudioSource>();
        }
        engine::log::info("<color=white>Audiosource component wasn't found on SceneManager "
                          "gameObject, component added runtime</color>");
    }
    if (!clickSound) {
        engine::log::error("Click sound clip not assigned to Informer class in Inspector!");
    }
}

void Informer::update() {
    engine::Input& input = engine::Engine::current().input();
    if (input.mouseButtonDown(leftButton)) {
        engine::Camera* camera = engine::Camera::main();
        std::optional<engine::RaycastHit> hit =
            camera ? engine::physics::raycast(camera->screenPointToRay(input.mousePosition()),
                                              raycastDistance)
                   : std::nullopt;
        if (hit) {
            if (lastInstance) {
                // Any hit clears the old selection first, even one on something that is no house.
                // Clicking the selected house again clears it here, and the flip in Select turns
                // it back on, so it stays selected.
                DeselectPrevious(lastInstance.get());
            }
            Select(hit->collider->gameObject().getComponent<Houses>(), clickSound);
        }
    }
    if (input.mouseButtonDown(rightButton)) {
        // Null before the first selection, which DeselectPrevious accepts.
        DeselectPrevious(lastInstance.get());
    }
}

void Informer::PlayAudio(std::shared_ptr<const engine::AudioClip> clip) {
    if (!audioSource) {
        return;
    }
    // Stopping first makes a quick second click start the sound over.
    audioSource->stop();
    audioSource->clip = std::move(clip);
    audioSource->play();
}

void Informer::Select(Houses* house, std::shared_ptr<const engine::AudioClip> clip) {
    PlayAudio(std::move(clip));
    // Something without a house in front of the camera: the click is all there is.
    if (!house) {
        return;
    }
    house->selected = !house->selected;
    if (houseImage) {
        // A house without a sprite leaves the picture's sprite as it is; the lack is logged below
        // and the house still counts as selected.
        if (house->houseSprite) {
            houseImage->sprite = house->houseSprite;
        }
        houseImage->gameObject().setActive(true);
    }
    if (!house->houseSprite) {
        engine::log::error("GUI image is not assigned to this particular instance: " +
                           house->gameObject().name());
    }
    // Kept so that the next hit or right click knows which house to deselect.
    lastInstance = house;
}

void Informer::DeselectPrevious(Houses* house) {
    if (!house) {
        return;
    }
    house->selected = false;
    if (houseImage) {
        houseImage->sprite = nullptr;
        houseImage->gameObject().setActive(false);
    }
}

void Interface::reflect(engine::TypeBuilder<Interface>& t) {
    t.field("inGameCanvas", &Interface::inGameCanvas).field("mainCamera", &Interface::mainCamera);
}

void Interface::start() {
    // The checks only report, so Initialize still has to test houseImage itself.
    Debugger();
    Initialize();
}

void Interface::Debugger() {
    // The demo's camera carries no blur effect, so this one is said at every start.
    fault("Optimized Blur effect missing from Main Camera - RequiredComponents class breaks "
          "execution");
    if (!inGameCanvas) {
        fault("Canvas gameobject not in scene or deactivated. RequiredComponents class breaks "
              "execution");
    }
    if (!houseImage) {
        fault("houseImage (Canvas child) gameobject not in scene or deactivated. "
              "RequiredComponents class breaks execution");
    }
    if (!mainCamera) {
        fault("Main Camera not in scene or deactivated. RequiredComponents class breaks execution");
    }
}

void Interface::Initialize() {
    if (houseImage) {
        houseImage->gameObject().setActive(false);
    }
}

} // namespace game::demo
