/*
 * Feeds short YAML texts to the clip and controller parsers and checks either the parsed object or
 * the start of the SceneError they throw. The fixture's helpers pass a made-up file name, which
 * comes back as the prefix of the messages. Names in the text are resolved while parsing,
 * component classes through the type registry and a state's clip through an Assets object, so both
 * have to be set up before a parse. The last test loads by name through Assets instead, where a
 * damaged file ends in a logged error and a null pointer, not in an exception.
 */
#include "AnimTestSupport.hpp"
#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Reflection.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace fs = std::filesystem;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::CurveTarget;
using engine::Interpolation;
using engine::SceneError;
using testing::StartsWith;

namespace {

// Taken from the path of this source as the compiler saw it, so the tests don't depend on the
// working directory, but the source tree must still be there when they run.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures";

class AnimFileTest : public ::testing::Test {
protected:
    // The types come first because a curve such as AnimTestGauge.level is looked up in the
    // registry during parsing. GoogleTest builds a new fixture object for each test, so both
    // registrations run again for each test in the process and must bear being repeated.
    AnimFileTest() {
        animtest::registerTypes();
        engine::registerAnimAssets(assets);
    }

    // The expected messages below start with the name given here, so changing "c.yaml" breaks all
    // the clip fault cases.
    std::shared_ptr<AnimationClip> clip(const std::string& yaml) {
        return engine::parseClip(yaml, "c.yaml", "c");
    }
    // Needs the assets as well, because a state refers to its clip by name and the parser fetches
    // it at once.
    std::shared_ptr<AnimatorController> controller(const std::string& yaml) {
        return engine::parseController(yaml, "k.yaml", "k", assets);
    }

    // A member, so each test starts with no clips loaded by another. It is constructed before the
    // constructor's body hands it to registerAnimAssets.
    engine::Assets assets{fixtures};
};

TEST_F(AnimFileTest, ClipReadsEveryKindOfTarget) {
    // One curve for each kind of target, written in both block and flow style. No length is given,
    // and the latest key of the five curves is at 1.5 s.
    auto c = clip("loop: true\n"
                  "curves:\n"
                  "  - property: AnimTestGauge.level\n"
                  "    keys: [[0, 0], [1.5, 3]]\n"
                  "  - path: Arm/Hand\n"
                  "    property: localPosition.y\n"
                  "    interpolation: constant\n"
                  "    keys: [[0, 1]]\n"
                  "  - {property: localEulerAngles.z, keys: [[0, 0]]}\n"
                  "  - {property: localScale.x, keys: [[0, 1]]}\n"
                  "  - {path: Lamp, property: active, keys: [[0, 0], [1, 1]]}\n");
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->length, 1.5f) << "the last key's time when no length is written";
    ASSERT_EQ(c->curves.size(), 5u);
    const auto& level = c->curves[0];
    EXPECT_EQ(level.target, CurveTarget::Property);
    // Comparing pointers shows that the curve holds the registry's own type and property entries,
    // resolved once by the parser, so playback needs no lookup by name.
    EXPECT_EQ(level.type, engine::TypeRegistry::global().find("AnimTestGauge"));
    EXPECT_EQ(level.property, level.type->findProperty("level"));
    EXPECT_EQ(level.path, "");
    EXPECT_EQ(c->curves[1].path, "Arm/Hand");
    EXPECT_EQ(c->curves[1].target, CurveTarget::LocalPosition);
    // The axis counts from 0 for x, so .y gives 1 here and .z gives 2 on the next curve.
    EXPECT_EQ(c->curves[1].axis, 1);
    EXPECT_EQ(c->curves[1].interpolation, Interpolation::Constant);
    EXPECT_EQ(c->curves[2].target, CurveTarget::LocalEulerAngles);
    EXPECT_EQ(c->curves[2].axis, 2);
    EXPECT_EQ(c->curves[3].target, CurveTarget::LocalScale);
    EXPECT_EQ(c->curves[4].target, CurveTarget::Active);
    EXPECT_EQ(c->curves[4].interpolation, Interpolation::Constant) << "active is always a step";
}

