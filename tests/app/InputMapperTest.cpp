/*
 * Feeds hand-made SDL events to app::InputMapper and checks what engine::Input reports. Events go
 * in through handle(), time-based tilt through update(), and the results are read after
 * input.beginFrame(), which turns what has arrived into the state of the new frame. The cases
 * cover keys, mouse, touch, wheel, focus loss, quitting and the tilt made from keys or a stick.
 * The tilt rules are also checked on a TiltEmulator of its own.
 */
#include "app/InputMapper.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Key;

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch; the default 0
// stands for a real mouse.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger places as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    // The first pair is the window's size and the second the drawable's; equal pairs mean a scale
    // of 1.
    InputMapperTest() { mapper.setSizes(1280, 720, 1280, 720); }

    void send(const SDL_Event& e) { mapper.handle(e, input); }

    app::InputMapper mapper;
    engine::Input input;
};

TEST_F(InputMapperTest, KeysMapByTheirPlaceAndBackIsEscape) {
    struct Case {
        SDL_Scancode scancode;
        std::optional<Key> key;
    };
    // Two scancodes may share a key, as Escape and the Back key do, and a key the game has no use
    // for, such as F1, gives nullopt.
    for (const Case& c :
         {Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_Z, Key::Z},
          Case{SDL_SCANCODE_0, Key::Digit0}, Case{SDL_SCANCODE_1, Key::Digit1},
          Case{SDL_SCANCODE_9, Key::Digit9}, Case{SDL_SCANCODE_ESCAPE, Key::Escape},
          Case{SDL_SCANCODE_AC_BACK, Key::Escape}, Case{SDL_SCANCODE_KP_ENTER, Key::Return},
          Case{SDL_SCANCODE_LSHIFT, Key::LeftShift}, Case{SDL_SCANCODE_UP, Key::Up},
          Case{SDL_SCANCODE_F1, std::nullopt}}) {
        EXPECT_EQ(app::keyForScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }

    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    input.beginFrame();
    EXPECT_TRUE(input.backKeyDown());
    send(keyEvent(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    // Sent after the release and in the same frame, so if repeats counted, Escape would be held
    // again.
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, true));
    input.beginFrame();
    EXPECT_TRUE(input.backKeyUp());
    EXPECT_FALSE(input.key(Key::Escape)) << "a repeat is not a new press";
}

TEST_F(InputMapperTest, MouseCountsPixelsFromTheBottomLeftOfTheDrawableArea) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonDown(0));
    // SDL counts rows from the top, so row 0 of 720 becomes 720 - 1 - 0 = 719.
    EXPECT_EQ(input.mousePosition(), glm::vec2(10, 719));

    // A high-density screen: the window is half the drawable size.
    mapper.setSizes(640, 360, 1280, 720);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 320;
    move.motion.y = 359;
    send(move);
    send(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 320, 359));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 320, 359));
    input.beginFrame();
    // The scale is 2, so x is 320 * 2 = 640, and row 359 becomes 718 from the top, which is 719 -
    // 718 = 1 from the bottom.
    EXPECT_EQ(input.mousePosition(), glm::vec2(640, 1));
    EXPECT_TRUE(input.mouseButtonUp(0));
    EXPECT_TRUE(input.mouseButtonDown(1));
}

