#include "packages/vehicle/GroundSurface.hpp"

#include "VehicleFixture.hpp"

#include <limits>

namespace vehicletest {
namespace {

using vehicle::Surface;
using vehicle::surfaceAt;

class GroundSurfaceTest : public VehicleTest {
protected:
    GameObject& surface(const std::string& name, Surface kind, Vec3 at, Vec3 size) {
        GameObject& o = make(name);
        o.transform().setPosition(at);
        o.transform().setLocalScale(size);
        o.addComponent<vehicle::GroundSurface>().surface = kind;
        return o;
    }
};

TEST_F(GroundSurfaceTest, TheHighestShownSurfaceOverAPointCountsAndGrassElsewhere) {
    EXPECT_EQ(surfaceAt({0, 0, 0}), Surface::Grass) << "no surfaces at all";
    surface("Yard", Surface::Gravel, {0, 0.01f, 0}, {70, 0.02f, 50});
    GameObject& road = surface("Road", Surface::Asphalt, {0, 0.02f, 30}, {8, 0.02f, 40});
    // A field turned a quarter round: 60 m along x, 10 m along z.
    GameObject& field = surface("Field", Surface::Soil, {100, 0.03f, 0}, {10, 0.02f, 60});
    field.transform().setEulerAngles({0, 90, 0});

    struct Case {
        Vec3 point;
        Surface expected;
    };
    for (const Case& c : {Case{{0, 0, 0}, Surface::Gravel}, Case{{0, 0, 24}, Surface::Asphalt},
                          Case{{30, 0, 24}, Surface::Gravel}, Case{{0, 0, 45}, Surface::Asphalt},
                          Case{{129, 0, 4}, Surface::Soil}, Case{{100, 0, 20}, Surface::Grass},
                          Case{{-50, 0, 0}, Surface::Grass}}) {
        EXPECT_EQ(surfaceAt(c.point), c.expected)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
    // What lies on the ground there clears the top of the piece that counts, not the yard below.
    EXPECT_FLOAT_EQ(vehicle::groundAt({0, 0, 24}).top, 0.03f);
    EXPECT_FLOAT_EQ(vehicle::groundAt({30, 0, 24}).top, 0.02f);
    EXPECT_EQ(vehicle::groundAt({-50, 0, 0}).top, std::numeric_limits<float>::lowest());

    EXPECT_TRUE(vehicle::isDusty(Surface::Soil));
    EXPECT_TRUE(vehicle::isDusty(Surface::Gravel));
    EXPECT_FALSE(vehicle::isDusty(Surface::Asphalt));
    EXPECT_FALSE(vehicle::isDusty(Surface::Grass));

    // A hidden surface is no ground; shown again, it is.
    road.setActive(false);
    EXPECT_EQ(surfaceAt({0, 0, 24}), Surface::Gravel);
    road.setActive(true);
    EXPECT_EQ(surfaceAt({0, 0, 24}), Surface::Asphalt);
}

// The look-up keeps the bounds of flat pieces: they follow a piece moved, turned or scaled after
// a look-up, on its own or with its parent; a tilted piece counts over its whole slope.
TEST_F(GroundSurfaceTest, PiecesChangedAtRunTimeCountWhereTheyAreNow) {
    GameObject& road = surface("Road", Surface::Asphalt, {0, 0, 0}, {4, 0.02f, 4});
    EXPECT_EQ(surfaceAt({0, 0, 0}), Surface::Asphalt);
    road.transform().setPosition({20, 0, 0});
    EXPECT_EQ(surfaceAt({0, 0, 0}), Surface::Grass) << "moved away";
    EXPECT_EQ(surfaceAt({21.9f, 0, 1.9f}), Surface::Asphalt) << "moved there";
    road.transform().setEulerAngles({0, 45, 0});
    EXPECT_EQ(surfaceAt({22.7f, 0, 0}), Surface::Asphalt) << "turned, a corner reaches out";
    road.transform().setLocalScale({8, 0.02f, 8});
    EXPECT_EQ(surfaceAt({25.5f, 0, 0}), Surface::Asphalt) << "grown";

    GameObject& yard = make("Yard");
    GameObject& patch = make("Patch", &yard);
    patch.transform().setLocalScale({2, 0.02f, 2});
    patch.addComponent<vehicle::GroundSurface>().surface = Surface::Soil;
    EXPECT_EQ(surfaceAt({-30, 0, 0}), Surface::Grass);
    yard.transform().setPosition({-30, 0, 0});
    EXPECT_EQ(surfaceAt({-30, 0, 0}), Surface::Soil) << "moved with its parent";

    GameObject& ramp = surface("Ramp", Surface::Gravel, {0, 0, -50}, {2, 0.02f, 2});
    EXPECT_EQ(surfaceAt({0, 0, -50}), Surface::Gravel);
    ramp.transform().setEulerAngles({45, 0, 0});
    // Along the ramp's own up from its middle, far beside its footprint seen from above.
    Vec3 up = ramp.transform().transformPoint({0, 300, 0});
    ASSERT_GT(std::abs(up.z + 50), 3);
    EXPECT_EQ(surfaceAt(up), Surface::Gravel) << "tilted";
}

} // namespace
} // namespace vehicletest
