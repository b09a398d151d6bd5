/*
 * Checks the skid marks, sounds and tyre grip that a vehicle's effects component adds to driving.
 * The helpers fit a tractor with effects, lay a surface under its way, drive it or push it into a
 * wall, and then read the marks, the grip or the audio system's log of started sounds. That log
 * keeps growing until it is cleared, so a test that must count one event clears it first. On a
 * horse level all of these effects must be absent.
 */
#include "packages/vehicle/VehicleEffects.hpp"

#include "VehicleFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Assets.hpp"
#include "packages/vehicle/GroundSurface.hpp"

#include <cmath>
#include <optional>
#include <string_view>

namespace vehicletest {
namespace {

using engine::Key;
using vehicle::Surface;
using vehicle::VehicleEffects;

class Effects : public VehicleTest {
protected:
    // The tractor's effects as the game's prefab has them.
    static void withEffects(Vehicle& t) {
        // Runs as part of the tractor's set-up, before it wakes, so the component finds its clips
        // and material when it starts.
        auto& e = t.gameObject().addComponent<VehicleEffects>();
        engine::Assets& assets = engine::Engine::current().assets();
        e.gearClip = assets.get<engine::AudioClip>("gearShift");
        e.crashClip = assets.get<engine::AudioClip>("crash");
        e.gravelClip = assets.get<engine::AudioClip>("gravel");
        e.skidClip = assets.get<engine::AudioClip>("skid");
        e.skidMarkMaterial = assets.get<engine::Material>("skidMark");
    }

    // Only for tractors fitted by withEffects; without the component this would dereference null.
    static VehicleEffects& effectsOf(const Vehicle& v) { return *v.getComponent<VehicleEffects>(); }

    // The caller's setUp runs after the effects are added, so it can change their fields too. It
    // may be empty, and calling an empty function would throw.
    Vehicle& rig(const std::function<void(Vehicle&)>& setUp = {}) {
        return runningTractor([&](Vehicle& t) {
            withEffects(t);
            if (setUp) {
                setUp(t);
            }
        });
    }

    // A field-sized piece of ground of that surface along the tractor's way, its top 2 cm up,
    // as the farm's roads and fields are; none leaves the grass.
    GameObject* surface(std::optional<Surface> kind) {
        if (!kind) {
            return nullptr;
        }
        GameObject& o = make("Surface");
        // With a middle at 0.01 and a thickness of 0.02 the top lies at 0.02. The piece covers x
        // from -30 to 30 and z from -50 to 250, so the tractor starts on it and stays on it. No
        // collider is added: the wheels still roll on the ground box.
        o.transform().setPosition({0, 0.01f, 100});
        o.transform().setLocalScale({60, 0.02f, 300});
        o.addComponent<vehicle::GroundSurface>().surface = *kind;
        return &o;
    }

    void press(std::initializer_list<Key> keys, float s) {
        // All keys go down before time passes and come up after it, so they act together.
        for (Key k : keys) {
            engine.input().pressKey(k);
        }
        seconds(s);
        for (Key k : keys) {
            engine.input().releaseKey(k);
        }
    }

    // Up to speed, then a hard right turn on the handbrake.
    void handbrakeTurn(float s = 1.2f) {
        press({Key::Up}, 4);
        press({Key::D, Key::Space}, s);
    }

    static std::vector<engine::AudioStart> startsOf(std::string_view clip) {
        // Copies the matching entries in the order they started, so the result outlives a later
        // clearing of the log.
        std::vector<engine::AudioStart> found;
        for (const engine::AudioStart& s : engine::AudioSystem::current().starts()) {
            if (s.clip == clip) {
                found.push_back(s);
            }
        }
        return found;
    }

    // A tractor coasting at `mps` into a wall half a metre ahead, its engine off; the crash's
    // volume, or -1 when none sounds.
    float crashAt(float mps, float lane) {
        // Crashes are repeated within one test, so the ground is made only the first time. Lanes
        // set 20 m apart keep the 6 m walls clear of each other.
        if (!engine.find("Ground")) {
            ground();
        }
        GameObject& wall = make("Wall");
        wall.transform().setPosition({lane, 1, 2.6f});
        wall.addComponent<engine::BoxCollider>().size = {6, 2, 1};
        Vehicle& v = tractor("Tractor", {lane, 1, 0}, true, withEffects);
        seconds(1);
        // Cleared after the tractor has settled, so that sounds from its drop onto the wheels
        // don't count as the crash.
        engine::AudioSystem::current().clearStarts();
        v.rigidbody()->setVelocity({0, 0, mps});
        seconds(2);
        auto crashes = startsOf("crash");
        engine.destroyImmediate(v.gameObject());
        engine.destroyImmediate(wall);
        EXPECT_LE(crashes.size(), 1u) << "one crash, however long the tractor leans on the wall";
        // Silence is -1 and not 0, so callers can test for a value below 0.
        return crashes.empty() ? -1 : crashes.front().volumeScale;
    }

