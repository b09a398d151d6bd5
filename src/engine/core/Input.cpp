/*
 * Collects device events between frames and turns them into a snapshot that stays put until the
 * next beginFrame. Feeding calls write only the live side (live_ and the edge flags of Buttons,
 * liveTouches_, liveScroll_ and the like); beginFrame copies it to the shown side, which is what
 * the key, mouse, axis and touch readers look at. The screen size skips this step.
 */
#include "engine/core/Input.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int indexOf(Key key) {
    return static_cast<int>(key);
}

// With both sides held the result is 1 - 1 = 0; with only the negative one it is 0 - 1 = -1.
float axisOf(bool negative, bool positive) {
    return static_cast<float>(static_cast<int>(positive) - static_cast<int>(negative));
}

} // namespace

Input::Buttons::Buttons(int count)
    : live_(count), pressed_(count), released_(count), held_(count), down_(count), up_(count) {}

// The live_ test drops key repeat: without it a held key would raise a new down edge on each
// repeat.
void Input::Buttons::press(int index) {
    if (!valid(index) || live_[index]) {
        return;
    }
    live_[index] = true;
    pressed_[index] = true;
    pending_ = true;
}

void Input::Buttons::release(int index) {
    if (!valid(index) || !live_[index]) {
        return;
    }
    // pressed_ is left set, so a tap between two frames reaches beginFrame with both edges while
    // held_ turns out false.
    live_[index] = false;
    released_[index] = true;
    pending_ = true;
}

// Runs once more after the last edge to clear it. A press sets pending_; the next frame shows
// down_ and sets edges_; the one after copies the emptied pressed_, so down_ falls back to false;
// from then on the early return applies.
void Input::Buttons::beginFrame() {
    if (!pending_ && !edges_) {
        return;
    }
    edges_ = pending_;
    pending_ = false;
    held_ = live_;
    down_ = pressed_;
    up_ = released_;
    std::fill(pressed_.begin(), pressed_.end(), false);
    std::fill(released_.begin(), released_.end(), false);
}

Input::Input() : keys_(keyCount), mouse_(mouseButtonCount) {}

void Input::pressKey(Key key) {
    keys_.press(indexOf(key));
}
void Input::releaseKey(Key key) {
    keys_.release(indexOf(key));
}
void Input::pressMouse(int button) {
    mouse_.press(button);
}
void Input::releaseMouse(int button) {
    mouse_.release(button);
}
void Input::setMousePosition(glm::vec2 pixelsFromBottomLeft) {
    liveMousePosition_ = pixelsFromBottomLeft;
}

void Input::addScroll(float amount) {
    // A single NaN would swallow every other amount summed for the frame.
    if (std::isfinite(amount)) {
        liveScroll_ += amount;
    }
}

// The same id can be listed twice, once ended and once down, so ended entries are skipped. The
// pointer goes stale as soon as liveTouches_ grows or shrinks.
Input::LiveTouch* Input::findDown(int id) {
    auto it = std::find_if(liveTouches_.begin(), liveTouches_.end(),
                           [id](const LiveTouch& t) { return t.id == id && !t.ended; });
    return it == liveTouches_.end() ? nullptr : &*it;
}

void Input::setTouch(int id, glm::vec2 pixelsFromBottomLeft) {
    if (LiveTouch* touch = findDown(id)) {
        touch->position = pixelsFromBottomLeft;
        return;
    }
    // A finger that ended and comes down again before its end was shown is a new touch; the old
    // one still shows its end.
    liveTouches_.push_back(LiveTouch{id, pixelsFromBottomLeft, pixelsFromBottomLeft});
}

void Input::endTouch(int id) {
    if (LiveTouch* touch = findDown(id)) {
        touch->ended = true;
    }
}

void Input::setTilt(glm::vec3 g) {
    liveTilt_ = g;
}

void Input::setScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
}

void Input::beginFrame() {
    keys_.beginFrame();
    mouse_.beginFrame();
    mousePosition_ = liveMousePosition_;
    scroll_ = liveScroll_;
    liveScroll_ = 0;
    tilt_ = liveTilt_;

    // Removal waits until here so that an ended touch has been listed for one full frame.
    std::erase_if(liveTouches_, [](const LiveTouch& t) { return t.endShown; });
    touches_.clear();
    for (LiveTouch& live : liveTouches_) {
        TouchPhase phase = TouchPhase::Stationary;
        // Began is tested before ended: a tap that is already over shows Began now, and since
        // ended stays set, Ended on the next frame.
        if (!live.shown) {
            phase = TouchPhase::Began;
            live.shown = true;
        } else if (live.ended) {
            phase = TouchPhase::Ended;
            live.endShown = true;
        } else if (live.position != live.shownPosition) {
            phase = TouchPhase::Moved;
        }
        // Movement is measured against the last shown position, so a finger that moves away and
        // back between two frames counts as Stationary.
        live.shownPosition = live.position;
        touches_.push_back(Touch{live.id, live.position, phase});
    }
}

bool Input::keyDown(Key key) const {
    return keys_.down(indexOf(key));
}
bool Input::keyUp(Key key) const {
    return keys_.up(indexOf(key));
}
bool Input::key(Key key) const {
    return keys_.held(indexOf(key));
}
bool Input::mouseButtonDown(int button) const {
    return mouse_.down(button);
}
bool Input::mouseButtonUp(int button) const {
    return mouse_.up(button);
}
bool Input::mouseButton(int button) const {
    return mouse_.held(button);
}

float Input::getAxis(std::string_view name) const {
    if (name == "Mouse ScrollWheel") {
        return scroll_;
    }
    if (name == "Horizontal") {
        return axisOf(key(Key::Left) || key(Key::A), key(Key::Right) || key(Key::D));
    }
    if (name == "Vertical") {
        return axisOf(key(Key::Down) || key(Key::S), key(Key::Up) || key(Key::W));
    }
    return 0;
}

} // namespace engine
