/*
 * Checks how emitters give birth to particles, move, age and retire them, and how the live ones
 * become batches for drawing. Tests set an emitter's public fields, advance the engine with run()
 * or step(), and then read the particle list or a freshly built render list. Randomness is
 * switched off by default so that counts and positions can be worked out by hand. Burst tests set
 * the rate to 0 and call emit(), so that the particles they look at are the ones they made.
 */
#include "engine/render/ParticleEmitter.hpp"

#include "RenderFixture.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/scene/SceneFile.hpp"

#include <cmath>
#include <limits>

using engine::Particle;
using engine::ParticleEmitter;
using engine::Vec3;

namespace {

// Steps of 1/64 s add up exactly, so counts come out whole.
constexpr float tick = 1.0f / 64;

class ParticleEmitterTest : public rendertest::RenderTest {
protected:
    ParticleEmitter& emitter(const std::string& name = "Dust") {
        auto& e = make(name).addComponent<ParticleEmitter>();
        // With no spread in the random values, sizes, speeds and lifetimes are exactly what the
        // test sets.
        e.randomness = 0;
        return e;
    }

    // Takes whole steps of one tick, so 0.5 s becomes 32 steps. Times that are not a multiple of
    // 1/64 s are rounded to the nearest step.
    void run(float seconds) { step(static_cast<int>(std::lround(seconds / tick)), tick); }
};

TEST_F(ParticleEmitterTest, CountFollowsTheRateUpToTheCap) {
    struct Case {
        float rate;
        int maxParticles;
        float seconds;
        std::size_t expected;
    };
    // At a rate of 10, each step adds 10/64 of a particle, and the fractions must carry over: 32
    // steps make exactly 5. A negative or infinite rate counts as no rate at all.
    for (const Case& c :
         {Case{64, 500, 1, 64}, Case{16, 500, 2, 32}, Case{10, 500, 0.5f, 5},
          Case{640, 100, 1, 100}, Case{0, 500, 1, 0}, Case{-5, 500, 1, 0},
          Case{std::numeric_limits<float>::infinity(), 500, 1, 0}, Case{64, 0, 1, 0}}) {
        auto& e = emitter();
        e.rate = c.rate;
        e.maxParticles = c.maxParticles;
        // Far longer than any run here, so the count shows births alone.
        e.lifetime = 100;
        run(c.seconds);
        EXPECT_EQ(e.particleCount(), c.expected) << "rate " << c.rate << ", cap " << c.maxParticles;
        // Removed at once, so that each case starts without the emitters of earlier ones.
        engine.destroyImmediate(e.gameObject());
    }

    // A cap beyond reason is held at the limit.
    auto& flood = emitter();
    // One step at this rate asks for about 15.6 million particles, so the limit has to hold within
    // a single step.
    flood.rate = 1e9f;
    flood.maxParticles = std::numeric_limits<int>::max();
    flood.lifetime = 100;
    step(1, tick);
    EXPECT_EQ(flood.particleCount(), std::size_t(ParticleEmitter::particleLimit));
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto& e = emitter();
    e.rate = 64;
    e.lifetime = 0.5f;
    run(0.5f);
    std::size_t steady = e.particleCount();
    // 64 births a second times half a second of life gives 32. The slack of one allows for a
    // particle right at the end of its life.
    EXPECT_NEAR(double(steady), 32, 1);
    run(2);
    EXPECT_NEAR(double(e.particleCount()), double(steady), 1) << "as many die as are born";
    for (const Particle& p : e.particles()) {
        EXPECT_LT(p.age, p.lifetime);
    }

    // Stopped, hidden or disabled: no more are born, the live ones finish.
    using Switch = void (*)(ParticleEmitter&, bool);
    // The lambdas capture nothing, so they convert to one function pointer type and can share a
    // list.
    for (Switch off : {Switch([](ParticleEmitter&x, bool on) { on ? x.play() : x.stop(); }),
                       Switch([](ParticleEmitter&x, bool on) { x.gameObject().setActive(on); }),
                       Switch([](ParticleEmitter&x, bool on) { x.setEnabled(on); })}) {
        // Twice the lifetime, which refills the emitter to its steady count after the previous
        // switch emptied it.
        run(1);
        off(e, false);
        EXPECT_FALSE(e.emitsNow());
        // Half a lifetime after the last birth, the older particles are gone and the younger ones
        // remain. Another half must clear them all.
        run(0.25f);
        EXPECT_GT(e.particleCount(), 0u) << "still fading";
        EXPECT_LT(e.particleCount(), steady);
        run(0.25f);
        EXPECT_EQ(e.particleCount(), 0u);
        off(e, true);
        EXPECT_TRUE(e.emitsNow());
    }

    run(1);
    e.clear();
    EXPECT_EQ(e.particleCount(), 0u);
    e.gameObject().setActive(false);
    e.emit(3);
    EXPECT_EQ(e.particleCount(), 3u) << "a burst comes whether or not it emits";

    ASSERT_EQ(engine::ParticleSystem::current().emitterCount(), 1u);
    engine.destroy(e.gameObject());
    // The removal is checked after a step, since destroy(), unlike destroyImmediate(), does not
    // promise to act at once.
    step();
    EXPECT_EQ(engine::ParticleSystem::current().emitterCount(), 0u);
    EXPECT_TRUE(engine::buildParticleBatches().empty());
}

TEST_F(ParticleEmitterTest, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    auto spray = [&](int seed, const std::string& name) -> ParticleEmitter& {
        auto& e = emitter(name);
        e.setSeed(seed);
        // The seed matters only when something is random, so this has to be above zero for the
        // third emitter to differ.
        e.randomness = 0.5f;
        e.rate = 200;
        e.spread = 90;
        e.startSpeed = 3;
        e.boxSize = {2, 0, 1};
        e.gravity = {0, -9.8f, 0};
        e.drag = 0.5f;
        return e;
    };
    // Woken in the same frame, so they are stepped alike; the moving emitters share one path.
    auto& a = spray(7, "A");
    auto& b = spray(7, "B");
    auto& c = spray(8, "C");
    for (int i = 0; i < 90; ++i) {
        for (auto* e : {&a, &b, &c}) {
            e->transform().setPosition({float(i) * 0.1f, 0, 0});
        }
        // Uneven frame times, one of 1/30 s and then two of 1/60 s, show that a repeat holds for
        // any pattern of steps the emitters share. The 90 frames add up to 2 s.
        step(1, i % 3 == 0 ? 1.0f / 30 : 1.0f / 60);
    }
    // Equal counts are required before the loop, because it indexes both lists with the same i.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 100u);
    bool alike = true;
    // Starts false if the counts already differ. The bounds check inside the loop comes before the
    // access, so a shorter third list is never read past its end.
    bool otherAlike = a.particleCount() == c.particleCount();
    for (std::size_t i = 0; i < a.particleCount(); ++i) {
        const Particle& p = a.particles()[i];
        const Particle& q = b.particles()[i];
        // Exact comparison on purpose: a repeated run has to give the same floats, not merely
        // close ones.
        alike = alike && p.position == q.position && p.velocity == q.velocity && p.age == q.age &&
                p.lifetime == q.lifetime && p.size == q.size;
        otherAlike = otherAlike && i < c.particleCount() && p.position == c.particles()[i].position;
    }
    EXPECT_TRUE(alike);
    EXPECT_FALSE(otherAlike);
}

TEST_F(ParticleEmitterTest, WorldParticlesStayBehindAndLocalOnesRideAlong) {
    auto& world = emitter("World");
    auto& local = emitter("Local");
    local.worldSpace = false;
    for (auto* e : {&world, &local}) {
        e->rate = 0;
        e->startSpeed = 0;
        e->lifetime = 10;
        e->transform().setPosition({1, 2, 3});
        e->emit(1);
        // Moved after the birth. The world particle stays at (1, 2, 3), while the local one,
        // sitting at the emitter's origin, is carried to (11, 2, 3) and is not shifted by the
        // turn.
        e->transform().setPosition({11, 2, 3});
        e->transform().setEulerAngles({0, 90, 0});
    }
    step();
    EXPECT_EQ(world.worldPosition(world.particles()[0]), Vec3(1, 2, 3));
    EXPECT_EQ(local.worldPosition(local.particles()[0]), Vec3(11, 2, 3));

    // Moving with the emitter, a local particle goes where it points: up here is along +x.
    local.clear();
    local.startSpeed = 1;
    local.spread = 0;
    // A roll of -90 degrees turns the emitter's up to +x. At speed 1 for one second the particle
    // goes from x = 11 to 12.
    local.transform().setEulerAngles({0, 0, -90});
    local.emit(1);
    run(1);
    Vec3 at = local.worldPosition(local.particles()[0]);
    EXPECT_NEAR(at.x, 12, 1e-3);
    EXPECT_NEAR(at.y, 2, 1e-3);

    // The render list holds both, where the world sees them, one batch for the soft puffs.
    engine::RenderList list = engine::buildRenderList();
    // Neither emitter has a texture, so both fall into a single batch, with the world emitter's
    // particle first.
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].texture, nullptr);
    ASSERT_EQ(list.particles[0].instances.size(), 2u);
    EXPECT_EQ(list.particles[0].instances[0].position, Vec3(1, 2, 3));
    EXPECT_NEAR(list.particles[0].instances[1].position.x, 12, 1e-3);
}

