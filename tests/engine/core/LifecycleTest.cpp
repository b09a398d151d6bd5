/*
 * Pins down which callbacks a behaviour gets, in which order and in which frame, as its object is
 * shown, hidden, disabled or destroyed. Probes write each callback into a shared log, step runs
 * frames, and take hands over the entries gathered since the last take. A take whose result is
 * unused therefore clears away the setup before the part under test.
 */
#include "support/EngineFixture.hpp"

using ::testing::ElementsAre;
using testsupport::EngineTest;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstFrame) {
    auto& o = make("a");
    probe(o, "a");
    EXPECT_THAT(take(), ElementsAre("a.awake", "a.onEnable"));
    step();
    EXPECT_THAT(take(), ElementsAre("a.start", "a.fixedUpdate", "a.update", "a.lateUpdate",
                                    "a.renderFrame"));
}

TEST_F(Lifecycle, HiddenObjectWakesAtFirstActivationAndStartsOnce) {
    auto& o = make("late", nullptr, false);
    probe(o, "late");
    step(3);
    EXPECT_TRUE(take().empty());

    o.setActive(true);
    EXPECT_THAT(take(), ElementsAre("late.awake", "late.onEnable"));
    step();
    // Start waits for the next frame, even though awake and onEnable have already run inside
    // setActive.
    EXPECT_EQ(take().front(), "late.start");

    // Re-enable: disable and enable again, but no second awake or start.
    o.setActive(false);
    o.setActive(true);
    step();
    EXPECT_THAT(take(), ElementsAre("late.onDisable", "late.onEnable", "late.fixedUpdate",
                                    "late.update", "late.lateUpdate", "late.renderFrame"));
}

TEST_F(Lifecycle, ShowingAParentWakesChildrenThatAreShownThemselves) {
    auto& parent = make("parent", nullptr, false);
    auto& shown = make("shown", &parent);
    // Its own flag is off, so the shown parent isn't enough: being active in the hierarchy needs
    // both.
    auto& hidden = make("hidden", &parent, false);
    probe(shown, "shown");
    probe(hidden, "hidden");
    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("shown.awake", "shown.onEnable"));
    EXPECT_TRUE(shown.activeInHierarchy());
    EXPECT_FALSE(hidden.activeInHierarchy());
    EXPECT_TRUE(hidden.activeSelf() == false);
}

TEST_F(Lifecycle, ObjectDestroyedDuringItsOwnAwakeTakesNoFurtherPart) {
    auto& o = make("dup", nullptr, false);
    auto& p = probe(o, "dup");
    p.destroyInAwake = true;
    engine::Ref<engine::GameObject> handle(o);
    o.setActive(true);
    step();
    // The object was never enabled, so neither onEnable nor onDisable shows up, only awake and the
    // final onDestroy.
    EXPECT_THAT(take(), ElementsAre("dup.awake", "dup.onDestroy"));
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DisabledBehaviourSkipsFramesButStartWaitsForItsEnable) {
    auto& o = make("a");
    auto& p = probe(o, "a");
    p.setEnabled(false);
    // Drops the awake, onEnable and onDisable of the setup; no frame has run, so start is still
    // owed.
    take();
    step(2);
    EXPECT_TRUE(take().empty());
    p.setEnabled(true);
    step();
    EXPECT_THAT(take(), ElementsAre("a.onEnable", "a.start", "a.fixedUpdate", "a.update",
                                    "a.lateUpdate", "a.renderFrame"));
}

// A behaviour shown by another's fixedUpdate still starts before this frame's update.
class Shower : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void fixedUpdate() override {
        // The Ref turns false once its target is destroyed, so this also covers a target that was
        // never set.
        if (target) {
            target->setActive(true);
        }
    }
};

TEST_F(Lifecycle, ActivatedDuringFixedStepsStartsBeforeUpdate) {
    auto& hidden = make("hidden", nullptr, false);
    probe(hidden, "h");
    auto& shower = make("shower");
    shower.addComponent<Shower>().target = hidden;
    step();
    // There is no h.fixedUpdate: the object was shown while the fixed step was already running,
    // and joins this frame from start onwards.
    EXPECT_THAT(take(), ElementsAre("h.awake", "h.onEnable", "h.start", "h.update", "h.lateUpdate",
                                    "h.renderFrame"));
}

TEST_F(Lifecycle, EndOfFrameDestroyKeepsTheObjectAliveUntilTheFrameEnds) {
    auto& o = make("a");
    probe(o, "a");
    engine::Ref<engine::GameObject> handle(o);
    step();
    take();
    engine.destroy(o);
    // destroy only marks the object here; it still gets all callbacks of the next frame before it
    // goes.
    EXPECT_TRUE(handle);
    step();
    EXPECT_FALSE(handle);
    EXPECT_THAT(take(), ElementsAre("a.fixedUpdate", "a.update", "a.lateUpdate", "a.renderFrame",
                                    "a.onDisable", "a.onDestroy"));
}

TEST_F(Lifecycle, DestroyImmediateIsDeadAtOnceForHandlesAndCallbacks) {
    auto& parent = make("parent");
    auto& child = make("child", &parent);
    probe(child, "c");
    engine::Ref<engine::GameObject> childHandle(child);
    engine::Ref<testsupport::Probe> probeHandle(child.getComponent<testsupport::Probe>());
    take();
    // Destroying the parent takes the child along, and both callbacks run inside this call; the
    // step below must add no entries.
    engine.destroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_THROW(probeHandle->Ping(), engine::MissingReferenceError);
    step();
    EXPECT_THAT(take(), ElementsAre("c.onDisable", "c.onDestroy"));
}

// Fails in its update, in a method called later by name and in a routine: with a standard
// exception, or with a bare value as careless code may throw.
class Thrower : public engine::Behaviour {
public:
    bool bare = false;

    // Makes Fail reachable by its name, which the invoke call in the test relies on.
    static void reflect(engine::TypeBuilder<Thrower>& t) { t.method("Fail", &Thrower::Fail); }
    void Fail() { fail(); }
    engine::Routine failNextFrame() {
        // Waiting first moves the failure out of startRoutine and into the frame that resumes the
        // routine.
        co_await engine::nextFrame();
        fail();
    }

protected:
    void update() override { fail(); }

private:
    void fail() const {
        if (bare) {
            // An int isn't a std::exception, so a handler for that type alone would let it
            // through.
            throw 42;
        }
        throw std::runtime_error("boom");
    }
};

TEST_F(Lifecycle, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    engine::registerType<Thrower, engine::Behaviour>("Thrower");
    for (bool bare : {false, true}) {
        auto& bad = make("bad");
        auto& thrower = bad.addComponent<Thrower>();
        thrower.bare = bare;
        // With no delay, the call by name fails in the same single step as update and the routine,
        // so one frame yields all three messages.
        thrower.invoke("Fail", 0);
        thrower.startRoutine(thrower.failNextFrame());
        auto& good = make("good");
        probe(good, "good");
        engine::LogCapture log;
        take();
        step();
        std::string why = bare ? "a thrown value that is no std::exception" : "boom";
        for (std::string what : {"update", "Fail", "routine"}) {
            EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                              "Thrower." + what + " on bad failed: " + why))
                << what << (bare ? " (bare value)" : "");
        }
        // lateUpdate comes after the update that threw, so finding it shows that the rest of the
        // frame still ran.
        EXPECT_THAT(take(), ::testing::Contains("good.lateUpdate"));
        engine.destroyImmediate(bad);
        engine.destroyImmediate(good);
    }
}
