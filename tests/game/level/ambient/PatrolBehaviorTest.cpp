/*
 * Walks a PatrolBehavior along small routes and checks the order of its points, the length of its
 * pauses, the arrival distance and what hiding and showing it does. Each test has walker() build a
 * scene from text and run its starts, then steps the engine. Where timing matters, run() turns the
 * frames into a list of legs, and the gap between two neighbouring legs is how long the earlier
 * one lasted.
 */
#include "game/level/ambient/PatrolBehavior.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "support/GameFixture.hpp"

#include <glm/geometric.hpp>
#include <string>
#include <vector>

using game::PatrolBehavior;
using State = PatrolBehavior::PatrolBehaviorState;

namespace {

class Patrol : public testsupport::GameTest {
protected:
    // A walker at the origin with its walk and idle clips, walking to the points given as
    // "[x, 0, z]" with their names.
    void walker(const std::vector<std::pair<std::string, std::string>>& points, float speed,
                float pauseMin, float pauseMax) {
        // The points become children of Route, and the walker refers to them by path, so point "A"
        // enters its list as "Route/A". The quotes keep a name such as "10" a string in YAML
        // instead of a number.
        std::string yaml = "objects:\n  - name: Route\n    children:\n";
        std::string list;
        for (const auto& [name, at] : points) {
            yaml += "      - { name: \"" + name + "\", position: " + at + " }\n";
            list += (list.empty() ? "" : ", ") + std::string("\"Route/") + name + "\"";
        }
        // The Animation doesn't play by itself, so any clip found playing was started by the
        // patrol.
        yaml += R"(  - name: Walker
    components:
      - { type: Animation, fields: { clips: [farmerWalk, farmerPick], playAutomatically: false } }
      - type: PatrolBehavior
        fields:
          patrolPoints: [)" +
                list + "]\n          patrolWalkSpeed: " + std::to_string(speed) +
                "\n          patrolWalkAnimationList: [farmerWalk]" +
                "\n          patrolIdleAnimationList: [farmerPick]" +
                "\n          delayAtPatrolPointMin: " + std::to_string(pauseMin) +
                "\n          delayAtPatrolPointMax: " + std::to_string(pauseMax) + "\n";
        load(yaml);
        step();
    }
    PatrolBehavior& patrol() { return *object("Walker").getComponent<PatrolBehavior>(); }
    engine::Animation& clips() { return *object("Walker").getComponent<engine::Animation>(); }

    struct Leg {
        State state;
        int point;
        double at;
    };
    // Each change of state or point over that many seconds, with the game time it came at.
    std::vector<Leg> run(float s) {
        // The first entry is the state at the moment of the call, not a change, so legs[1] is the
        // first change seen.
        std::vector<Leg> legs{{patrol().state(), patrol().pointIndex(), engine.time().time()}};
        // Counts on 60 steps to the second. A state that comes and goes within one step isn't
        // recorded.
        for (int i = 0; i < s * 60; ++i) {
            step();
            if (patrol().state() != legs.back().state ||
                patrol().pointIndex() != legs.back().point) {
                legs.push_back({patrol().state(), patrol().pointIndex(), engine.time().time()});
                bool waiting = patrol().state() == State::WaitingForNextMove;
                // Looked at in the very step of the change, so the clip has to switch together
                // with the state.
                EXPECT_TRUE(clips().isPlaying(waiting ? "farmerPick" : "farmerWalk"));
            }
        }
        return legs;
    }
};

TEST_F(Patrol, WalksThePointsInOrderPausingAtEachButThePointNamedTen) {
    engine::LogCapture log;
    walker({{"A", "[0, 0, 4]"}, {"10", "[4, 0, 4]"}, {"C", "[4, 0, 0]"}}, 2, 1, 1);
    EXPECT_TRUE(clips().isPlaying("farmerWalk"));
    // Eight entries need about 9.65 s if each walk is straight and ends 0.5 m short of its point:
    // 1.75 + 1 + 1.77 + 0.02 + 1.73 + 1 + 2.38. Twelve seconds leaves room for that.
    std::vector<Leg> legs = run(12);
    ASSERT_GE(legs.size(), 8u);
    const std::vector<std::pair<State, int>> expected{
        {State::MovingToNextPatrolPoint, 0}, {State::WaitingForNextMove, 0},
        {State::MovingToNextPatrolPoint, 1}, {State::WaitingForNextMove, 1},
        {State::MovingToNextPatrolPoint, 2}, {State::WaitingForNextMove, 2},
        {State::MovingToNextPatrolPoint, 0}, {State::WaitingForNextMove, 0},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(legs[i].state, expected[i].first) << "leg " << i;
        EXPECT_EQ(legs[i].point, expected[i].second) << "leg " << i;
    }
    // 3.5 m to within 0.5 m of A at 2 m/s; a fixed pause of 1 s there.
    EXPECT_NEAR(legs[1].at - legs[0].at, 1.75, 0.05);
    EXPECT_NEAR(legs[2].at - legs[1].at, 1, 0.05);
    // At "10" it sets off again on the next frame.
    EXPECT_NEAR(legs[4].at - legs[3].at, 1.0 / 60, 1e-3);
    EXPECT_NEAR(legs[6].at - legs[5].at, 1, 0.05);
    EXPECT_GE(log.count(engine::LogLevel::Info), 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "true"));
}