// Two keys at the same time make a jump in a linear curve: it climbs towards 20 just before 2 s
// and reads 50 at 2 s, because the later key of the pair wins.
TEST_F(AnimFileTest, CurvesInterpolateAndHoldTheirEnds) {
    auto c = clip("curves:\n"
                  "  - {property: AnimTestGauge.level, keys: [[1, 10], [2, 20], [2, 50], [3, 0]]}\n"
                  "  - {property: AnimTestGauge.level, interpolation: constant,\n"
                  "     keys: [[1, 10], [2, 20]]}\n");
    const auto& linear = c->curves[0];
    const auto& steps = c->curves[1];
    struct Case {
        float time;
        float linear;
        float steps;
    };
    // Traced for the linear curve: 1.5 lies halfway from 10 to 20, giving 15; 1.99 gives 10 + 0.99
    // * 10 = 19.9; 2.5 lies halfway from 50 to 0, giving 25. Times 0 and 9 lie outside the keys
    // and take the first and last value. The constant curve stays at 10 until its key at 2 s is
    // reached.
    for (Case k : {Case{0, 10, 10}, Case{1, 10, 10}, Case{1.5f, 15, 10}, Case{1.99f, 19.9f, 10},
                   Case{2, 50, 20}, Case{2.5f, 25, 20}, Case{9, 0, 20}}) {
        EXPECT_NEAR(linear.evaluate(k.time), k.linear, 1e-4f) << "at " << k.time;
        EXPECT_NEAR(steps.evaluate(k.time), k.steps, 1e-4f) << "at " << k.time;
    }
    // The last key makes the clip 3 s long, so 4 s wraps to 4 - 3 = 1 and is cut to 3 without
    // looping. The flag is passed in, so the caller decides and not the clip's own loop field.
    EXPECT_FLOAT_EQ(c->sampleTime(4, true), 1) << "a loop wraps";
    EXPECT_FLOAT_EQ(c->sampleTime(4, false), 3) << "a single play holds its end";
    EXPECT_FLOAT_EQ(c->sampleTime(1, false), 1);
}

// Holds pointers to string literals, which live as long as the program, so the arrays of cases own
// nothing.
struct BadFile {
    const char* text;
    const char* message; // the whole message starts with this
};

// Runs all the cases even when some fail, since ADD_FAILURE and EXPECT_THAT don't leave the
// function. An exception of another type than SceneError is not caught here and ends the whole
// test. Matching just the start lets a case leave out a long tail, such as the list of allowed
// keys.
template <class Parse>
void expectFaults(std::span<const BadFile> cases, Parse parse) {
    for (const BadFile& k : cases) {
        try {
            parse(k.text);
            ADD_FAILURE() << "no error for:\n" << k.text;
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(), StartsWith(k.message)) << k.text;
        }
    }
}

TEST_F(AnimFileTest, ClipFaultsNameTheirLine) {
    const BadFile cases[] = {
        {"length: 1\nloops: true\ncurves: []\n", "c.yaml:2: unknown key 'loops'; expected one of"},
        {"length: 1\n", "c.yaml:1: missing key 'curves'"},
        {"- 1\n", "c.yaml:1: expected a clip map"},
        {"curves: [\n", "c.yaml:2: "},
        {"length: 1\nlength: 2\ncurves: []\n", "c.yaml:2: the key 'length' appears twice"},
        {"curves:\n  - property: Nothing.level\n    keys: [[0, 1]]\n",
         "c.yaml:2: no component class named 'Nothing'"},
        {"curves:\n  - property: AnimTestGauge.depth\n    keys: [[0, 1]]\n",
         "c.yaml:2: the class AnimTestGauge has no animatable property 'depth'"},
        {"curves:\n  - property: localPosition.w\n    keys: [[0, 1]]\n",
         "c.yaml:2: expected localPosition.x, .y or .z, not 'localPosition.w'"},
        {"curves:\n  - property: fillAmount\n    keys: [[0, 1]]\n",
         "c.yaml:2: expected a property as Class.property"},
        {"curves:\n  - property: active\n    interpolation: linear\n    keys: [[0, 1]]\n",
         "c.yaml:3: expected no interpolation for 'active'"},
        {"curves:\n  - property: localScale.x\n    interpolation: cubic\n    keys: [[0, 1]]\n",
         "c.yaml:3: expected linear or constant, not 'cubic'"},
        {"curves:\n  - property: localScale.x\n\n    keys: [[1, 0], [0.5, 1]]\n",
         "c.yaml:4: expected keys in time order"},
        {"curves:\n  - property: localScale.x\n    keys: [[0]]\n",
         "c.yaml:3: expected a key as [time, value]"},
        {"curves:\n  - property: localScale.x\n    keys:\n      - [0, 1]\n      - [1, abc]\n",
         "c.yaml:5: expected a number, not 'abc'"},
        {"curves:\n  - property: localScale.x\n    keys: [[-1, 1]]\n",
         "c.yaml:3: expected a number of at least 0, not -1"},
        {"curves:\n  - property: localScale.x\n    keys: []\n",
         "c.yaml:3: expected at least one key"},
        {"curves:\n  - property: localScale.x\n", "c.yaml:2: missing key 'keys'"},
        {"length: 0.5\ncurves:\n  - property: localScale.x\n    keys: [[0, 1], [1, 2]]\n",
         "c.yaml:1: expected a length that holds every key (the last is at 1 s)"},
    };
    // The parsed clip is dropped, as the cases are about the exception alone.
    expectFaults(cases, [&](const char* text) { clip(text); });
}