    // The speed left after a handbrake turn from 40 km/h on that ground: the sliding tyres
    // scrub off the more speed the better they grip.
    float speedAfterHandbrakeTurn(std::optional<Surface> kind) {
        GameObject* patch = surface(kind);
        Vehicle& v = rig();
        handbrakeTurn();
        // Read before the tractor is destroyed. Tractor and patch are then removed so that the
        // next call in the same test starts on free ground.
        float kmh = v.speed();
        engine.destroyImmediate(v.gameObject());
        if (patch) {
            engine.destroyImmediate(*patch);
        }
        return kmh;
    }
};

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct SlideCase {
    const char* name;
    bool handbrakeTurn;
};

class SkidMarksLaid : public Effects, public testing::WithParamInterface<SlideCase> {};

TEST_P(SkidMarksLaid, OnlyWhileTheWheelsSlide) {
    surface(Surface::Asphalt);
    Vehicle& v = rig();
    press({Key::Up}, 4);
    EXPECT_EQ(effectsOf(v).skidMarkCount(), 0u) << "not while speeding up in a straight line";
    if (GetParam().handbrakeTurn) {
        press({Key::D, Key::Space}, 1.2f);
        // At least five marks, so more than one for each of the four wheels would need.
        EXPECT_GT(effectsOf(v).skidMarkCount(), 4u);
        EXPECT_FALSE(startsOf("skid").empty());
    } else {
        // The straight case drives on for the same 1.2 s, so only the sliding differs between the
        // two.
        press({Key::Up}, 1.2f);
        EXPECT_EQ(effectsOf(v).skidMarkCount(), 0u);
        EXPECT_TRUE(startsOf("skid").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Driving, SkidMarksLaid,
                         testing::Values(SlideCase{"StraightAtFullGas", false},
                                         SlideCase{"AHandbrakeTurnAtSpeed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The marks lie just above the drawn road, at most maxSkidMarks of them, the newest laid
// where the oldest were taken up, and they are gone after their lifetime.
TEST_F(Effects, SkidMarksAreCappedRecycledOldestFirstAndFadeAway) {
    surface(Surface::Asphalt);
    // The cap and the lifetime are set before the tractor wakes; the component is already there
    // because rig() adds it first.
    Vehicle& v = rig([](Vehicle& t) {
        auto& e = *t.getComponent<VehicleEffects>();
        e.maxSkidMarks = 6;
        e.skidMarkSeconds = 4;
    });
    handbrakeTurn(1.5f);
    VehicleEffects& e = effectsOf(v);
    EXPECT_EQ(e.skidMarkCount(), 6u);
    GameObject* marks = engine.find("SkidMarks");
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->childCount(), 6u);
    for (GameObject* mark : marks->children()) {
        Vec3 at = mark->transform().position();
        // The road's top is at 0.02, so the allowed 0.025 to 0.045 lies wholly above it.
        EXPECT_NEAR(at.y, 0.035f, 0.01f) << "on the road's top, not in it nor floating";
        // The tractor has moved on during the turn, so six marks this close show that the oldest
        // were the ones reused.
        EXPECT_LT(glm::distance(at, v.transform().position()), 5) << "the last laid";
    }
    // After 2 s even the oldest mark is within its 4 s; after 3 s more the newest is past it.
    seconds(2);
    EXPECT_EQ(e.skidMarkCount(), 6u);
    seconds(3);
    EXPECT_EQ(e.skidMarkCount(), 0u);
}

// A mark takes the next shade at each quarter of its lifetime, on the dot, and then is gone; one
// laid later keeps its own time.
TEST_F(Effects, EachMarkShadesAtEveryQuarterOfItsLifetime) {
    // Uses the marks without a vehicle, so the test sets the time itself and can stand exactly on
    // a boundary.
    vehicle::SkidMarks marks(
        {.material = engine::Engine::current().assets().get<engine::Material>("skidMark"),
         .lifetime = 4},
        2);
    // The first slide only begins a trail; the second, a metre on, lays the mark.
    marks.slide(0, {0, 0, 0}, 0);
    marks.slide(0, {0, 0, 1}, 0);
    auto shadeOf = [&](std::size_t index) -> std::string {
        GameObject* mark = engine.find("SkidMarks")->children()[index];
        // A faded mark is switched off but stays a child, so the indices keep their meaning.
        if (!mark->activeSelf()) {
            return "gone";
        }
        return mark->getComponent<engine::MeshRenderer>()->sharedMaterial()->name;
    };
    const std::string first = shadeOf(0);
    ASSERT_TRUE(first.ends_with("Shade0"));
    // Dropping the final digit leaves the common part of the shade names, to which a case adds its
    // own digit.
    const std::string base = first.substr(0, first.size() - 1);
    struct Case {
        double time;
        std::string first;
        std::string second;
    };
    // With a lifetime of 4 the shade changes once a second. The second mark is laid at 1.5, so it
    // changes at 2.5 and 3.5 and is gone at 5.5: at 3.9999 its age is 2.4999, shade 2. An empty
    // string means it isn't laid yet and is not looked up.
    for (const Case& c :
         {Case{0.999, "0", ""}, Case{1, "1", ""}, Case{1.5, "1", "0"}, Case{2.4999, "2", "0"},
          Case{2.5, "2", "1"}, Case{3, "3", "1"}, Case{3.9999, "3", "2"}, Case{4, "gone", "2"},
          Case{5.5, "gone", "gone"}}) {
        if (c.time == 1.5) {
            marks.slide(1, {5, 0, 0}, 1.5);
            marks.slide(1, {5, 0, 1}, 1.5);
        }
        marks.fade(c.time);
        EXPECT_EQ(shadeOf(0), c.first == "gone" ? c.first : base + c.first) << c.time;
        if (!c.second.empty()) {
            EXPECT_EQ(shadeOf(1), c.second == "gone" ? c.second : base + c.second) << c.time;
        }
    }
    EXPECT_EQ(marks.count(), 0u);
}

TEST_F(Effects, TheCrashSoundsAboveItsThresholdLouderForABiggerImpact) {
    EXPECT_LT(crashAt(1, 0), 0) << "a nudge is silent";
    // The speeds are in metres a second: 1, 4 and 10 are 3.6, 14.4 and 36 km/h.
    float hard = crashAt(4, 20);
    float harder = crashAt(10, 40);
    EXPECT_GT(hard, 0);
    EXPECT_GT(harder, hard + 0.2f);
}

TEST_F(Effects, AGearSoundsAtEachChangeOfGear) {
    Vehicle& v = rig([](Vehicle& t) { t.maxSpeed = 40; });
    EXPECT_TRUE(startsOf("gearShift").empty());
    press({Key::Up}, 8);
    ASSERT_EQ(v.gear(), 3);
    // From gear 0 to gear 3 there are three changes. Exactly three sounds also rule out shifting
    // back and forth on the way.
    EXPECT_EQ(startsOf("gearShift").size(), 3u);
}

struct GroundCase {
    const char* name;
    // No value means no piece is laid, which leaves the grass.
    std::optional<Surface> surface;
    bool gravel;
    float grip;
};

class OnTheGround : public Effects, public testing::WithParamInterface<GroundCase> {};

TEST_P(OnTheGround, TheTyresSoundAndGripByTheSurface) {
    const GroundCase& c = GetParam();
    surface(c.surface);
    // The ground is laid before the tractor wakes on it.
    Vehicle& v = rig();
    press({Key::Up}, 3);
    VehicleEffects& e = effectsOf(v);
    for (int wheel = 0; wheel < 4; ++wheel) {
        EXPECT_FLOAT_EQ(e.grip(wheel), c.grip) << wheel;
    }
    engine::AudioSource* gravel = e.gravelSound();
    // The source must exist on surfaces without the gravel sound too, where it is only silent.
    ASSERT_NE(gravel, nullptr);
    EXPECT_EQ(gravel->isPlaying(), c.gravel);
    if (c.gravel) {
        EXPECT_GT(gravel->volume(), 0.2f);
        // The handbrake alone brings the tractor to a stand, which must end the sound although it
        // is still on gravel.
        press({Key::Space}, 4);
        EXPECT_FALSE(gravel->isPlaying()) << "silent at a stand";
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, OnTheGround,
                         testing::Values(GroundCase{"Gravel", Surface::Gravel, true, 1},
                                         GroundCase{"Asphalt", Surface::Asphalt, false, 1},
                                         GroundCase{"Soil", Surface::Soil, false, 0.8f},
                                         GroundCase{"Grass", std::nullopt, false, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, SoilGripsLessThanTheRoad) {
    float road = speedAfterHandbrakeTurn(Surface::Asphalt);
    float soil = speedAfterHandbrakeTurn(Surface::Soil);
    EXPECT_LT(road, 30) << "the turn slid";
    // Less grip scrubs off less speed, so the tractor comes out of the turn on soil faster than on
    // asphalt.
    EXPECT_GT(soil, road + 1);
}

TEST_F(Effects, HorseLevelsHaveNoMarksSoundsOrGripBySurface) {
    // Set before a tractor is made, so each one wakes on a horse level.
    horseLevel = true;
    EXPECT_LT(crashAt(10, 40), 0);
    // Equal speeds on soil and asphalt show that the surface no longer changes the grip.
    EXPECT_FLOAT_EQ(speedAfterHandbrakeTurn(Surface::Soil),
                    speedAfterHandbrakeTurn(Surface::Asphalt));

    Vehicle& v = rig();
    handbrakeTurn();
    EXPECT_EQ(effectsOf(v).skidMarkCount(), 0u);
    // The holders of marks and sounds must not have been created at all, which is stricter than
    // their being empty.
    EXPECT_EQ(engine.find("SkidMarks"), nullptr);
    EXPECT_EQ(v.gameObject().findChild("VehicleSounds"), nullptr);
    // The log was last cleared in crashAt, so it covers the push into the wall and all three
    // handbrake turns.
    for (const char* clip : {"gearShift", "crash", "gravel", "skid"}) {
        EXPECT_TRUE(startsOf(clip).empty()) << clip;
    }
}

} // namespace
} // namespace vehicletest
