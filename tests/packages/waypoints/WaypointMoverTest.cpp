/*
 * Walks a figure along waypoints and compares its position, facing and animation with values
 * worked out by hand from distance and speed. The fixture lays three points in an L, two legs of
 * 10 units; figure builds a hidden walker on them, lets a test adjust its fields, then shows it.
 * Most tests call startMoving and advance time with seconds, whose frames are a binary fraction so
 * that sums stay exact. The last test examines WaypointPath by itself, without an engine.
 */
#include "packages/waypoints/WaypointMover.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Call.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/SceneFile.hpp"
#include "packages/waypoints/WaypointPath.hpp"
#include "packages/waypoints/WaypointTypes.hpp"
#include "support/EngineFixture.hpp"

#include <fmt/format.h>
#include <functional>
#include <limits>
#include <memory>

namespace waypointtest {
namespace {

using engine::GameObject;
using engine::Vec3;
using packages::waypoints::WaypointMover;
using packages::waypoints::WaypointPath;

// Frames of 1/64 s, so that times and distances add up exactly.
constexpr float frame = 1.0f / 64.0f;

class Mover : public testsupport::EngineTest {
protected:
    Mover() {
        engine::registerEngineModules(engine.assets());
        // Registered before any test body runs, because one test builds a mover from a scene file
        // and calls its methods by name.
        packages::registerWaypointTypes();
        for (Vec3 at : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) {
            // The name takes the count before the point is added, giving P0, P1 and P2; the scene
            // file test refers to P1 and P2.
            GameObject& p = make(fmt::format("P{}", points.size()));
            p.transform().setPosition(at);
            points.push_back(&p.transform());
        }
    }

    // Turns seconds into whole frames, rounding to the nearest: 1.25 s gives 80 frames.
    void seconds(float s) { step(static_cast<int>(s * 64 + 0.5f), frame); }

    // A figure with its animator on a child, as the pickers are built; hidden until `show`.
    WaypointMover& figure(float speed, const std::function<void(WaypointMover&)>& setUp = {}) {
        GameObject& o = make("Farmer", nullptr, false);
        // Away from the path, so a test can tell whether the figure has jumped to the first point.
        o.transform().setPosition({-5, 0, -5});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"walkingm", nullptr, 1, true}, {"pickCrop", nullptr, 1, true}};
        make("Model", &o).addComponent<engine::Animator>().controller = controller;
        auto& m = o.addComponent<WaypointMover>();
        m.points = points;
        m.speed = speed;
        // Runs after the defaults, so a test can override them, and before the figure is shown, so
        // fields read on waking, such as startOnAwake, are already set.
        if (setUp) {
            setUp(m);
        }
        o.setActive(true);
        return m;
    }

    Vec3 at(const WaypointMover& m) const { return m.transform().position(); }
    engine::Animator& animator(const WaypointMover& m) const {
        // The animator is on the child, not on the object that carries the mover.
        return *m.gameObject().findChild("Model")->getComponent<engine::Animator>();
    }

    std::vector<engine::Ref<engine::Transform>> points;
};

MATCHER_P(Near, expected, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // Allows an error of a thousandth of a unit in total distance, not for each axis.
    return glm::length(arg - expected) < 1e-3f;
}

class Arrival : public Mover, public testing::WithParamInterface<float> {};

TEST_P(Arrival, PointsAreReachedAtTheirDistanceOverTheSpeed) {
    float speed = GetParam();
    WaypointMover& m = figure(speed);
    m.startMoving();
    // Starting puts the figure on the first point at once, before a frame has passed.
    EXPECT_THAT(at(m), Near(Vec3(0, 0, 0)));
    // Half a leg of 10 units. At speed 2.5 this is 2 s or 128 frames, and the other speeds come
    // out as whole frames too.
    seconds(10 / speed / 2);
    EXPECT_THAT(at(m), Near(Vec3(5, 0, 0)));
    // A dot product of 1 between unit vectors means that the figure faces exactly along the leg.
    EXPECT_NEAR(glm::dot(m.transform().forward(), Vec3(1, 0, 0)), 1, 1e-5f);
    seconds(10 / speed / 2);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 0)));
    seconds(10 / speed / 2);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 5)));
    EXPECT_NEAR(glm::dot(m.transform().forward(), Vec3(0, 0, 1)), 1, 1e-5f);
    EXPECT_TRUE(m.moving());
    seconds(10 / speed / 2);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 10)));
    // A further second shows that the figure stays on the last point instead of running past it.
    seconds(1);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 10)));
    EXPECT_TRUE(m.finished());
    EXPECT_FALSE(m.moving());
}

INSTANTIATE_TEST_SUITE_P(Speeds, Arrival, testing::Values(1.0f, 2.0f, 2.5f, 4.0f));