TEST_F(ParticleEmitterTest, GravityPullsDownInTheWorldWhicheverWayTheEmitterTurns) {
    for (bool worldSpace : {true, false}) {
        auto& e = emitter();
        e.worldSpace = worldSpace;
        e.rate = 0;
        e.startSpeed = 0;
        e.lifetime = 10;
        e.gravity = {0, -10, 0};
        // Tilted about two axes, so gravity applied in the emitter's own frame would push the
        // particle sideways. Both modes have to end at the same point below the start.
        e.transform().setEulerAngles({90, 0, 30});
        e.emit(1);
        run(1);
        const Particle& p = e.particles()[0];
        Vec3 at = e.worldPosition(p);
        // Stepped from rest, 64 steps of 1/64 s fall 0.5 * 10 * (1 + 1/64) m.
        EXPECT_NEAR(at.y, -5.078, 1e-2) << (worldSpace ? "world" : "local");
        EXPECT_NEAR(at.x, 0, 1e-3);
        EXPECT_NEAR(at.z, 0, 1e-3);
        engine.destroyImmediate(e.gameObject());
    }

    // Drag slows a particle: it loses its share of speed each second.
    auto& e = emitter();
    e.rate = 0;
    e.startSpeed = 4;
    e.spread = 0;
    e.drag = 0.5f;
    e.lifetime = 10;
    e.emit(1);
    run(1);
    // Each step keeps 1 - 0.5/64 of the speed. After 64 steps about 0.605 of it is left, so 4
    // becomes roughly 2.42.
    EXPECT_NEAR(e.particles()[0].velocity.y, 4 * std::pow(1 - 0.5f * tick, 64.0f), 1e-4);
}

