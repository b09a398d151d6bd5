/*
 * Builds scenes and prefabs from YAML and checks the resulting objects, or the error when the text
 * is wrong. Text or a file becomes a SceneDocument, a Builder turns that into objects in a Scene,
 * and prefabs and other assets come from the engine's asset store, which reads the fixtures folder
 * or a temporary one. The small behaviour classes at the top exist to be named in the YAML, so
 * their registered names and field names must match the fixture files and the table of bad files.
 * Faults in a scene's own text arrive as a SceneError, while a prefab that can't be loaded gives a
 * null pointer and a logged error.
 */
#include "engine/scene/SceneFile.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Tags.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Behaviour;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::SceneError;
using engine::TypeBuilder;
using engine::Vec3;
using testing::HasSubstr;

namespace {

// Taken from the path the compiler was given for this source, so the tests need the source tree in
// place when they run.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures";

class SceneTestMarker : public Behaviour {
public:
    int id = 0;
    // The string is the key a scene file uses under fields; the member pointer is where the value
    // lands.
    static void reflect(TypeBuilder<SceneTestMarker>& t) { t.field("id", &SceneTestMarker::id); }
};

class SceneTestBase : public Behaviour {
public:
    float baseValue = 0;
    // Registered here and not repeated by SceneTestKinds, which makes baseValue the check that a
    // derived class also accepts its parent's fields.
    static void reflect(TypeBuilder<SceneTestBase>& t) {
        t.field("baseValue", &SceneTestBase::baseValue);
    }
};

// One field of every kind a scene file writes.
class SceneTestKinds : public SceneTestBase {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset{0, 0, 0};
    Color tint;
    // References are written as object paths. For a component reference the path names the object,
    // and the field's class picks the component on it.
    Ref<GameObject> target;
    Ref<SceneTestMarker> marker;
    std::vector<Ref<GameObject>> points;
    // Assets are written by name and shared; a name that can't be loaded is an error, not a null
    // field.
    std::shared_ptr<engine::TextAsset> text;
    std::shared_ptr<engine::Prefab> spawn;

    static void reflect(TypeBuilder<SceneTestKinds>& t) {
        t.field("flag", &SceneTestKinds::flag)
            .field("count", &SceneTestKinds::count)
            .field("speed", &SceneTestKinds::speed)
            .field("label", &SceneTestKinds::label)
            .field("offset", &SceneTestKinds::offset)
            .field("tint", &SceneTestKinds::tint)
            .field("target", &SceneTestKinds::target)
            .field("marker", &SceneTestKinds::marker)
            .field("points", &SceneTestKinds::points)
            .field("text", &SceneTestKinds::text)
            .field("spawn", &SceneTestKinds::spawn);
    }
};

// Can't be constructed because act is pure virtual. It is registered all the same, so that naming
// it in a file reaches the error for abstract classes rather than the one for unknown names.
class SceneTestAbstract : public Behaviour {
public:
    virtual void act() = 0;
};

class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() {
        // Runs again for each test, so registering the same names and tags repeatedly has to be
        // harmless. SceneTestBase comes before SceneTestKinds, which names it as its parent.
        engine::registerEngineTypes();
        engine::registerType<SceneTestMarker, Behaviour>("SceneTestMarker");
        engine::registerType<SceneTestBase, Behaviour>("SceneTestBase");
        engine::registerType<SceneTestKinds, SceneTestBase>("SceneTestKinds");
        engine::registerType<SceneTestAbstract, Behaviour>("SceneTestAbstract");
        engine::tags::define({"Player"});
    }