TEST_F(Mover, ASpeedChangeKeepsThePlaceAndRescalesTheRest) {
    WaypointMover& m = figure(2);
    m.startMoving();
    seconds(2.5f);
    ASSERT_THAT(at(m), Near(Vec3(5, 0, 0)));
    // The new speed must apply from the present place: no jump now, and the remaining 5 units take
    // 5 / 4 = 1.25 s.
    m.setSpeed(4);
    EXPECT_THAT(at(m), Near(Vec3(5, 0, 0)));
    seconds(1.25f);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 0)));
    m.setSpeed(1);
    seconds(5);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 5)));

    // Paused time holds the walk.
    engine.time().setTimeScale(0.000001f);
    seconds(5);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 5)));
}

TEST_F(Mover, SpeedZeroHaltsAndPicksSpeedTwoWalksOn) {
    WaypointMover& m = figure(2);
    engine::Animator& a = animator(m);
    m.startMoving();
    seconds(1);
    EXPECT_EQ(a.currentState(), "walkingm");

    // Speed 0 changes the state at once and blends into it; the blend ends between the sixth and
    // the seventh frame, at about 0.1 s.
    m.setSpeed(0);
    EXPECT_EQ(a.currentState(), "pickCrop");
    EXPECT_TRUE(a.isInTransition());
    step(6, frame); // 0.094 s
    EXPECT_TRUE(a.isInTransition());
    step(1, frame); // 0.109 s
    EXPECT_FALSE(a.isInTransition());
    seconds(6);
    EXPECT_THAT(at(m), Near(Vec3(2, 0, 0)));

    m.setSpeed(2);
    EXPECT_EQ(a.currentState(), "walkingm");
    EXPECT_TRUE(a.isInTransition());
    step(7, frame);
    EXPECT_FALSE(a.isInTransition());
    // The 7 frames spent blending already moved the figure, so they are taken off to make one full
    // second, or 2 units, of walking.
    seconds(1 - 7 * frame);
    EXPECT_THAT(at(m), Near(Vec3(4, 0, 0)));
}

TEST_F(Mover, BadSpeedsHaltTheFigure) {
    engine::LogCapture log;
    WaypointMover& m = figure(2);
    m.startMoving();
    seconds(1);
    m.setSpeed(-3);
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(animator(m).currentState(), "pickCrop");
    // Walks again so that the NaN too meets a moving figure. No frame passes in between, so the
    // place stays at 2.
    m.setSpeed(2);
    m.setSpeed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m.speed, 0);
    seconds(1);
    EXPECT_THAT(at(m), Near(Vec3(2, 0, 0)));
    // One warning for each bad speed, none for the valid 2.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

TEST_F(Mover, ALoopedPathGoesRoundForEver) {
    GameObject& corner = make("P3");
    corner.transform().setPosition({0, 0, 10});
    // Added before figure copies the list. The four points form a square, and the loop's closing
    // leg brings the length to 40.
    points.push_back(&corner.transform());
    WaypointMover& m = figure(4, [](WaypointMover& w) { w.loop = true; });
    m.startMoving();
    EXPECT_EQ(m.currentPath().length(), 40);
    // 8.75 s at speed 4 is 35 units, which is 5 into the closing leg from (0, 0, 10) back to the
    // origin.
    seconds(8.75f);
    EXPECT_THAT(at(m), Near(Vec3(0, 0, 5)));
    EXPECT_NEAR(glm::dot(m.transform().forward(), Vec3(0, 0, -1)), 1, 1e-5f);
    // Another 13.75 s adds 55 units, 90 in all: two laps of 40 and 10 more, which is the second
    // point.
    seconds(1.25f + 10 + 2.5f);
    EXPECT_THAT(at(m), Near(Vec3(10, 0, 0)));
    EXPECT_TRUE(m.moving());
    EXPECT_FALSE(m.finished());
}

TEST_F(Mover, ASmoothedPathStillPassesEveryPoint) {
    WaypointMover& m = figure(2, [](WaypointMover& w) { w.smooth = true; });
    m.startMoving();
    const WaypointPath& path = m.currentPath();
    // The straight legs add up to 20; the curve has to be longer, but only slightly.
    EXPECT_GT(path.length(), 20);
    EXPECT_LT(path.length(), 21);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_THAT(path.at(path.distanceOf(i)).position, Near(points[i]->position())) << i;
    }
    // Near the corner the figure is off the straight lines and already turning.
    WaypointPath::Place corner = path.at(path.distanceOf(1) - 1);
    EXPECT_GT(std::abs(corner.position.z), 0.01f);
    EXPECT_GT(corner.direction.z, 0.05f);
    EXPECT_GT(corner.direction.x, 0.5f);
}