TEST_F(InputMapperTest, FingersAreTouchesAndTheirMadeUpMouseEventsAreDropped) {
    send(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 360, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 42, 1.0f, 0.0f));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // SDL's finger ids can be large, so touches get small ids in the order they land: 9001 becomes
    // 0 and 42 becomes 1.
    EXPECT_EQ(input.touches()[0].id, 0);
    // 0.25 * 1280 = 320 and (1 - 0.5) * 720 = 360. Unlike the mouse, no pixel is taken off, so the
    // top edge is 720.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(320, 360));
    EXPECT_EQ(input.touches()[1].id, 1);
    EXPECT_EQ(input.touches()[1].position, glm::vec2(1280, 720));
    EXPECT_FALSE(input.mouseButton(0)) << "one tap must not also click";

    send(finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    send(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
    send(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    input.beginFrame();
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // The new finger stands second in the list yet has id 0, so follow a touch by its id and not
    // by its index.
    EXPECT_EQ(input.touches()[1].id, 0) << "a lifted finger's id is free again";
}

TEST_F(InputMapperTest, WheelIsTheScrollAxisAndQuitAndFocusLossAreHandled) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    send(wheel);
    // A flipped wheel reports the opposite sign, so its 0.5 counts as -0.5. Both events fall in
    // one frame and add up: 1.5 - 0.5 = 1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 0.5f;
    send(wheel);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 1.0f);

    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    input.beginFrame();
    EXPECT_FALSE(input.key(Key::W)) << "no key stays stuck after the window loses focus";
    EXPECT_FALSE(input.mouseButton(0));

    EXPECT_FALSE(mapper.quit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    // The quit flag lives in the mapper, so it is read without a new input frame.
    EXPECT_TRUE(mapper.quit());
}

TEST_F(InputMapperTest, QAndELeanThePhoneSmoothlyAndTheStickAsFarAsPushed) {
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q));
    mapper.update(0.1f, input);
    input.beginFrame();
    // Q leans to the left, which is negative. An upright phone has x 0 and z -1, and the lean
    // turns that by its sine and cosine.
    float lean = glm::radians(-0.1f * app::TiltEmulator::degreesPerSecond);
    EXPECT_NEAR(input.tilt().x, std::sin(lean), 1e-5f);
    EXPECT_NEAR(input.tilt().z, -std::cos(lean), 1e-5f);
    EXPECT_TRUE(input.key(Key::Q)) << "Q is still a key too";

    // Ten seconds would go far past the limit, so this shows the lean stopping at maxDegrees.
    mapper.update(10, input);
    input.beginFrame();
    EXPECT_NEAR(input.tilt().x, -std::sin(glm::radians(app::TiltEmulator::maxDegrees)), 1e-5f);

    send(keyEvent(SDL_KEYUP, SDL_SCANCODE_Q));
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    // Going from full lean, 45 degrees, to upright in 0.25 seconds is 180 degrees a second.
    mapper.update(0.25f, input);
    input.beginFrame();
    EXPECT_NEAR(input.tilt().x, 0, 1e-5f) << "half way back over to the right";

    app::TiltEmulator tilt;
    struct Case {
        float stick, degrees;
    };
    // Small pushes such as 0.1 and -0.14 count as none. Beyond that the lean is the push times 45,
    // with nothing taken off for the dead part: 0.5 gives 22.5. A push of 7 is held to 1, and NAN
    // gives 0 even though the case before it left a full lean.
    for (const Case& c : {Case{0.1f, 0}, Case{-0.14f, 0}, Case{0.5f, 22.5f}, Case{-1, -45},
                          Case{7, 45}, Case{NAN, 0}}) {
        tilt.setStick(c.stick);
        // No time passes, yet the stick's lean is there in full, so the stick is not eased in as
        // the keys are.
        tilt.update(0);
        EXPECT_FLOAT_EQ(tilt.degrees(), c.degrees) << c.stick;
    }
    tilt.setStick(1);
    tilt.setKeys(false, true);
    tilt.update(1);
    EXPECT_FLOAT_EQ(tilt.degrees(), app::TiltEmulator::maxDegrees) << "never past full lean";

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 32767;
    // A new mapper, because E is still held in the other one and would add its own lean. 32767 is
    // the axis at its far end, which must give the full lean.
    app::InputMapper pad;
    pad.handle(axis, input);
    pad.update(0, input);
    input.beginFrame();
    EXPECT_NEAR(input.tilt().x, std::sin(glm::radians(app::TiltEmulator::maxDegrees)), 1e-5f);
}

} // namespace
