/*
 * Checks methods scheduled by name to run after a delay: when they run, in what order, and what
 * cancels them. Tests schedule on a probe, advance the engine with step(), and read the shared
 * event list, either through take() or frame by frame through framesOf(). Delays are met in whole
 * frames, so expected results are frame numbers worked out from the delay and the frame length.
 * Other events can land in the same list, so several tests filter it or count only the names they
 * want.
 */
#include "support/EngineFixture.hpp"

using ::testing::ElementsAre;
using testsupport::EngineTest;
using testsupport::events;
using testsupport::Probe;

namespace {

// Ends its peer's calls and gives it a fresh one, from inside a delayed call of its own.
class Canceller : public engine::Behaviour {
public:
    // Must be set before Cancel runs, which uses it unchecked.
    engine::Ref<Probe> peer;

    static void reflect(engine::TypeBuilder<Canceller>& t) {
        t.method("Cancel", &Canceller::Cancel);
    }
    void Cancel() {
        // The order matters: cancelling after scheduling would remove the fresh Pong too.
        peer->cancelInvoke();
        peer->invoke("Pong", 0.1f);
    }
};

} // namespace

class DelayedCalls : public EngineTest {
protected:
    DelayedCalls() { engine::registerType<Canceller, engine::Behaviour>("DelayedCallsCanceller"); }

    // The frame numbers (from 1) in which `label.method` ran during `frames` frames.
    std::vector<int> framesOf(const std::string& what, int frames, float dt = 1.0f / 60.0f) {
        std::vector<int> hits;
        for (int f = 1; f <= frames; ++f) {
            // Emptied before each step, so whatever is found belongs to frame f alone. A method
            // that ran twice in a frame gives that number twice.
            events().clear();
            step(1, dt);
            for (const auto& e : events()) {
                if (e == what) {
                    hits.push_back(f);
                }
            }
        }
        return hits;
    }
};

TEST_F(DelayedCalls, RunInTheFirstFrameAtOrAfterTheirDueTime) {
    struct Case {
        float delay;
        float dt;
        int frame;
    };
    // The frame is the delay divided by the frame length, rounded up: 1.0 / 0.3 gives frame 4, at
    // 1.2 s, and 0.11 s at 60 frames a second gives 7. A zero delay still waits for the next
    // frame.
    for (Case c : {Case{0.1f, 1.0f / 60, 6}, Case{0.5f, 1.0f / 60, 30}, Case{1.0f, 0.3f, 4},
                   Case{0.0f, 1.0f / 60, 1}, Case{0.11f, 1.0f / 60, 7}}) {
        auto& p = probe(make("o"), "p");
        p.invoke("Ping", c.delay);
        EXPECT_THAT(framesOf("p.Ping", 40, c.dt), ElementsAre(c.frame)) << c.delay << " " << c.dt;
        // Each case makes a probe with the same label, so the old one is removed before the next.
        engine.destroyImmediate(p.gameObject());
    }
}

TEST_F(DelayedCalls, DueInOneFrameRunByDueTimeThenSchedulingOrderAndOncePerFrame) {
    auto& p = probe(make("p"), "p");
    auto& q = probe(make("q"), "q");
    // Scheduled first but due last, so running in mere scheduling order would fail. The two Pings
    // tie at 0.1 and keep the order they were scheduled in.
    q.invoke("Pong", 0.2f);
    p.invoke("Ping", 0.1f);
    q.invoke("Ping", 0.1f);
    // Due six times over in a long frame; it runs once a frame all the same.
    p.invokeRepeating("Pong", 0.05f, 0.01f);
    auto calls = [&] {
        std::vector<std::string> seen;
        for (const std::string& e : take()) {
            if (e.ends_with(".Ping") || e.ends_with(".Pong")) {
                seen.push_back(e);
            }
        }
        return seen;
    };
    step(1, 0.3f);
    EXPECT_THAT(calls(), ElementsAre("p.Pong", "p.Ping", "q.Ping", "q.Pong"));
    // The single calls are used up; only the repeating one is left to run.
    step(1, 0.3f);
    EXPECT_THAT(calls(), ElementsAre("p.Pong"));
}

TEST_F(DelayedCalls, RunOnHiddenObjectsAndDisabledBehaviours) {
    auto& o = make("o");
    auto& p = probe(o, "p");
    p.invoke("Ping", 0.05f);
    o.setActive(false);
    // Scheduling on an already hidden object works too.
    p.invoke("Pong", 0.05f);
    auto& q = probe(make("q"), "q");
    q.setEnabled(false);
    q.invoke("Ping", 0.05f);
    // Throws away the events of the setup, so the empty check below sees only the two frames.
    take();
    step(2);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_THAT(take(), ElementsAre("p.Ping", "p.Pong", "q.Ping"));
}