TEST_F(AnimFileTest, ControllerReadsStatesParametersAndTransitions) {
    // The two literals of the first transition join into a single YAML line. Walk is the default
    // although Idle is listed first, so a parser that ignored defaultState and took the first
    // state would fail here.
    auto k = controller("parameters: { idleAnim: true, walkAnim: false }\n"
                        "defaultState: Walk\n"
                        "states:\n"
                        "  - { name: Idle, clip: fill, speed: 2 }\n"
                        "  - { name: Walk, clip: fill, loop: true }\n"
                        "  - { name: Empty }\n"
                        "transitions:\n"
                        "  - { anyState: true, to: Walk, conditions: { walkAnim: true }, "
                        "duration: 0.2 }\n"
                        "  - { from: Walk, to: Idle, exitTime: 0.9,\n"
                        "      conditions: { idleAnim: true, walkAnim: false } }\n");
    ASSERT_EQ(k->parameters.size(), 2u);
    EXPECT_EQ(k->parameters[0].name, "idleAnim");
    EXPECT_TRUE(k->parameters[0].defaultValue);
    EXPECT_FALSE(k->parameters[1].defaultValue);
    // Parameters and states are referred to by their index in file order, and -1 stands for a name
    // that isn't declared.
    EXPECT_EQ(k->findParameter("walkAnim"), 1);
    EXPECT_EQ(k->findParameter("gallopAnim"), -1);
    ASSERT_EQ(k->states.size(), 3u);
    EXPECT_EQ(k->defaultState, 1);
    EXPECT_EQ(k->states[0].clip, assets.get<AnimationClip>("fill")) << "clips come from assets";
    EXPECT_FLOAT_EQ(k->states[0].speed, 2);
    EXPECT_FALSE(k->states[0].loop) << "the clip's own flag by default";
    EXPECT_TRUE(k->states[1].loop);
    // A state may leave out its clip, and then the pointer is null, so code that plays states has
    // to allow for it.
    EXPECT_EQ(k->states[2].clip, nullptr);
    // The sizes are asserted, not just expected, because the indexing that follows would be
    // undefined behaviour on a shorter vector.
    ASSERT_EQ(k->transitions.size(), 2u);
    const AnimatorTransition& any = k->transitions[0];
    EXPECT_EQ(any.from, AnimatorTransition::anyState);
    EXPECT_EQ(any.to, 1);
    EXPECT_FLOAT_EQ(any.duration, 0.2f);
    EXPECT_FALSE(any.exitTime.has_value());
    const AnimatorTransition& back = k->transitions[1];
    EXPECT_EQ(back.from, 1);
    EXPECT_EQ(back.to, 0);
    EXPECT_FLOAT_EQ(back.exitTime.value(), 0.9f);
    ASSERT_EQ(back.conditions.size(), 2u);
    // Index 1 is walkAnim in the parameter list, and the condition asks for it to be false, so a
    // condition can require either value.
    EXPECT_EQ(back.conditions[1].parameter, 1);
    EXPECT_FALSE(back.conditions[1].value);
}

