/*
 * Runs a tractor with two particle emitters attached and checks when they give off particles:
 * wheel dust depends on the ground, on movement and on the level, contact particles on how hard a
 * wall is struck. Both parameterised suites set the level kind first, then build their tractor
 * through effectsTractor, hold the Up key where the case drives, and advance the engine before
 * counting particles. The expected outcome is part of each case, so a missing effect fails as
 * surely as an unwanted one.
 */
#include "packages/vehicle/VehicleParticles.hpp"

#include "VehicleFixture.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "packages/vehicle/GroundSurface.hpp"

#include <algorithm>
#include <optional>

namespace vehicletest {
namespace {

using engine::Key;
using engine::ParticleEmitter;
using vehicle::Surface;
using vehicle::VehicleParticles;

class VehicleParticlesTest : public VehicleTest {
protected:
    // A running tractor with its dust and contact emitters, on ground of that surface (none:
    // plain grass).
    VehicleParticles& effectsTractor(std::optional<Surface> surface, float maxSpeed = 30) {
        if (surface) {
            GameObject& g = make("Surface");
            g.transform().setLocalScale({400, 0.02f, 400});
            g.addComponent<vehicle::GroundSurface>().surface = *surface;
        }
        // Filled in by the callback below, so runningTractor has to run that callback before it
        // returns; the reference handed back depends on it.
        VehicleParticles* effects = nullptr;
        runningTractor([&](Vehicle& v) {
            v.maxSpeed = maxSpeed;
            GameObject& o = v.gameObject();
            auto& dust = make("WheelDust", &o).addComponent<ParticleEmitter>();
            dust.rate = 60;
            // Starts switched off, so that dust seen in a test means emission was turned on while
            // the tractor ran.
            dust.emitting = false;
            auto& burst = make("ContactDust", &o).addComponent<ParticleEmitter>();
            // With a rate of 0 there is no steady stream; particles counted here come from a
            // knock.
            burst.rate = 0;
            effects = &o.addComponent<VehicleParticles>();
            effects->wheelDust = &dust;
            effects->contactParticles = &burst;
        });
        return *effects;
    }

    // Adds up the live particles of the wheel emitters. An empty list, as in a horse level, gives
    // 0.
    std::size_t dustCount(const VehicleParticles& e) {
        std::size_t n = 0;
        for (const auto& d : e.dust()) {
            n += d->particleCount();
        }
        return n;
    }
};

struct DustCase {
    const char* name;
    std::optional<Surface> surface;
    bool drives;
    bool horse;
    bool dust;
    friend void PrintTo(const DustCase& c, std::ostream* os) { *os << c.name; }
};

class WheelDust : public VehicleParticlesTest, public testing::WithParamInterface<DustCase> {};

TEST_P(WheelDust, RisesBehindTheRearWheelsOnlyWhileMovingOnSoilOrGravel) {
    const DustCase& c = GetParam();
    horseLevel = c.horse;
    VehicleParticles& effects = effectsTractor(c.surface);
    Vehicle& v = *packages::vehicle::current();
    // Without the key the engine still runs but the tractor stands, which is the "standing on
    // soil" case.
    if (c.drives) {
        engine.input().pressKey(Key::Up);
    }
    seconds(2);
    EXPECT_EQ(dustCount(effects) > 0, c.dust) << "at " << v.speed() << " km/h";
    // A horse level has no wheel emitters at all, so the checks on the pair below cannot apply.
    if (c.horse) {
        EXPECT_TRUE(effects.dust().empty());
        return;
    }
    // One emitter for each of the two rear wheels, each where its tyre meets the ground.
    ASSERT_EQ(effects.dust().size(), 2u);
    for (const auto& d : effects.dust()) {
        // Measured in the tractor's own space, so the numbers hold however far it has driven. The
        // absolute value lets one check serve the left and the right wheel.
        Vec3 at = v.transform().inverseTransformPoint(d->transform().position());
        EXPECT_NEAR(std::abs(at.x), 0.9f, 0.01f);
        EXPECT_NEAR(at.z, -1.3f, 0.01f);
        EXPECT_NEAR(d->transform().position().y, 0, 0.1f) << "on the ground";
    }
    EXPECT_NE(effects.dust()[0]->seed, effects.dust()[1]->seed) << "each wheel's dust its own";
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, WheelDust,
    testing::Values(DustCase{"soil", Surface::Soil, true, false, true},
                    DustCase{"gravel", Surface::Gravel, true, false, true},
                    DustCase{"asphalt", Surface::Asphalt, true, false, false},
                    DustCase{"grass", std::nullopt, true, false, false},
                    DustCase{"standing on soil", Surface::Soil, false, false, false},
                    DustCase{"horse level on soil", Surface::Soil, true, true, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not contain spaces, so "standing on soil" becomes "standing_on_soil".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The speed is the tractor's top speed, which limits how hard it can strike the wall; `burst` is
// the expected result.
struct KnockCase {
    float kmh;
    bool horse;
    bool burst;
    friend void PrintTo(const KnockCase& c, std::ostream* os) {
        *os << c.kmh << " km/h" << (c.horse ? " in a horse level" : "");
    }
};

class ContactParticles : public VehicleParticlesTest,
                         public testing::WithParamInterface<KnockCase> {};

TEST_P(ContactParticles, FlyOnlyFromAKnockAboveTheThreshold) {
    const KnockCase& c = GetParam();
    horseLevel = c.horse;
    VehicleParticles& effects = effectsTractor(Surface::Asphalt, c.kmh);
    GameObject& wall = make("Wall");
    wall.transform().setPosition({0, 1, 8});
    // The wall is 1 deep and centred on z = 8, so its near face lies at 8 - 0.5 = 7.5, the place
    // the burst is checked against.
    wall.addComponent<engine::BoxCollider>().size = {20, 2, 1};
    const ParticleEmitter& burst = *effects.contactParticles;

    engine.input().pressKey(Key::Up);
    std::size_t most = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        step(1, frame);
        // Particles die again, so the highest count over the run is kept instead of the count at
        // the end.
        most = std::max(most, burst.particleCount());
    }
    // Guards the cases without a burst: no particles would prove nothing if the tractor had never
    // got to the wall.
    EXPECT_GT(packages::vehicle::current()->transform().position().z, 5.5f) << "reached the wall";
    EXPECT_EQ(most > 0, c.burst) << most << " particles at " << c.kmh << " km/h";
    if (c.burst) {
        // Thrown from the wall's face, where the tractor struck it.
        EXPECT_NEAR(burst.transform().position().z, 7.5f, 0.2f);
        EXPECT_LE(most, std::size_t(burst.maxParticles));
    }
}

// The last two cases share a speed, so only the horse level can account for the different result.
INSTANTIATE_TEST_SUITE_P(Knocks, ContactParticles,
                         testing::Values(KnockCase{4, false, false}, KnockCase{30, false, true},
                                         KnockCase{30, true, false}));

} // namespace
} // namespace vehicletest