TEST_F(DelayedCalls, DuplicatesAllRunAndCancelRemovesByNameOrAll) {
    auto& p = probe(make("o"), "p");
    p.invoke("Ping", 0.1f);
    p.invoke("Ping", 0.1f);
    p.invoke("Pong", 0.1f);
    EXPECT_TRUE(p.isInvoking("Ping"));
    step(10);
    // A superset, because other events may be logged as well. Listing "p.Ping" twice demands two
    // separate runs.
    EXPECT_THAT(take(), ::testing::IsSupersetOf({"p.Ping", "p.Ping", "p.Pong"}));

    p.invoke("Ping", 0.1f);
    p.invoke("Pong", 0.1f);
    p.cancelInvoke("Ping");
    EXPECT_FALSE(p.isInvoking("Ping"));
    step(10);
    auto after = take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "p.Ping"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "p.Pong"), 1);

    p.invoke("Ping", 0.1f);
    p.invokeRepeating("Pong", 0.1f, 0.1f);
    p.cancelInvoke();
    step(20);
    after = take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "p.Ping"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "p.Pong"), 0);
}

// The cancelled calls were already due in that frame; the fresh one takes a freed place.
TEST_F(DelayedCalls, ACallCancelledByAnEarlierOneInTheSameFrameDoesNotRun) {
    auto& p = probe(make("p"), "p");
    auto& c = make("c").addComponent<Canceller>();
    c.peer = &p;
    // Scheduled before the probe's calls with the same delay, so it runs first among those due in
    // frame 6. The Pong it schedules is due 0.1 s later, in frame 12.
    c.invoke("Cancel", 0.1f);
    p.invoke("Ping", 0.1f);
    p.invokeRepeating("Ping", 0.1f, 0.05f);
    std::vector<std::pair<int, std::string>> seen;
    for (int f = 1; f <= 20; ++f) {
        step();
        for (const std::string& e : take()) {
            if (e.ends_with(".Ping") || e.ends_with(".Pong")) {
                seen.emplace_back(f, e);
            }
        }
    }
    EXPECT_THAT(seen, ElementsAre(std::pair<int, std::string>(12, "p.Pong")));
}

// A cancelled call's place goes to the next one scheduled: the old call's time must not run it.
TEST_F(DelayedCalls, ACallInACancelledCallsPlaceRunsAtItsOwnTime) {
    auto& p = probe(make("o"), "p");
    p.invoke("Ping", 0.1f);
    p.cancelInvoke("Ping");
    p.invoke("Pong", 0.5f);
    EXPECT_THAT(framesOf("p.Pong", 40), ElementsAre(30));
    EXPECT_FALSE(p.isInvoking("Pong"));
}

TEST_F(DelayedCalls, RepeatingRunsAfterTheFirstDelayThenAtItsRate) {
    auto& p = probe(make("o"), "p");
    p.invokeRepeating("Ping", 0.5f, 0.25f);
    // 0.125 is exact in binary, so no rounding shifts a frame: 0.5 s is frame 4, then one run
    // every two frames.
    EXPECT_THAT(framesOf("p.Ping", 10, 0.125f), ElementsAre(4, 6, 8, 10));
}

TEST_F(DelayedCalls, WaitOutThePausedScaleAndCountScaledTime) {
    auto& p = probe(make("o"), "p");
    // Ten seconds of frames at this scale add up to only 0.00001 s of game time, far short of the
    // delay. Back at normal speed the call still needs nearly all of its 0.1 s, thus six frames.
    engine.time().setTimeScale(0.000001f);
    p.invoke("Ping", 0.1f);
    EXPECT_TRUE(framesOf("p.Ping", 600).empty());
    engine.time().setTimeScale(1);
    EXPECT_THAT(framesOf("p.Ping", 10), ElementsAre(6));
}

TEST_F(DelayedCalls, UnknownMethodIsLoggedAndNothingIsScheduled) {
    auto& p = probe(make("o"), "p");
    engine::LogCapture log;
    p.invoke("NoSuchMethod", 0.1f);
    p.invoke("Add", 0.1f); // takes an argument: not callable by name alone
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(p.isInvoking("NoSuchMethod"));
    EXPECT_EQ(engine.pendingCallCount(), 0u);
}

TEST_F(DelayedCalls, DieWithTheirObject) {
    auto& o = make("o");
    auto& p = probe(o, "p");
    p.invoke("Ping", 0.1f);
    engine.destroy(o);
    step(20);
    auto seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "p.Ping"), 0);
    // The call is gone from the schedule, not just skipped when due.
    EXPECT_EQ(engine.pendingCallCount(), 0u);
}