TEST_F(Mover, PointsMayBeAPathObjectsChildrenAndTheWalkMayStartOnWaking) {
    GameObject& route = make("Route");
    for (Vec3 p : {Vec3(-5, 0, 15), Vec3(-5, 0, 25)}) {
        make("Point", &route).transform().setPosition(p);
    }
    WaypointMover& m = figure(5, [&](WaypointMover& w) {
        // The list that figure filled in is emptied, so the points have to come from the children
        // of `path`.
        w.points.clear();
        w.path = &route;
        w.startOnAwake = true;
        w.moveToPath = true;
    });
    // From where the figure stood, (-5, 0, -5), to the first point, then on.
    EXPECT_THAT(at(m), Near(Vec3(-5, 0, -5)));
    // The leg from the figure's own place is 20 units, 4 s at speed 5; the next is 10 units, 2 s.
    seconds(4);
    EXPECT_THAT(at(m), Near(Vec3(-5, 0, 15)));
    seconds(2);
    EXPECT_THAT(at(m), Near(Vec3(-5, 0, 25)));
}

TEST_F(Mover, NoPointsNoWalk) {
    engine::LogCapture log;
    WaypointMover& m = figure(2, [](WaypointMover& w) { w.points.clear(); });
    // Starting without points logs a warning and leaves the figure where it stood.
    m.startMoving();
    seconds(1);
    EXPECT_FALSE(m.moving());
    EXPECT_THAT(at(m), Near(Vec3(-5, 0, -5)));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "no points"));
}

TEST_F(Mover, SceneFilesSetTheFieldsAndWiringReachesTheMethods) {
    engine::scenefile::Builder builder(engine::scenefile::parse(R"yaml(
objects:
  - name: Walker
    position: [3, 0, 3]
    components:
      - type: WaypointMover
        fields: {points: [P1, P2], speed: 5, loop: true, smooth: false, moveToPath: true,
                 startOnAwake: true, haltState: rest, walkState: walk, crossFadeSeconds: 0.5}
)yaml",
                                                                "walker.yaml"),
                                       engine.scenes().activeScene(), engine.assets());
    builder.finish();
    GameObject& walker = *engine.find("Walker");
    // Waking alone starts the walk, through startOnAwake; no frame is stepped in this test.
    engine::Lifecycle::bringToLife(walker);
    auto& m = *walker.getComponent<WaypointMover>();
    EXPECT_TRUE(m.moving());
    EXPECT_EQ(m.haltState, "rest");
    EXPECT_EQ(m.crossFadeSeconds, 0.5f);
    // From (3, 0, 3) to P1 (10, 0, 0), P2 (10, 0, 10) and back round.
    EXPECT_NEAR(m.currentPath().length(),
                glm::length(Vec3(7, 0, -3)) + 10 + glm::length(Vec3(7, 0, 7)), 1e-4f);

    // Calls the method by its registered name with a float argument, as wiring in a scene does.
    engine::Call halt{&walker, "WaypointMover", "setSpeed", 0.0f};
    EXPECT_TRUE(halt.invoke());
    EXPECT_EQ(m.speed, 0);
    engine::Call restart{&walker, "WaypointMover", "startMoving", {}};
    EXPECT_TRUE(restart.invoke());
    // The walker has not moved since it woke, so the restarted path begins at the same place.
    EXPECT_THAT(at(m), Near(Vec3(3, 0, 3)));
}

TEST(WaypointPathShape, DegeneratePathsStayWhole) {
    WaypointPath none;
    EXPECT_TRUE(none.empty());
    // An empty path answers with the origin for a distance it does not have.
    EXPECT_EQ(none.at(3).position, Vec3(0, 0, 0));

    // Even with both flags set, a single point makes no leg: the length is 0 and there is no
    // direction to face.
    WaypointPath single({Vec3(1, 2, 3)}, true, true);
    EXPECT_EQ(single.length(), 0);
    EXPECT_EQ(single.at(5).position, Vec3(1, 2, 3));
    EXPECT_EQ(single.at(5).direction, Vec3(0, 0, 0));

    // A repeated point adds no length, and the end still faces the last way with a length.
    WaypointPath repeated({Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(0, 0, 4)}, false, false);
    EXPECT_EQ(repeated.length(), 4);
    EXPECT_EQ(repeated.distanceOf(2), 4);
    EXPECT_EQ(repeated.at(4).direction, Vec3(0, 0, 1));
    // Distances before the start or past the end are held to the nearest end: -1 gives the first
    // point, 9 the last.
    EXPECT_EQ(repeated.at(-1).position, Vec3(0, 0, 0));
    EXPECT_EQ(repeated.at(9).position, Vec3(0, 0, 4));
}

} // namespace
} // namespace waypointtest
