/*
 * Turns SDL events into calls on the engine's input. An event is first offered to a shown ad,
 * which may keep it; the others act on the input at once, except key taps and the tilt, which are
 * stored until the next update. Positions are scaled with the sizes last given to setSizes, so
 * those must be current before events are handled. The touch table ties SDL's finger ids to the
 * small ids the engine sees, from first contact until the finger lifts or is cancelled.
 */
#include "app/InputMapper.hpp"

#include "app/AdOverlay.hpp"
#include "engine/core/Math.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/ads/ShownAd.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace app {

std::optional<engine::Key> keyForScancode(SDL_Scancode scancode) {
    using engine::Key;
    // Relies on the engine's keys A to Z being consecutive, as SDL's scancodes are: D is three
    // past A in both.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL places 0 after 9, so 0 cannot join this range and has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Return;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

std::span<const std::string_view> controlsForKey(engine::Key key) {
    // Static, because the spans returned point into these arrays and must stay valid after the
    // call.
    static constexpr std::array<std::string_view, 2> engineButtons{"HUD/GamePlayGUI/EngineOnBtn",
                                                                   "HUD/GamePlayGUI/EngineOffBtn"};
    static constexpr std::array<std::string_view, 3> lightButtons{
        "HUD/GamePlayGUI/HeadLightOn", "HUD/GamePlayGUI/HeadLightHighBeam",
        "HUD/GamePlayGUI/HeadLightOff"};
    static constexpr std::array<std::string_view, 1> cameraButtons{"DrivingUI/CameraBtn"};
    switch (key) {
    case engine::Key::R:
        return engineButtons;
    case engine::Key::L:
        return lightButtons;
    case engine::Key::C:
        return cameraButtons;
    default:
        return {};
    }
}

void TiltEmulator::setKeys(bool left, bool right) {
    left_ = left;
    right_ = right;
}

void TiltEmulator::setStick(float x) {
    // A value that is not a number would pass through the clamp, so anything not finite counts as
    // a centred stick.
    float v = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
    // The rest of the range is not rescaled: 0.14 gives 0, while 0.15 stays 0.15 and leans 6.75
    // degrees.
    stick_ = std::abs(v) < stickDeadZone ? 0 : v;
}

glm::vec3 TiltEmulator::update(float dt) {
    // Both keys together cancel out and aim for upright. From there a full lean takes 45 / 180 =
    // 0.25 s.
    float target = (static_cast<float>(right_) - static_cast<float>(left_)) * maxDegrees;
    // A zero, negative or non-finite dt gives a step of zero.
    float step = std::isfinite(dt) && dt > 0 ? dt * degreesPerSecond : 0;
    keyDegrees_ = engine::math::moveTowards(keyDegrees_, target, step);
    float a = glm::radians(degrees());
    // The vector has length 1 at any angle: upright gives (0, 0, -1), a full right lean about
    // (0.71, 0, -0.71).
    return {std::sin(a), 0, -std::cos(a)};
}

float TiltEmulator::degrees() const {
    // Keys and stick add up before the limit: a full key lean with the stick at half is 67.5, cut
    // to 45.
    return std::clamp(keyDegrees_ + stick_ * maxDegrees, -maxDegrees, maxDegrees);
}

InputMapper::~InputMapper() {
    if (controller_) {
        SDL_GameControllerClose(controller_);
    }
}

void InputMapper::setSizes(int windowWidth, int windowHeight, int drawableWidth,
                           int drawableHeight) {
    // At least 1, since mousePixels divides by the window's size.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

// The pixel under the mouse, counted from the bottom-left one.
glm::vec2 InputMapper::mousePixels(int x, int y) const {
    float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    float px = std::floor(static_cast<float>(x) * sx);
    // Flips y so the top row gets the highest number: with a drawable height of 1080, a mouse y of
    // 0 gives 1079.
    float py = static_cast<float>(drawableHeight_ - 1) - std::floor(static_cast<float>(y) * sy);
    return {px, py};
}

// A finger's place, given as parts of the window's width and height from the top-left.
glm::vec2 InputMapper::fingerPixels(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1 - y) * static_cast<float>(drawableHeight_)};
}

int InputMapper::touchId(SDL_FingerID finger) {
    if (auto it = touches_.find(finger); it != touches_.end()) {
        return it->second;
    }
    // Takes the smallest free id: with 0 and 2 in use, the new finger gets 1.
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const auto& t) { return t.second == id; })) {
        ++id;
    }
    touches_.emplace(finger, id);
    return id;
}

