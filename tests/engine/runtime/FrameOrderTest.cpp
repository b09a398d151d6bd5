/*
 * Checks the order of phases within a frame and how many fixed steps a frame runs. Probe
 * components and a system push names into the shared events() list, which the tests clear just
 * before the frames they care about and then compare or search.
 */
#include "support/EngineFixture.hpp"

using ::testing::ElementsAre;
using testsupport::EngineTest;
using testsupport::events;

namespace {

class Ordered : public testsupport::Probe {
public:
    // Waits before it records, so the frame that starts it leaves no entry, and each later
    // resumption leaves one.
    engine::Routine tick() {
        for (;;) {
            co_await engine::nextFrame();
            record("routine");
        }
    }
};

class RecordingSystem : public engine::EngineSystem {
public:
    void onInput() override { events().push_back("system.input"); }
    void onFixedStep() override { events().push_back("system.fixedStep"); }
    void onFrameEnd() override { events().push_back("system.frameEnd"); }
};

} // namespace

class FrameOrder : public EngineTest {
protected:
    // The type is registered with its base before a test adds it as a component.
    FrameOrder() { engine::registerType<Ordered, testsupport::Probe>("Ordered"); }
};

TEST_F(FrameOrder, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    RecordingSystem system;
    engine.addSystem(system);
    auto& o = make("o");
    auto& b = o.addComponent<Ordered>();
    b.label = "b";
    // This step and the next let start-up and the delayed call pass, so that the cleared list
    // holds one ordinary frame.
    step();
    b.startRoutine(b.tick());
    b.invoke("Ping", 0);
    auto& doomed = make("doomed");
    doomed.addComponent<testsupport::Probe>().label = "d";
    step();
    events().clear();
    // Destroyed before the frame, d still takes part in every phase and gets its onDisable and
    // onDestroy at the very end.
    engine.destroy(doomed);
    // Two fixed steps this frame.
    step(1, 2.0f / 60.0f);
    EXPECT_THAT(events(),
                ElementsAre("system.input", "b.fixedUpdate", "d.fixedUpdate", "system.fixedStep",
                            "b.fixedUpdate", "d.fixedUpdate", "system.fixedStep", "b.update",
                            "d.update", "b.routine", "b.lateUpdate", "d.lateUpdate",
                            "b.renderFrame", "d.renderFrame", "system.frameEnd", "d.onDisable",
                            "d.onDestroy"));
    engine.removeSystem(system);
}

TEST_F(FrameOrder, FixedStepsAccumulateScaledTimeAndAreBounded) {
    auto& p = probe(make("o"), "p");
    (void)p;
    auto countFixed = [&](int frames, float dt) {
        events().clear();
        step(frames, dt);
        return std::count(events().begin(), events().end(), "p.fixedUpdate");
    };
    step();
    EXPECT_EQ(countFixed(60, 1.0f / 60), 60);
    EXPECT_EQ(countFixed(30, 1.0f / 30), 60);
    // A frame of half a step carries its remainder over, so two frames make one fixed step.
    EXPECT_EQ(countFixed(120, 1.0f / 120), 60);
    // A long stall counts as a third of a second: 20 steps, not 120.
    EXPECT_EQ(countFixed(1, 2.0f), 20);
    engine.time().setTimeScale(0.000001f);
    // 600 frames add up to 10 seconds, but scaled to 0.00001 seconds, far less than one step.
    EXPECT_EQ(countFixed(600, 1.0f / 60), 0);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 1.0f / 60 * 0.000001f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60);
}

TEST_F(FrameOrder, DelayedCallsRunBeforeRoutinesAfterUpdate) {
    auto& b = make("o").addComponent<Ordered>();
    b.label = "b";
    step();
    b.invoke("Ping", 0.05f);
    b.startRoutine(b.tick());
    events().clear();
    step(3);
    EXPECT_THAT(events(), ::testing::Contains("b.Ping"));
    auto ping = std::find(events().begin(), events().end(), "b.Ping");
    // The neighbours in the list are checked, so nothing else may come between update, call and
    // routine.
    EXPECT_EQ(*(ping - 1), "b.update");
    EXPECT_EQ(*(ping + 1), "b.routine");
}