TEST_F(AnimFileTest, ControllerFaultsNameTheirLine) {
    // Naming neither 'from' nor 'anyState' and naming both give the same message, since exactly
    // one of them must be there. 'yes' is refused as a boolean, and a transition may not lead back
    // to the state it leaves.
    const BadFile cases[] = {
        {"states:\n  - name: A\n    clip: nowhere\n",
         "k.yaml:3: expected an existing clip, not 'nowhere'"},
        {"states: []\n", "k.yaml:1: expected at least one state"},
        {"parameters: {}\n", "k.yaml:1: missing key 'states'"},
        {"states:\n  - name: A\n  - name: A\n", "k.yaml:3: expected a state name used once"},
        {"states:\n  - speed: 1\n", "k.yaml:2: missing key 'name'"},
        {"states:\n  - name: A\n    speed: -1\n", "k.yaml:3: expected a number of at least 0"},
        {"defaultState: B\nstates:\n  - name: A\n",
         "k.yaml:1: expected one of the states, not 'B'"},
        {"parameters: { a: yes }\nstates:\n  - name: A\n", "k.yaml:1: expected true or false"},
        {"parameters: { a: true, a: false }\nstates:\n  - name: A\n",
         "k.yaml:1: the key 'a' appears twice"},
        {"states:\n  - name: A\ntransitions:\n  - to: B\n",
         "k.yaml:4: expected either 'from' or 'anyState: true'"},
        {"states:\n  - name: A\n  - name: B\ntransitions:\n  - { from: A, anyState: true, to: B "
         "}\n",
         "k.yaml:5: expected either 'from' or 'anyState: true'"},
        {"states:\n  - name: A\ntransitions:\n  - from: A\n    to: C\n",
         "k.yaml:5: expected one of the states, not 'C'"},
        {"states:\n  - name: A\ntransitions:\n  - from: A\n    to: A\n",
         "k.yaml:5: expected another state than the one the transition leaves"},
        {"states:\n  - name: A\n  - name: B\ntransitions:\n  - from: A\n    to: B\n"
         "    conditions: { run: true }\n",
         "k.yaml:7: expected a declared parameter, not 'run'"},
        {"states:\n  - name: A\n  - name: B\ntransitions:\n  - from: A\n    to: B\n"
         "    duration: -0.1\n",
         "k.yaml:7: expected a number of at least 0"},
        {"states:\n  - name: A\n  - name: B\ntransitions:\n  - from: A\n    to: B\n"
         "    after: 1\n",
         "k.yaml:7: unknown key 'after'"},
    };
    expectFaults(cases, [&](const char* text) { controller(text); });
}

TEST_F(AnimFileTest, AssetsLoadFromTheirFoldersAndLogDamagedFiles) {
    // The plain name is enough: the type picks the subfolder, clips or animators, and the name
    // gives the file. Loading the controller brings in its clip through the same assets, which is
    // why the pointers compared below are equal.
    auto bar = assets.get<AnimatorController>("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->name, "bar");
    ASSERT_NE(bar->states[0].clip, nullptr);
    EXPECT_EQ(bar->states[0].clip->name, "fill");
    EXPECT_FLOAT_EQ(bar->states[0].clip->length, 2);
    EXPECT_EQ(bar->states[0].clip, assets.get<AnimationClip>("fill")) << "loaded once";

    // Captures from here on, after the good files have loaded.
    engine::LogCapture log;
    EXPECT_EQ(assets.get<AnimationClip>("broken"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      (fixtures / "clips" / "broken.yaml").string() +
                                          ":4: expected a number, not 'one'"));
    // One unknown clip makes the whole controller fail to load; there is no controller with a gap
    // in its states.
    EXPECT_EQ(assets.get<AnimatorController>("lost"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      (fixtures / "animators" / "lost.yaml").string() +
                                          ":4: expected an existing clip, not 'drain'"));
    // With no text to parse there is no line to name, so the message goes straight from the path
    // to the reason.
    EXPECT_EQ(assets.get<AnimationClip>("missing"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      (fixtures / "clips" / "missing.yaml").string() +
                                          ": cannot read the file"));
}

} // namespace