    // Builds all roots in one go and then finishes. A SceneError may leave from the Builder's
    // constructor or from the later calls, and into may then hold part of the scene, which is why
    // the tests of bad input pass a Scene of their own.
    void build(std::shared_ptr<const engine::SceneDocument> document, Scene& into) {
        engine::scenefile::Builder builder(std::move(document), into, engine.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
    }
    void build(const fs::path& file) {
        build(engine::scenefile::read(file, engine::DiskCache()), scene);
    }

    GameObject& root(std::size_t index) { return *scene.roots().at(index); }

    // The member has the same name as the namespace. Expressions such as engine::registerType
    // still work, because a name before :: is looked up among namespaces and types, not variables.
    engine::Engine engine{{.assetDir = fixtures, .settings = nullptr}};
    // Declared after engine, so it and its objects are destroyed while the engine still exists.
    Scene scene{"test", 0};
};

TEST_F(SceneFileTest, FieldsOfEveryKindLand) {
    build(fixtures / "scenes/fields.yaml");
    ASSERT_EQ(scene.rootCount(), 2u);
    GameObject& player = root(0);
    GameObject& camp = root(1);
    GameObject* tent = camp.findChild("Tent");
    ASSERT_NE(tent, nullptr);

    EXPECT_TRUE(player.compareTag("Player"));
    EXPECT_EQ(player.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(player.transform().localEulerAngles(), Vec3(0, 90, 330));
    EXPECT_EQ(player.transform().localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(camp.activeSelf());
    EXPECT_TRUE(tent->activeSelf());
    // Building alone doesn't bring objects to life; the scene was never made part of the running
    // engine.
    EXPECT_FALSE(player.live());

    auto kinds = player.getComponents<SceneTestKinds>();
    ASSERT_EQ(kinds.size(), 2u);
    const SceneTestKinds& all = *kinds[0];
    EXPECT_TRUE(all.enabled());
    EXPECT_TRUE(all.flag);
    EXPECT_EQ(all.count, -7);
    EXPECT_FLOAT_EQ(all.speed, 2.5f);
    EXPECT_EQ(all.label, "hello: world");
    EXPECT_EQ(all.offset, Vec3(0.5f, -1, 4));
    // Channels are bytes divided by 255, so an alpha of 128 lands as about 0.502 and not as 0.5.
    EXPECT_EQ(all.tint, (Color{1, 0, 0, 128 / 255.0f}));
    // Tent sits under the second root while the field belongs to the first. The reference can't be
    // resolved as player is built; it has to wait until the later root exists.
    EXPECT_EQ(all.target, tent);
    EXPECT_EQ(all.marker, tent->getComponent<SceneTestMarker>());
    ASSERT_EQ(all.points.size(), 3u);
    EXPECT_EQ(all.points[0], &camp);
    EXPECT_EQ(all.points[1], tent);
    // A path may also lead back to the object that holds the component.
    EXPECT_EQ(all.points[2], &player);
    ASSERT_NE(all.text, nullptr);
    EXPECT_EQ(all.text->text, "Good morning\n");
    ASSERT_NE(all.spawn, nullptr);
    EXPECT_EQ(all.spawn->name, "wheel");
    // Set through SceneTestKinds but registered by its parent class.
    EXPECT_FLOAT_EQ(all.baseValue, 9.25f);
    EXPECT_EQ(tent->getComponent<SceneTestMarker>()->id, 4);

    const SceneTestKinds& second = *kinds[1];
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(second.tint, (Color{0.25f, 0.5f, 0.75f, 1}));
    // Fields without a target stay empty, and the two components of one class on the same object
    // keep separate values.
    EXPECT_FALSE(second.target);
    EXPECT_TRUE(second.points.empty());
}

TEST_F(SceneFileTest, PrefabInstancesOwnTheirParts) {
    build(fixtures / "scenes/instances.yaml");
    GameObject& first = root(0);
    GameObject& second = root(1);
    GameObject& barn = root(2);
    EXPECT_EQ(first.name(), "tractor");
    EXPECT_EQ(second.name(), "Tractor2");

    // What holds for both instances: pointers are compared, so a reference that still led to the
    // template or to the other instance would fail even though the names match.
    for (GameObject* tractor : {&first, &second}) {
        SCOPED_TRACE(tractor->name());
        GameObject* body = tractor->findChild("Body");
        GameObject* wheel = tractor->findChild("FrontWheel");
        // Both are dereferenced below, so the test has to stop here if either wasn't found.
        ASSERT_TRUE(body && wheel);
        const auto* kinds = tractor->getComponent<SceneTestKinds>();
        ASSERT_EQ(kinds->points.size(), 2u);
        EXPECT_EQ(kinds->points[0], tractor);
        EXPECT_EQ(kinds->points[1], body);
        // The wheel inside the prefab: its own reference, and the tractor's override of it.
        const auto* wheelKinds = wheel->getComponent<SceneTestKinds>();
        EXPECT_EQ(wheelKinds->marker, wheel->findChild("Hub")->getComponent<SceneTestMarker>());
        EXPECT_EQ(wheelKinds->target, body);
        EXPECT_EQ(wheel->transform().localPosition(), Vec3(0, 0, 2));
    }

    // The first instance keeps the prefab's values, which shows that the overrides checked on the
    // second one don't reach its sibling.
    EXPECT_EQ(first.getComponent<SceneTestKinds>()->target, first.findPath("Body/Hitch"));
    EXPECT_EQ(first.findPath("Body/Hitch")->getComponent<SceneTestMarker>()->id, 1);
    EXPECT_TRUE(first.findChild("Body")->activeSelf());
    EXPECT_EQ(first.childCount(), 2u);

    // The overridden reference leads out of the prefab to a root of the scene, one that comes
    // after the instance in the file.
    EXPECT_EQ(second.getComponent<SceneTestKinds>()->target, &barn);
    EXPECT_EQ(second.findPath("Body/Hitch")->getComponent<SceneTestMarker>()->id, 2);
    EXPECT_FALSE(second.findChild("Body")->activeSelf());
    EXPECT_EQ(second.transform().localPosition(), Vec3(5, 0, 0));
    // Body and FrontWheel come from the prefab; the third child is added by the instance, after
    // the prefab's own.
    ASSERT_EQ(second.childCount(), 3u);
    EXPECT_EQ(second.child(2)->name(), "Trailer");

    // The template keeps its own values and is never live.
    std::shared_ptr<engine::Prefab> tractor = engine.assets().get<engine::Prefab>("tractor");
    ASSERT_TRUE(tractor && tractor->root);
    EXPECT_EQ(tractor->holder->name(), "tractor");
    // The template lives in a holder scene that has no place in the build list, hence -1.
    EXPECT_EQ(tractor->holder->buildIndex(), -1);
    EXPECT_FALSE(tractor->root->live());
    // Looked up within the template itself: instances get references redirected to their own
    // copies, and the template's must still point at its own Hitch.
    EXPECT_EQ(tractor->root->getComponent<SceneTestKinds>()->target,
              tractor->root->findPath("Body/Hitch"));
    EXPECT_EQ(tractor->root->findPath("Body/Hitch")->getComponent<SceneTestMarker>()->id, 1);
}

TEST_F(SceneFileTest, RepeatNamesAndPlacesEachCopy) {
    engine::scenefile::Builder builder(
        engine::scenefile::read(fixtures / "scenes/instances.yaml", engine::DiskCache()), scene,
        engine.assets());
    // Two tractors, one barn, six patches and two spares make 11. Each copy of a repeated root
    // counts as a root, while the barn's repeated children don't.
    EXPECT_EQ(builder.rootCount(), 11u);
    // Stops inside the repeated object's copies and carries on from there.
    builder.buildNext(5);
    EXPECT_EQ(builder.built(), 5u);
    EXPECT_EQ(scene.rootCount(), 5u);
    builder.finish();
    EXPECT_EQ(builder.built(), 11u);
    ASSERT_EQ(scene.rootCount(), 11u);

    struct Copy {
        const char* name;
        Vec3 position;
    };
    // The x index runs fastest: with three copies along x, patch 4 is 1 + 1 * 3, thus cell (1,1).
    // Its position is the first one plus the steps, 10 + 1 * 1.5 along x and 0 + 1 * 2 along z.
    const Copy patches[] = {
        {"patch 0 (0,0)", {10, 0, 0}},    {"patch 1 (1,0)", {11.5f, 0, 0}},
        {"patch 2 (2,0)", {13, 0, 0}},    {"patch 3 (0,1)", {10, 0, 2}},
        {"patch 4 (1,1)", {11.5f, 0, 2}}, {"patch 5 (2,1)", {13, 0, 2}},
    };
    for (std::size_t i = 0; i < std::size(patches); ++i) {
        // The patches start at root 3, after the tractors and the barn.
        EXPECT_EQ(root(3 + i).name(), patches[i].name);
        EXPECT_EQ(root(3 + i).transform().localPosition(), patches[i].position) << patches[i].name;
    }

    GameObject& barn = root(2);
    ASSERT_EQ(barn.childCount(), 2u);
    EXPECT_EQ(barn.child(0)->name(), "stall 0");
    EXPECT_EQ(barn.child(1)->name(), "stall 1");
    EXPECT_EQ(barn.child(1)->transform().localPosition(), Vec3(3, 0, 0));

    for (std::size_t i = 0; i < 2; ++i) {
        // Three roots and six patches come first, which puts the spares at 9 and 10.
        GameObject& spare = root(9 + i);
        EXPECT_EQ(spare.name(), "spare " + std::to_string(i));
        EXPECT_EQ(spare.transform().localPosition(), Vec3(0, static_cast<float>(i), 0));
        // Each copy's reference must lead to the Hub under that copy, not to the one under the
        // first spare.
        EXPECT_EQ(spare.getComponent<SceneTestKinds>()->marker,
                  spare.findChild("Hub")->getComponent<SceneTestMarker>());
    }
}

// The line counts from 1. The message is a part of the expected text, so an entry can leave out a
// long tail.
struct BadFile {
    const char* text;
    int line;
    const char* message;
};

// Each file is wrong in one place; the error names that line and what was expected there.
const BadFile badFiles[] = {
    {"", 1, "expected a map with 'objects'"},
    {"object: []\n", 1, "unknown key 'object'; expected one of objects"},
    {"objects: 3\n", 1, "expected a list of objects"},
    {"objects:\n  - name: A\n   bad: x\n", 3, "end of sequence not found"},
    {"objects: []\n---\nobjects: []\n", 2, "expected a single document"},
    {"objects: []\n---\n", 2, "expected a single document"},
    {",\n", 1, "unexpected ','"},
    {"objects: &a [*a]\n", 1, "nested more than 200 levels deep"},
    {"objects:\n  - ? [a]\n    : b\n", 2, "expected a name as the key"},
    {"objects:\n  - name: A\n    name: B\n", 3, "the key 'name' appears twice"},
    {"objects:\n  - name: A\n    colour: red\n", 3,
     "unknown key 'colour'; expected one of name, tag, active, position, rotation, scale, "
     "components, children, repeat"},
    {"objects:\n  - name: A\n    overrides: []\n", 3, "unknown key 'overrides'"},
    {"objects:\n  - tag: Player\n", 2, "missing key 'name'"},
    {"objects:\n  - name: A/B\n", 2, "an object name cannot contain '/'"},
    {"objects:\n  - name: A\n    tag: Farmer\n", 3, "unknown tag 'Farmer'"},
    {"objects:\n  - name: A\n    active: yes\n", 3, "expected true or false, not 'yes'"},
    {"objects:\n  - name: A\n    position: [1, 2]\n", 3, "expected a list of 3 numbers"},
    {"objects:\n  - name: A\n    children: [3]\n", 3, "expected an object"},
    {"objects:\n  - name: A\n    components:\n      - SceneTestKinds\n", 4, "expected a component"},
    {"objects:\n  - name: A\n    components:\n      - enabled: true\n", 4, "missing key 'type'"},
    {"objects:\n  - name: A\n    components:\n      - type: Nope\n", 4,
     "no component class named 'Nope'"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestAbstract\n", 4,
     "the class SceneTestAbstract is abstract"},
    {"objects:\n  - name: A\n    components:\n      - type: Transform\n", 4,
     "every object has its Transform"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields: [1]\n",
     5, "expected a map of field names to values"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          sped: 2\n",
     6, "class SceneTestKinds has no field 'sped'"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          speed: fast\n",
     6, "expected a number, not 'fast'"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          count: 2.5\n",
     6, "expected an integer, not '2.5'"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          tint: \"#12\"\n",
     6, "expected a colour as #rrggbb or #rrggbbaa"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          points: A\n",
     6, "expected a list"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          target: A/Missing\n",
     6, "no object at the path 'A/Missing'"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          target: [A]\n",
     6, "expected an object path"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          marker: A\n",
     6, "the object 'A' has no component of the field's class"},
    {"objects:\n  - name: A\n    components:\n      - type: SceneTestKinds\n        fields:\n"
     "          text: nothere\n",
     6, "expected an existing asset, not 'nothere'"},
    {"objects:\n  - prefab: nothere\n", 2, "no prefab named 'nothere' could be loaded"},
    {"objects:\n  - prefab: selfish\n", 2, "no prefab named 'selfish' could be loaded"},
    {"objects:\n  - prefab: tractor\n    components: []\n", 3,
     "unknown key 'components'; expected one of prefab, name"},
    {"objects:\n  - prefab: tractor\n    overrides:\n      - path: Cab\n", 4,
     "the prefab 'tractor' has no object at 'Cab'"},
    {"objects:\n  - prefab: tractor\n    overrides:\n      - path: .\n        colour: red\n", 5,
     "unknown key 'colour'; expected one of path, type, enabled, active, fields"},
    {"objects:\n  - prefab: tractor\n    overrides:\n      - path: Body\n        type: "
     "SceneTestMarker\n",
     4, "the object 'Body' of the prefab 'tractor' has no SceneTestMarker"},
    {"objects:\n  - prefab: tractor\n    overrides:\n      - path: Body\n        fields: { id: 3 "
     "}\n",
     4, "'fields' and 'enabled' need the component's 'type'"},
    {"objects:\n  - prefab: tractor\n    overrides:\n      - path: Body/Hitch\n        type: "
     "SceneTestMarker\n        fields: { id: 2 }\n      - path: Body/Hitch\n        type: "
     "SceneTestMarker\n        fields: { id: 3 }\n",
     9, "the field 'id' is already set by this file"},
    {"objects:\n  - name: A\n    repeat: { count: [0, 1, 1], step: [1, 0, 0] }\n", 3,
     "expected a count from 1 to 100000"},
    {"objects:\n  - name: A\n    repeat: { count: 3, step: [1, 0, 0] }\n", 3,
     "expected a list of 3 counts (x, y, z)"},
    {"objects:\n  - name: A\n    repeat: { count: [1000, 1000, 1], step: [1, 0, 0] }\n", 3,
     "a repeat makes at most 100000 copies"},
    {"objects:\n  - name: A\n    repeat: { count: [2, 1, 1] }\n", 3, "missing key 'step'"},
    {"objects:\n  - name: A\n    repeat: { count: [1000, 1, 1], step: [1, 0, 0] }\n    "
     "children:\n      - name: B\n        repeat: { count: [1000, 1, 1], step: [1, 0, 0] }\n",
     2, "the file makes more than 100000 objects"},
};

TEST_F(SceneFileTest, ErrorsNameFileLineAndWhatWasExpected) {
    engine::LogCapture log;
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.text);
        // A fresh scene per entry, as a build that fails partway may have added objects already.
        Scene target("bad", 0);
        try {
            // Parsing and building sit in the same try because some entries fail while the text is
            // read and others when names, types or paths are looked up.
            build(engine::scenefile::parse(bad.text, "bad.yaml"), target);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            std::string prefix = "bad.yaml:" + std::to_string(bad.line) + ": ";
            EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix) << e.what();
            EXPECT_THAT(e.what(), HasSubstr(bad.message));
        }
    }
}

