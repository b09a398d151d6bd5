#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

enum class Key : std::uint8_t {
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    LeftShift,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

inline constexpr int keyCount = static_cast<int>(Key::Digit9) + 1;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The input state of one frame, fed by the window layer (or by tests) and read by behaviours.
//
// Everything fed between two beginFrame calls shows from the second one on: a key pressed since
// the previous frame is "down" for exactly this frame, one released is "up" for exactly this
// frame, and a key pressed and released in between shows both edges and is not held. Pressing a
// held key or releasing a free one changes nothing (the window layer's key repeat is harmless).
// Unknown keys and mouse buttons other than 0 (left), 1 (right) and 2 (middle) are ignored when
// fed and read as not pressed.
//
// Positions are pixels from the bottom-left corner of the screen. The screen size is not an
// event: it applies at once.
class Input {
public:
    static constexpr int mouseButtonCount = 3;

    Input();

    void pressKey(Key key);
    void releaseKey(Key key);
    void pressMouse(int button);
    void releaseMouse(int button);
    void setMousePosition(glm::vec2 pixelsFromBottomLeft);
    // Wheel movement since the last event; amounts add up until the next frame. Non-finite
    // amounts are ignored.
    void addScroll(float amount);
    // A finger `id` is down at the position: a new touch when that finger is not down yet.
    void setTouch(int id, glm::vec2 pixelsFromBottomLeft);
    // Finger `id` is lifted; an id that is not down is ignored.
    void endTouch(int id);
    // Accelerometer in g; the phone lying flat, screen up, reads (0, 0, -1).
    void setTilt(glm::vec3 g);
    // Negative sizes count as 0.
    void setScreenSize(int width, int height);

    // Called by the engine once at the start of every frame.
    void beginFrame();

    bool keyDown(Key key) const;
    bool keyUp(Key key) const;
    bool key(Key key) const;
    // The back key is Escape on desktop.
    bool backKeyDown() const { return keyDown(Key::Escape); }
    bool backKeyUp() const { return keyUp(Key::Escape); }

    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    bool mouseButton(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }

    // "Mouse ScrollWheel": the wheel movement of this frame. "Horizontal" and "Vertical": -1, 0
    // or 1 from the held arrow keys and WASD (opposite keys cancel). Any other name reads 0.
    float getAxis(std::string_view name) const;

    // The touches of this frame in the order they began. A touch that began and ended between
    // two frames shows as Began in one frame and Ended in the next; an ended touch is listed for
    // that one frame only.
    const std::vector<Touch>& touches() const { return touches_; }

    glm::vec3 tilt() const { return tilt_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    // Buttons with their edges since the last frame and the state of the current frame.
    class Buttons {
    public:
        explicit Buttons(int count);
        void press(int index);
        void release(int index);
        void beginFrame();
        bool down(int index) const { return valid(index) && down_[index]; }
        bool up(int index) const { return valid(index) && up_[index]; }
        bool held(int index) const { return valid(index) && held_[index]; }

    private:
        bool valid(int index) const { return index >= 0 && index < static_cast<int>(live_.size()); }

        std::vector<bool> live_, pressed_, released_;
        std::vector<bool> held_, down_, up_;
        // A press or release since the last frame, and edges shown in this one: without either
        // a frame leaves every state as it is.
        bool pending_ = false;
        bool edges_ = false;
    };

    struct LiveTouch {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 shownPosition{0.0f};
        bool shown = false;
        bool ended = false;
        bool endShown = false;
    };

    LiveTouch* findDown(int id);

    Buttons keys_;
    Buttons mouse_;
    glm::vec2 liveMousePosition_{0.0f};
    glm::vec2 mousePosition_{0.0f};
    float liveScroll_ = 0;
    float scroll_ = 0;
    std::vector<LiveTouch> liveTouches_;
    std::vector<Touch> touches_;
    glm::vec3 liveTilt_{0.0f, 0.0f, -1.0f};
    glm::vec3 tilt_{0.0f, 0.0f, -1.0f};
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace engine
