/*
 * Feeds raw presses, movements and touches into an Input and checks what game code reads back
 * after beginFrame. Key, mouse and touch state follows one cycle: feeds gather first, beginFrame
 * turns them into the state of the new frame, and the queries answer from that state until the
 * next call. Button edges run through a table of event sequences that is replayed on several
 * buttons, touches through one long script of steps. The screen size is the exception and needs no
 * beginFrame.
 */
#include "engine/core/Input.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;

namespace {

enum class Event { Press, Release };

// What is fed before one beginFrame, followed by the three answers expected right after it. The
// rows fill it in the order events, down, up, held.
struct Frame {
    std::vector<Event> events;
    bool down;
    bool up;
    bool held;
};

struct EdgeCase {
    const char* name;
    std::vector<Frame> frames;
};

// Down and up tell whether such an edge happened since the last frame, while held is the state
// after the last event. So Press, Release gives true, true, false, and Release, Press on a held
// button gives true, true, true. A press of a held button or a release of a free one is no edge.
const std::vector<EdgeCase>& edgeCases() {
    using enum Event;
    static const std::vector<EdgeCase> cases = {
        {"press, hold, release",
         {{{Press}, true, false, true},
          {{}, false, false, true},
          {{Release}, false, true, false},
          {{}, false, false, false}}},
        {"tap between two frames",
         {{{Press, Release}, true, true, false}, {{}, false, false, false}}},
        {"double tap between two frames", {{{Press, Release, Press, Release}, true, true, false}}},
        {"released and pressed again between two frames",
         {{{Press}, true, false, true},
          {{Release, Press}, true, true, true},
          {{}, false, false, true}}},
        {"pressed, released, pressed", {{{Press, Release, Press}, true, true, true}}},
        {"repeated press of a held button",
         {{{Press}, true, false, true}, {{Press}, false, false, true}}},
        {"release of a free button", {{{Release}, false, false, false}}},
    };
    return cases;
}

// One button of the input as the edge table sees it.
struct Channel {
    const char* name;
    // Taking an Event lets one table drive keys and mouse buttons alike, though their calls on
    // Input differ.
    std::function<void(Input&, Event)> feed;
    std::function<bool(const Input&)> down, up, held;
};

std::vector<Channel> channels() {
    // Captures the key by value, since the returned closure outlives this call.
    auto keyFeed = [](Key key) {
        return [key](Input& input, Event e) {
            e == Event::Press ? input.pressKey(key) : input.releaseKey(key);
        };
    };
    // The back key is fed as Key::Escape but its edges are read through their own queries, which
    // ties the two together.
    return {
        {"key W", keyFeed(Key::W), [](const Input& i) { return i.keyDown(Key::W); },
         [](const Input& i) { return i.keyUp(Key::W); },
         [](const Input& i) { return i.key(Key::W); }},
        {"back key", keyFeed(Key::Escape), [](const Input& i) { return i.backKeyDown(); },
         [](const Input& i) { return i.backKeyUp(); },
         [](const Input& i) { return i.key(Key::Escape); }},
        {"right mouse button",
         [](Input& input, Event e) {
             e == Event::Press ? input.pressMouse(1) : input.releaseMouse(1);
         },
         [](const Input& i) { return i.mouseButtonDown(1); },
         [](const Input& i) { return i.mouseButtonUp(1); },
         [](const Input& i) { return i.mouseButton(1); }},
    };
}

void expectTouches(const Input& input, const std::vector<Touch>& expected, const char* step) {
    const auto& actual = input.touches();
    // A fatal assertion leaves only this helper, which keeps the loop from indexing past a shorter
    // list; the caller still goes on to its next step.
    ASSERT_EQ(actual.size(), expected.size()) << step;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].id, expected[i].id) << step << " #" << i;
        EXPECT_EQ(actual[i].position, expected[i].position) << step << " #" << i;
        EXPECT_EQ(actual[i].phase, expected[i].phase) << step << " #" << i;
    }
}

} // namespace