bool InputMapper::takenByAd(const SDL_Event& event) const {
    auto ad = packages::ads::shownAd();
    if (!ad) {
        return false;
    }
    std::optional<glm::vec2> press;
    switch (event.type) {
    case SDL_KEYDOWN:
        // Other keys still go to the engine under an ad, and so do key releases, so a key held
        // when the ad opened can be let go.
        if (keyForScancode(event.key.keysym.scancode) != engine::Key::Escape) {
            return false;
        }
        // Repeats are swallowed without choosing again, so holding the back key acts once.
        if (!event.key.repeat) {
            choose(backKeyChoice(ad->kind));
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
        // A mouse press SDL made up from a touch is swallowed without acting, because the finger
        // event brings the same press.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            press = mousePixels(event.button.x, event.button.y);
        }
        break;
    case SDL_FINGERDOWN:
        press = fingerPixels(event.tfinger.x, event.tfinger.y);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return true;
    default:
        return false;
    }
    // A press beside the buttons chooses nothing but is still kept from the engine.
    if (press) {
        if (auto choice = adChoiceAt(ad->kind, *press, drawableWidth_, drawableHeight_)) {
            choose(*choice);
        }
    }
    return true;
}

void InputMapper::cancelPointers(engine::Input& input) {
    const glm::vec2 offScreen{-1e5f, -1e5f};
    bool mouseHeld = false;
    for (int b = 0; b < engine::Input::mouseButtonCount; ++b) {
        mouseHeld = mouseHeld || input.mouseButton(b);
    }
    if (mouseHeld) {
        input.setMousePosition(offScreen);
        for (int b = 0; b < engine::Input::mouseButtonCount; ++b) {
            input.releaseMouse(b);
        }
    }
    for (const auto& [finger, id] : touches_) {
        input.setTouch(id, offScreen);
        input.endTouch(id);
    }
    touches_.clear();
}

void InputMapper::handle(const SDL_Event& event, engine::Input& input) {
    if (takenByAd(event)) {
        return;
    }
    auto mouseButton = [](Uint8 button) {
        // SDL numbers the middle button before the right one; the engine's order is left 0, right
        // 1, middle 2.
        return button == SDL_BUTTON_LEFT     ? 0
               : button == SDL_BUTTON_RIGHT  ? 1
               : button == SDL_BUTTON_MIDDLE ? 2
                                             : -1;
    };
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        if (down && event.key.repeat) {
            break;
        }
        if (auto key = keyForScancode(event.key.keysym.scancode)) {
            down ? input.pressKey(*key) : input.releaseKey(*key);
            // Queued, not clicked here: the control is looked up in update, when the choice
            // between a pair's buttons depends on what is there then.
            if (down && !controlsForKey(*key).empty()) {
                taps_.push_back(*key);
            }
            if (*key == engine::Key::Q) {
                tiltLeft_ = down;
            } else if (*key == engine::Key::E) {
                tiltRight_ = down;
            }
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.setMousePosition(mousePixels(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            // The position goes first, so the button acts where this event happened even if no
            // motion event came before it.
            input.setMousePosition(mousePixels(event.button.x, event.button.y));
            int button = mouseButton(event.button.button);
            event.type == SDL_MOUSEBUTTONDOWN ? input.pressMouse(button)
                                              : input.releaseMouse(button);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // SDL reports reversed values when the direction is flipped; negating them gives both
            // settings the same sign.
            float amount = event.wheel.preciseY;
            input.addScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        input.setTouch(touchId(event.tfinger.fingerId),
                       fingerPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        // A finger that cancelPointers has already ended is no longer in the table, so its lift
        // does nothing.
        if (auto it = touches_.find(event.tfinger.fingerId); it != touches_.end()) {
            input.endTouch(it->second);
            touches_.erase(it);
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // The first controller stays in use; others are ignored while it is open. This event
        // carries a device index, whereas the removal event carries an instance id, hence the
        // comparison there.
        if (!controller_) {
            controller_ = SDL_GameControllerOpen(event.cdevice.which);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) ==
                               event.cdevice.which) {
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
            // Without this the last stick position would go on leaning the phone after the
            // controller is gone.
            tilt_.setStick(0);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            // The axis runs from -32768 to 32767, so full left comes out slightly below -1 and
            // setStick clamps it.
            tilt_.setStick(static_cast<float>(event.caxis.value) / 32767.0f);
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            for (int k = 0; k < engine::keyCount; ++k) {
                input.releaseKey(static_cast<engine::Key>(k));
            }
            for (int b = 0; b < engine::Input::mouseButtonCount; ++b) {
                input.releaseMouse(b);
            }
            // The lean keys are remembered here apart from the input's key states, so releasing
            // those does not clear them.
            tiltLeft_ = false;
            tiltRight_ = false;
        }
        break;
    default:
        break;
    }
}

void InputMapper::update(float dt, engine::Input& input) {
    if (packages::ads::shownAd()) {
        cancelPointers(input);
        taps_.clear();
    }
    // Without an engine there is nothing to look up, and the waiting taps are dropped below.
    for (engine::Key key : engine::Engine::exists() ? taps_ : std::vector<engine::Key>{}) {
        for (std::string_view path : controlsForKey(key)) {
            if (engine::Engine::current().find(path)) {
                engine::ui::driver::click(path);
                // One press taps one control. The click may swap the buttons of a pair, and going
                // on could then tap the other and undo it.
                break;
            }
        }
    }
    taps_.clear();
    tilt_.setKeys(tiltLeft_, tiltRight_);
    input.setTilt(tilt_.update(dt));
}

} // namespace app