// As an instance within itself, or named by one of its own fields: either would never end.
TEST_F(SceneFileTest, PrefabContainingItselfIsRefused) {
    struct Case {
        const char* name;
        const char* error;  // after the file's path
        const char* logged; // the prefab's own fault, as loading it for the scene logged it
    };
    const Case cases[] = {
        {"selfish", ":4: the prefab 'selfish' contains itself",
         ":4: the prefab 'selfish' contains itself"},
        {"spawner", ":6: expected an existing asset, not 'spawner'",
         ": the prefab 'spawner' contains itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        std::string file = (fixtures / "prefabs" / (std::string(c.name) + ".yaml")).string();
        try {
            // Reads the prefab directly, outside the asset store. For spawner the store is then
            // asked for the same name by the field, finds the cycle and logs it, so the error here
            // just says that the asset isn't available. For selfish both texts agree.
            engine::scenefile::readPrefab(file, c.name, engine.assets());
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.what(), file + c.error);
        }
        // Through the asset store the same fault doesn't throw: the result is null and the reason
        // is in the log.
        EXPECT_EQ(engine.assets().get<engine::Prefab>(c.name), nullptr);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, file + c.logged));
    }
}

TEST_F(SceneFileTest, UnreadableFileIsAnError) {
    engine::LogCapture log;
    fs::path missing = fixtures / "scenes/missing.yaml";
    try {
        engine::scenefile::read(missing, engine::DiskCache());
        ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // a prefix. It stops at the bracket because the reason inside it comes from the system.
        EXPECT_EQ(std::string(e.what()).rfind(missing.string() + ": cannot read the file (", 0), 0u)
            << e.what();
    }
}