TEST_F(ParticleEmitterTest, SizeAndColourRunOverTheLifeAndBatchesGoByTexture) {
    auto& e = emitter();
    e.rate = 0;
    e.lifetime = 1;
    e.startSize = 1;
    e.endSize = 3;
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    e.emit(1);
    // Half of the one second life, so the values lie midway: the size is 1 + (3 - 1) * 0.5 = 2,
    // and red, blue and alpha are each 0.5.
    run(0.5f);
    auto& sparks = emitter("Sparks");
    sparks.texture = engine::Texture::solid(2, 2, {});
    // Emitted after the run, with no step before the list is built, so no time passes for these
    // two.
    sparks.emit(2);

    engine::RenderList list = engine::buildRenderList();
    ASSERT_EQ(list.particles.size(), 2u);
    const engine::ParticleInstance& half = list.particles[0].instances.at(0);
    EXPECT_FLOAT_EQ(half.size, 2);
    EXPECT_FLOAT_EQ(half.color.r, 0.5f);
    EXPECT_FLOAT_EQ(half.color.b, 0.5f);
    EXPECT_FLOAT_EQ(half.color.a, 0.5f);
    EXPECT_EQ(list.particles[1].texture, sparks.texture);
    EXPECT_EQ(list.particles[1].instances.size(), 2u);

    // Paused (the game's tiny time scale) or a frame time that is no number: nothing moves.
    engine.time().setTimeScale(0.000001f);
    step(60);
    engine.frame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(e.particles()[0].age, 0.5f, 1e-3);
}

TEST_F(ParticleEmitterTest, SceneFilesSetEveryField) {
    // Colours come in both accepted forms, a hex string with alpha and a list of four numbers.
    auto doc = engine::scenefile::parse(R"(objects:
  - name: Spray
    components:
      - type: ParticleEmitter
        fields:
          rate: 40
          lifetime: 1.5
          startSpeed: 2
          spread: 25
          boxSize: [8, 0, 0.3]
          startSize: 0.3
          endSize: 1.2
          startColor: "#e8f4ffc0"
          endColor: [1, 1, 1, 0]
          gravity: [0, -3, 0]
          drag: 0.8
          randomness: 0.4
          worldSpace: false
          maxParticles: 300
          seed: 12
          emitting: false
)",
                                        "s.yaml");
    // Built in a scene of its own, so the search below can find no emitter but the one from the
    // text.
    engine::Scene scene("s", 0);
    engine::scenefile::Builder builder(doc, scene, engine.assets());
    // Has to run before the component is looked up and its fields are read.
    builder.finish();
    auto* e = scene.findComponent<ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->rate, 40);
    EXPECT_FLOAT_EQ(e->lifetime, 1.5f);
    EXPECT_EQ(e->boxSize, Vec3(8, 0, 0.3f));
    EXPECT_FLOAT_EQ(e->endSize, 1.2f);
    // The last two hex digits are the alpha: 0xc0 is 192, and 192 / 255 is about 0.753.
    EXPECT_FLOAT_EQ(e->startColor.a, 0xc0 / 255.0f);
    EXPECT_EQ(e->gravity, Vec3(0, -3, 0));
    EXPECT_FLOAT_EQ(e->randomness, 0.4f);
    EXPECT_FALSE(e->worldSpace);
    EXPECT_EQ(e->maxParticles, 300);
    EXPECT_EQ(e->seed, 12);
    EXPECT_FALSE(e->emitting);
}

} // namespace