TEST(Input, EdgesLastExactlyOneFrame) {
    for (const Channel& channel : channels()) {
        for (const EdgeCase& c : edgeCases()) {
            // A new Input for each pair of channel and case, so that a button left held, as in the
            // last row of some cases, can't change the next one.
            Input input;
            for (std::size_t f = 0; f < c.frames.size(); ++f) {
                const Frame& frame = c.frames[f];
                for (Event e : frame.events) {
                    channel.feed(input, e);
                }
                // The whole event list must be in before this call, because the cases are about
                // several events falling between two frames.
                input.beginFrame();
                std::string where =
                    std::string(channel.name) + ", " + c.name + ", frame " + std::to_string(f + 1);
                EXPECT_EQ(channel.down(input), frame.down) << where;
                EXPECT_EQ(channel.up(input), frame.up) << where;
                EXPECT_EQ(channel.held(input), frame.held) << where;
            }
        }
    }
}

TEST(Input, FedStateShowsFromTheNextFrameOn) {
    Input input;
    input.pressKey(Key::Space);
    input.pressMouse(0);
    input.setMousePosition({100, 50});
    input.addScroll(0.1f);
    input.setTilt({0.5f, 0, -0.8f});
    input.setTouch(4, {1, 2});
    // Before the first beginFrame the queries still give their defaults: nothing held, the mouse
    // at the origin and a tilt of (0, 0, -1).
    EXPECT_FALSE(input.key(Key::Space));
    EXPECT_FALSE(input.keyDown(Key::Space));
    EXPECT_FALSE(input.mouseButton(0));
    EXPECT_EQ(input.mousePosition(), glm::vec2(0, 0));
    EXPECT_EQ(input.getAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(input.tilt(), glm::vec3(0, 0, -1));
    EXPECT_TRUE(input.touches().empty());

    input.beginFrame();
    EXPECT_TRUE(input.keyDown(Key::Space));
    EXPECT_FALSE(input.key(Key::Return));
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_FALSE(input.mouseButton(2));
    EXPECT_EQ(input.mousePosition(), glm::vec2(100, 50));
    EXPECT_EQ(input.tilt(), glm::vec3(0.5f, 0, -0.8f));
    EXPECT_EQ(input.touches().size(), 1u);

    input.beginFrame();
    // Nothing was fed since the last frame, yet position and tilt stay: they are lasting values,
    // unlike scroll, which drops back to 0.
    EXPECT_EQ(input.mousePosition(), glm::vec2(100, 50));
    EXPECT_EQ(input.tilt(), glm::vec3(0.5f, 0, -0.8f));
}

TEST(Input, ScrollWheelAxisIsThisFramesMovement) {
    Input input;
    input.addScroll(0.1f);
    input.addScroll(0.1f);
    // One NaN or infinity added to the sum would swallow the finite steps, so both must be dropped
    // on entry and leave 0.1 + 0.1 = 0.2.
    input.addScroll(std::numeric_limits<float>::quiet_NaN());
    input.addScroll(std::numeric_limits<float>::infinity());
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.2f);
    input.beginFrame();
    EXPECT_EQ(input.getAxis("Mouse ScrollWheel"), 0);
    input.addScroll(-0.1f);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), -0.1f);
    // An axis name without a value here reads as 0, and names are case-sensitive, so the
    // lower-case spelling misses the scroll axis.
    EXPECT_EQ(input.getAxis("Mouse X"), 0);
    EXPECT_EQ(input.getAxis("mouse scrollwheel"), 0);
}

TEST(Input, DrivingAxesFollowArrowsAndWasd) {
    struct Case {
        std::vector<Key> held;
        float horizontal;
        float vertical;
    };
    // Opposite directions cancel even across the two key sets: Left with D gives -1 + 1 = 0. Two
    // keys for the same direction don't add up: Left with A stays at -1, not -2.
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::Left, Key::D}, 0, 0},
        {{Key::W, Key::S, Key::Right}, 1, 0},
        {{Key::Up, Key::Left, Key::A}, -1, 1},
        {{Key::Q, Key::E, Key::Space}, 0, 0},
    };
    for (const auto& c : cases) {
        Input input;
        for (Key key : c.held) {
            input.pressKey(key);
        }
        input.beginFrame();
        // The second frame leaves the press edge behind, so the axes have to come from held keys
        // and not from keys that just went down.
        input.beginFrame();
        EXPECT_EQ(input.getAxis("Horizontal"), c.horizontal) << testing::PrintToString(c.held);
        EXPECT_EQ(input.getAxis("Vertical"), c.vertical) << testing::PrintToString(c.held);
    }
}

