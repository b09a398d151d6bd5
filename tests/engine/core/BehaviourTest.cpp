#include "support/EngineFixture.hpp"

#include <algorithm>

using engine::FrameHook;
using engine::frameHookBit;
using testsupport::EngineTest;

namespace {

// Classes that override the frame hooks in every way a game class may.
class Quiet : public engine::Behaviour {};

class Updating : public engine::Behaviour {
protected:
    void update() override {}
};

class UpdatingAndLate : public Updating {
public:
    void lateUpdate() override {}
};

class FromAbove : public UpdatingAndLate {
protected:
    void awake() override {}
};

class Hidden : public engine::Behaviour {
private:
    void fixedUpdate() override {}
};

class Overloaded : public engine::Behaviour {
public:
    using engine::Behaviour::update;
    void update(int) {}
};

class Closed final : public engine::Behaviour {};

class Renders : public engine::Behaviour {
protected:
    void onRenderFrame() override {}
};

constexpr std::uint8_t bits(std::initializer_list<FrameHook> hooks) {
    std::uint8_t m = 0;
    for (FrameHook h : hooks) {
        m |= frameHookBit(h);
    }
    return m;
}

static_assert(engine::frameHooksOf<Quiet>() == 0);
static_assert(engine::frameHooksOf<Updating>() == bits({FrameHook::Update}));
static_assert(engine::frameHooksOf<UpdatingAndLate>() ==
              bits({FrameHook::Update, FrameHook::LateUpdate}));
static_assert(engine::frameHooksOf<FromAbove>() ==
              bits({FrameHook::Update, FrameHook::LateUpdate}));
static_assert(engine::frameHooksOf<Renders>() == bits({FrameHook::RenderFrame}));
// What the probe cannot see is called, as every hook was before.
static_assert(engine::frameHooksOf<Hidden>() & frameHookBit(FrameHook::FixedUpdate));
static_assert(engine::frameHooksOf<Overloaded>() & frameHookBit(FrameHook::Update));
static_assert(engine::frameHooksOf<Closed>() == engine::allFrameHooks);

// Counts its frame hooks; the subclass adds an update of its own over a late update only.
class LateCounter : public engine::Behaviour {
public:
    int late = 0;

protected:
    void lateUpdate() override { ++late; }
};

class BothCounter : public LateCounter {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

class FrameHooks : public EngineTest {
protected:
    FrameHooks() {
        engine::registerType<LateCounter, engine::Behaviour>("FrameHooksLateCounter");
        engine::registerType<BothCounter, LateCounter>("FrameHooksBothCounter");
    }
};

} // namespace

// Registered or not, a behaviour gets every hook its class has, from the frame after its start,
// and none once it is destroyed.
TEST_F(FrameHooks, EachBehaviourGetsTheHooksItsClassHas) {
    auto& a = make("a");
    auto& late = a.addComponent<LateCounter>();
    auto& both = a.addComponent<BothCounter>();
    probe(a, "p");
    step(3);
    EXPECT_EQ(late.late, 3);
    EXPECT_EQ(both.late, 3);
    EXPECT_EQ(both.updates, 3);
    EXPECT_EQ(
        std::count(testsupport::events().begin(), testsupport::events().end(), "p.renderFrame"), 3);

    engine.destroy(a);
    step();
    take();
    step(2);
    EXPECT_TRUE(take().empty());
}