TEST_F(SceneFileTest, GarbledFilesGiveErrorsNotCrashes) {
    engine::LogCapture log;
    auto attempt = [&](const std::string& text) {
        Scene target("garbled", 0);
        // A garbled text that still builds is fine, so there is no failure after the call. Only
        // SceneError is swallowed; another exception type would leave the lambda and fail the
        // test.
        try {
            build(engine::scenefile::parse(text, "garbled.yaml"), target);
        } catch (const SceneError&) {
        }
    };
    // The length of 21 includes the final zero byte, which a plain C string would lose.
    const std::string garbage(":-,[]{}&*!|>%?~#'\"\n \0", 21);
    for (const char* name : {"scenes/instances.yaml", "scenes/fields.yaml"}) {
        std::string text = engine::readTextFile(fixtures / name).value();
        // Each proper beginning of the file is tried, from the empty text up to one byte short of
        // the whole.
        for (std::size_t length = 0; length < text.size(); ++length) {
            attempt(text.substr(0, length));
        }
        // Trying every third position keeps the run short: a text of 300 bytes gives 300 cut
        // versions and 100 * 21 = 2100 changed ones.
        for (std::size_t at = 0; at < text.size(); at += 3) {
            for (char c : garbage) {
                std::string garbled = text;
                garbled[at] = c;
                attempt(garbled);
            }
        }
    }
}