TEST(Input, UnknownKeysAndButtonsAreIgnored) {
    Input input;
    const Key unknown = static_cast<Key>(200);
    input.pressKey(unknown);
    input.pressMouse(3);
    input.pressMouse(-1);
    input.releaseMouse(7);
    input.beginFrame();
    EXPECT_FALSE(input.key(unknown));
    EXPECT_FALSE(input.keyDown(unknown));
    EXPECT_FALSE(input.mouseButton(3));
    EXPECT_FALSE(input.mouseButtonDown(-1));
    // Makes sure that the stray numbers 3, -1 and 7 didn't land on one of the valid buttons.
    for (int button = 0; button < Input::mouseButtonCount; ++button) {
        EXPECT_FALSE(input.mouseButton(button));
    }
}

// All steps share one Input, so each row starts from the touches the rows before it left behind;
// moving or removing a row changes what the later ones must expect.
TEST(Input, TouchPhasesFollowTheFingers) {
    struct Step {
        const char* name;
        std::function<void(Input&)> feed;
        std::vector<Touch> expected;
    };
    using enum TouchPhase;
    const Step steps[] = {
        {"finger 1 down",
         [](Input& i) {
             i.setTouch(1, {10, 20});
         },
         {{1, {10, 20}, Began}}},
        {"finger 1 rests", [](Input&) {}, {{1, {10, 20}, Stationary}}},
        {"finger 1 moves",
         [](Input& i) {
             i.setTouch(1, {15, 20});
         },
         {{1, {15, 20}, Moved}}},
        {"finger 1 set to where it is",
         [](Input& i) {
             // The call alone doesn't make a touch Moved: the position has to differ from the one
             // of the last frame.
             i.setTouch(1, {15, 20});
         },
         {{1, {15, 20}, Stationary}}},
        {"finger 2 down",
         [](Input& i) {
             i.setTouch(2, {300, 40});
         },
         {{1, {15, 20}, Stationary}, {2, {300, 40}, Began}}},
        {"finger 1 moves and lifts",
         [](Input& i) {
             // Moving and lifting in one frame gives a single Ended entry, which carries the last
             // position (16, 21) and not the earlier (15, 20).
             i.setTouch(1, {16, 21});
             i.endTouch(1);
         },
         {{1, {16, 21}, Ended}, {2, {300, 40}, Stationary}}},
        {"finger 1 is gone", [](Input& i) { i.endTouch(1); }, {{2, {300, 40}, Stationary}}},
        {"finger 3 taps between frames",
         [](Input& i) {
             // A touch that starts and ends between two frames is stretched over two: Began now
             // and Ended in the next frame. Otherwise a reader that looks once per frame would
             // miss one of the phases.
             i.setTouch(3, {5, 5});
             i.endTouch(3);
         },
         {{2, {300, 40}, Stationary}, {3, {5, 5}, Began}}},
        {"the tap ends a frame later",
         [](Input&) {},
         {{2, {300, 40}, Stationary}, {3, {5, 5}, Ended}}},
        {"finger 2 lifts and comes down elsewhere",
         [](Input& i) {
             // The same id may appear twice in one frame: first the old touch as Ended at its old
             // place, then the new one as Began. Code that looks touches up by id alone must
             // expect this.
             i.endTouch(2);
             i.setTouch(2, {50, 60});
         },
         {{2, {300, 40}, Ended}, {2, {50, 60}, Began}}},
        {"only the new touch remains",
         [](Input& i) { i.endTouch(9); },
         {{2, {50, 60}, Stationary}}},
    };
    Input input;
    for (const auto& step : steps) {
        step.feed(input);
        input.beginFrame();
        expectTouches(input, step.expected, step.name);
    }
}

TEST(Input, ScreenSizeAppliesAtOnce) {
    Input input;
    EXPECT_EQ(input.screenWidth(), 0);
    input.setScreenSize(1280, 720);
    EXPECT_EQ(input.screenWidth(), 1280);
    EXPECT_EQ(input.screenHeight(), 720);
    // A negative width becomes 0, while the valid height of the same call is still taken.
    input.setScreenSize(-5, 300);
    EXPECT_EQ(input.screenWidth(), 0);
    EXPECT_EQ(input.screenHeight(), 300);
}
