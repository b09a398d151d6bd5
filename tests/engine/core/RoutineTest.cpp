/*
 * Tests coroutines that a behaviour runs across frames: when they resume, what stops them and what
 * remains after a failure. Blinker writes a mark at each stage, and the tests compare these marks
 * after a number of steps, with 60 frames to the second. runningRoutineCount then shows whether a
 * finished or stopped routine has really been let go.
 */
#include "support/EngineFixture.hpp"

using ::testing::ElementsAre;
using testsupport::EngineTest;

namespace {

class Blinker : public engine::Behaviour {
public:
    std::vector<std::string> log;

    // Has no end of its own, so it runs until it is stopped or its object is hidden or destroyed.
    engine::Routine waitAndMark(float every) {
        log.push_back("first");
        for (int i = 0;; ++i) {
            co_await engine::seconds(every);
            log.push_back("tick" + std::to_string(i));
        }
    }

    engine::Routine frames() {
        log.push_back("f0");
        co_await engine::nextFrame();
        log.push_back("f1");
        co_await engine::nextFrame();
        log.push_back("f2");
    }

    // Two routines that hand over to each other, as a worker alternating picking and walking.
    engine::Routine picking() {
        log.push_back("pick");
        co_await engine::seconds(0.5f);
        // The other routine starts before this one returns, so for a moment both exist; after the
        // handover just one is left.
        startRoutine(walking());
    }
    engine::Routine walking() {
        log.push_back("walk");
        co_await engine::seconds(0.25f);
        startRoutine(picking());
    }

    engine::Routine hideSelf() {
        log.push_back("before");
        // Hiding stops the routine while it is still executing. Its body can only be left at the
        // next co_await, so its frame must stay valid until then, and "after" is never logged.
        gameObject().setActive(false);
        co_await engine::nextFrame();
        log.push_back("after");
    }

    // Stops another routine and starts one of its own in the other's place.
    engine::Routine replacing(std::uint64_t* other) {
        // The pointer is read a frame later, so the id it points to must outlive this wait.
        co_await engine::nextFrame();
        stopRoutine(*other);
        startRoutine(waitAndMark(1.0f));
    }

    engine::Routine failing() {
        co_await engine::nextFrame();
        throw std::runtime_error("routine broke");
    }
};

} // namespace

class Routines : public EngineTest {
protected:
    Routines() { engine::registerType<Blinker, engine::Behaviour>("Blinker"); }
};

TEST_F(Routines, FirstStepRunsAtOnceThenWaitsScaledSeconds) {
    auto& b = make("b").addComponent<Blinker>();
    b.startRoutine(b.waitAndMark(0.25f));
    EXPECT_THAT(b.log, ElementsAre("first"));
    step(14); // 0.2333 s
    EXPECT_THAT(b.log, ElementsAre("first"));
    step(1); // 0.25 s
    EXPECT_THAT(b.log, ElementsAre("first", "tick0"));
    // At this scale 120 frames add about two millionths of a second, so the next tick stays due
    // until the scale is back at 1.
    engine.time().setTimeScale(0.000001f);
    step(120);
    EXPECT_EQ(b.log.size(), 2u);
    engine.time().setTimeScale(1);
    step(15);
    EXPECT_THAT(b.log, ElementsAre("first", "tick0", "tick1"));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    auto& b = make("b").addComponent<Blinker>();
    b.startRoutine(b.frames());
    EXPECT_THAT(b.log, ElementsAre("f0"));
    step();
    EXPECT_THAT(b.log, ElementsAre("f0", "f1"));
    step();
    EXPECT_THAT(b.log, ElementsAre("f0", "f1", "f2"));
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(Routines, StopForGoodWhenTheObjectIsHiddenButNotWhenDisabled) {
    auto& o = make("b");
    auto& b = o.addComponent<Blinker>();
    b.startRoutine(b.waitAndMark(0.1f));
    b.setEnabled(false);
    // Six frames make the 0.1 s of the first tick, which arrives although the behaviour is
    // disabled.
    step(6);
    EXPECT_THAT(b.log, ElementsAre("first", "tick0"));
    o.setActive(false);
    // Showing the object again doesn't revive the routine: 30 more frames would otherwise bring
    // five ticks.
    o.setActive(true);
    step(30);
    EXPECT_THAT(b.log, ElementsAre("first", "tick0"));
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(Routines, HidingItsOwnObjectEndsTheRunningRoutineSafely) {
    auto& b = make("b").addComponent<Blinker>();
    b.startRoutine(b.hideSelf());
    step(3);
    EXPECT_THAT(b.log, ElementsAre("before"));
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

TEST_F(Routines, CanStartEachOtherInAChain) {
    auto& b = make("b").addComponent<Blinker>();
    b.startRoutine(b.picking());
    // The marks fall at 0 s (pick), 0.5 s (walk), 0.75 s (pick) and 1.25 s (walk).
    step(30); // 0.5 s
    step(15); // 0.75 s
    step(30); // 1.25 s
    EXPECT_THAT(b.log, ElementsAre("pick", "walk", "pick", "walk"));
    EXPECT_EQ(engine.runningRoutineCount(), 1u);
}

TEST_F(Routines, CannotStartOnAHiddenObjectAndEndWithTheObject) {
    auto& hidden = make("h", nullptr, false);
    auto& h = hidden.addComponent<Blinker>();
    engine::LogCapture log;
    // An id of 0 means not started. Not even the first mark is written, so creating the coroutine
    // runs none of its body.
    EXPECT_EQ(h.startRoutine(h.frames()), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(h.log.empty());

    auto& o = make("b");
    auto& b = o.addComponent<Blinker>();
    b.startRoutine(b.waitAndMark(0.1f));
    engine.destroy(o);
    step(20);
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}

// The stopped routine's wait ends while its place holds the new routine: that one waits its own.
TEST_F(Routines, ARoutineInAStoppedRoutinesPlaceWaitsItsOwnTime) {
    auto& b = make("b").addComponent<Blinker>();
    auto& other = make("other").addComponent<Blinker>();
    std::uint64_t stopped = other.startRoutine(other.waitAndMark(0.25f));
    b.startRoutine(b.replacing(&stopped));
    // The first frame swaps the routines. The old wait would end at frame 15, the new one about 60
    // frames after the swap, so a tick by now would belong to the stopped routine.
    step(30); // 0.5 s
    EXPECT_THAT(other.log, ElementsAre("first"));
    EXPECT_THAT(b.log, ElementsAre("first"));
    step(40); // 1.17 s: a second after its start, once
    EXPECT_THAT(b.log, ElementsAre("first", "tick0"));
    EXPECT_EQ(engine.runningRoutineCount(), 1u);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    auto& b = make("b").addComponent<Blinker>();
    engine::LogCapture log;
    b.startRoutine(b.failing());
    // The first step throws; the second shows that the failed routine isn't resumed.
    step(2);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "routine broke"));
    EXPECT_EQ(engine.runningRoutineCount(), 0u);
}