TEST_F(Patrol, PausesLastARandomTimeBetweenTheBoundsUnderASeed) {
    // A fixed seed gives the same pauses on every run, which keeps the check that the first two
    // differ from failing by chance.
    engine::Random::global().seed(11);
    walker({{"A", "[0, 0, 1]"}}, 2, 2, 5);
    // Even if every pause took the full 5 s, the 39.75 s left after the first walk would hold
    // seven whole ones, so the six asked for below are certain to fit.
    std::vector<Leg> legs = run(40);
    std::vector<double> pauses;
    // Skips the starting entry and the last one, whose end hasn't been seen; legs[i + 1] therefore
    // exists.
    for (std::size_t i = 1; i + 1 < legs.size(); ++i) {
        if (legs[i].state == State::WaitingForNextMove) {
            pauses.push_back(legs[i + 1].at - legs[i].at);
        }
    }
    // With a single point it arrives again at once after each pause.
    ASSERT_GE(pauses.size(), 6u);
    for (double p : pauses) {
        EXPECT_GE(p, 2 - 1e-3);
        // A pause can only end on a step, so it may run over its drawn length by up to one frame;
        // the 1e-3 takes up rounding.
        EXPECT_LE(p, 5 + 1.0 / 60 + 1e-3);
    }
    EXPECT_NE(pauses[0], pauses[1]);
}

TEST_F(Patrol, ExactlyHalfAMetreAwayIsNotAnArrival) {
    for (const auto& [at, arrives] : {std::pair{"[0, 0, 0.5]", false}, {"[0, 0, 0.49]", true}}) {
        // Speed 0 holds the walker at the origin, so its distance stays exactly 0.5 or 0.49. The 2
        // s pause outlasts the steps, so an arrival is still visible as waiting.
        walker({{"P", at}}, 0, 2, 2);
        step();
        EXPECT_EQ(patrol().state() == State::WaitingForNextMove, arrives) << at;
        // Both objects have to go before the next pass loads new ones under the same names, or a
        // lookup could find the old walker.
        engine.destroy(object("Walker"));
        engine.destroy(object("Route"));
        step();
    }
}

TEST_F(Patrol, ShownAgainAWalkerOnItsWayTurnsToTheNextPointAndAWaitingOneWaitsOn) {
    walker({{"A", "[0, 0, 4]"}, {"B", "[4, 0, 4]"}, {"C", "[4, 0, 0]"}}, 2, 3, 3);
    seconds(0.5f);
    ASSERT_EQ(patrol().state(), State::MovingToNextPatrolPoint);
    object("Walker").setActive(false);
    object("Walker").setActive(true);
    EXPECT_EQ(patrol().pointIndex(), 1) << "past the point it was walking to";
    EXPECT_EQ(patrol().state(), State::MovingToNextPatrolPoint);

    // At B (5 m away now, so 2.25 s) it waits 3 s.
    seconds(2.5f);
    ASSERT_EQ(patrol().state(), State::WaitingForNextMove);
    object("Walker").setActive(false);
    object("Walker").setActive(true);
    EXPECT_EQ(patrol().state(), State::WaitingForNextMove);
    // Being shown again moves the index on only for a walker under way; a waiting one keeps its
    // point.
    EXPECT_EQ(patrol().pointIndex(), 1);
    EXPECT_TRUE(clips().isPlaying("farmerWalk")) << "waiting on with a walk clip";
}

} // namespace