// Prefabs written into a folder of their own, for an engine reading its assets there.
struct PrefabFolder : testsupport::TempFolder {
    PrefabFolder() : TempFolder("prefabs") {}
    void prefab(const std::string& name, const std::string& text) {
        // The asset store finds a prefab by its file name in the prefabs folder, so name is also
        // what other prefabs and scenes write to use it.
        testsupport::writeBytes(path / "prefabs" / (name + ".yaml"), text);
    }
    // A root with `count` copies of `inner` under it.
    void nest(const std::string& name, const std::string& inner, int count) {
        // With a step of zero the copies lie on top of each other; their number is what counts.
        // The result holds 1 + count * (objects in inner) objects.
        prefab(name, "root:\n  name: R\n  children:\n    - prefab: " + inner +
                         "\n      repeat: { count: [" + std::to_string(count) +
                         ", 1, 1], step: [0, 0, 0] }\n");
    }
};

// Each level multiplies the one below: the cap counts what the prefabs bring, before building.
TEST_F(SceneFileTest, ObjectsInsidePrefabsCountTowardsTheCap) {
    PrefabFolder folder;
    folder.prefab("Leaf", "root:\n  name: Leaf\n");
    folder.nest("Hundred", "Leaf", 100);       // 101 objects
    folder.nest("TenThousand", "Hundred", 99); // 10,000 objects
    // 1 + 11 * 10,000 = 110,001 objects. The level below is 1 + 99 * 101 = 10,000, which stays
    // under the cap.
    folder.nest("TooBig", "TenThousand", 11);
    engine::Engine local{{.assetDir = folder.path, .settings = nullptr}};
    engine::LogCapture log;

    Scene target("big", 0);
    try {
        // The constructor alone must throw: 11 * 10,000 = 110,000 objects are counted from the
        // prefabs' totals before the first one is made, which is why target is still empty
        // afterwards.
        engine::scenefile::Builder builder(
            engine::scenefile::parse("objects:\n  - prefab: TenThousand\n    repeat: { count: [11, "
                                     "1, 1], step: [0, 0, 0] }\n",
                                     "big.yaml"),
            target, local.assets());
        ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
        EXPECT_THAT(e.what(), HasSubstr("big.yaml:2: the file makes more than 100000 objects"));
    }
    EXPECT_TRUE(target.roots().empty());

    // The same cap applies to a prefab read by itself, here as a logged error and a null result.
    EXPECT_EQ(local.assets().get<engine::Prefab>("TooBig"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "TooBig.yaml:1: the file makes "
                                                               "more than 100000 objects"));
    auto fits = local.assets().get<engine::Prefab>("TenThousand");
    ASSERT_NE(fits, nullptr);
    // The total includes everything inside nested prefabs, and it is what an enclosing file
    // multiplies.
    EXPECT_EQ(fits->objects, 10000u);
}

TEST_F(SceneFileTest, DeepPrefabChainIsRefusedNamingIt) {
    PrefabFolder folder;
    constexpr int kChain = 200;
    // D0 holds D1, D1 holds D2 and so on to D200, which has no prefab in it and ends the chain.
    for (int i = 0; i < kChain; ++i) {
        folder.nest(fmt::format("D{}", i), fmt::format("D{}", i + 1), 1);
    }
    folder.prefab(fmt::format("D{}", kChain), "root:\n  name: End\n");
    engine::Engine local{{.assetDir = folder.path, .settings = nullptr}};
    engine::LogCapture log;
    EXPECT_EQ(local.assets().get<engine::Prefab>("D0"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      "prefabs nested more than 32 deep: D0 -> D1 -> D2 -> "));
    // D0 to D31 are the 32 levels allowed, so D32 is the one that goes over and the last to be
    // named.
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "-> D31 -> D32"));
    // D170 to D200 are 31 prefabs. Depth is counted from the prefab asked for, not from the end of
    // the chain.
    EXPECT_NE(local.assets().get<engine::Prefab>("D170"), nullptr); // within the limit on its own
}

} // namespace
