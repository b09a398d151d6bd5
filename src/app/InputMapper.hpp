#pragma once

#include "engine/core/Input.hpp"

#include <SDL.h>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace app {

// The engine key for a key of the keyboard, by its place on the keyboard (so WASD stays WASD on
// any layout). Escape and the phone's back key both give Escape, the back key.
std::optional<engine::Key> keyForScancode(SDL_Scancode scancode);

// The on-screen controls a key taps, as a player would: the first of them shown at the time
// (the HUD shows one of each pair or cycle). R the engine on or off, L the headlights, C the
// camera view; empty for any other key.
std::span<const std::string_view> controlsForKey(engine::Key key);

// The phone's tilt on the desktop: Q and E lean it left and right, easing there and back, and a
// game controller's left stick leans it as far as the stick is pushed. The reading is in g, the
// phone lying flat screen up reading (0, 0, -1); leaning left gives negative x.
class TiltEmulator {
public:
    static constexpr float maxDegrees = 45;
    static constexpr float degreesPerSecond = 180;
    // Stick movement below this is noise.
    static constexpr float stickDeadZone = 0.15f;

    void setKeys(bool left, bool right);
    // -1 (full left) to 1 (full right).
    void setStick(float x);
    // Moves the keyboard lean on by dt seconds and gives the reading.
    glm::vec3 update(float dt);
    float degrees() const;

private:
    bool left_ = false;
    bool right_ = false;
    float keyDegrees_ = 0;
    float stick_ = 0;
};

// Feeds SDL's events to the engine's input, before each engine frame:
// - keys (without the keyboard's repeats); all are let go when the window loses focus;
// - the mouse as the engine's mouse (the first pointer of the interface), its wheel as
//   "Mouse ScrollWheel"; SDL's mouse events made up from touches are dropped;
// - fingers as touches with small ids of their own, reused once lifted;
// - positions in drawable pixels from the bottom-left corner;
// - the keys of controlsForKey tap their control at the next update.
// While an ad shows, its overlay is modal, as the SDK's own screen is on a phone: the mouse and
// the fingers are the overlay's (a press on one of its buttons ends the ad that way) and never
// reach the engine, which lets go of the mouse buttons and fingers it held without a click; the
// back key skips or closes the ad.
class InputMapper {
public:
    InputMapper() = default;
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // The window's size and the drawable size GL draws in; positions scale from one to the other.
    void setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void handle(const SDL_Event& event, engine::Input& input);
    // Once a frame, with the frame's length: the tilt, the keys' taps, and while an ad shows, the
    // pointers let go (and no key taps).
    void update(float dt, engine::Input& input);

    bool quit() const { return quit_; }

private:
    glm::vec2 mousePixels(int x, int y) const;
    glm::vec2 fingerPixels(float x, float y) const;
    int touchId(SDL_FingerID finger);
    // Whether the event is the shown ad's (acting on it), and so not the engine's.
    bool takenByAd(const SDL_Event& event) const;
    // Lets go of every held mouse button and finger after moving it off the screen, so the
    // control it held lets go without a click.
    void cancelPointers(engine::Input& input);

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    std::map<SDL_FingerID, int> touches_;
    std::vector<engine::Key> taps_;
    TiltEmulator tilt_;
    bool tiltLeft_ = false;
    bool tiltRight_ = false;
    SDL_GameController* controller_ = nullptr;
    bool quit_ = false;
};

} // namespace app
