/*
 * Covers how objects are copied, found, tagged, messaged and moved between parents. Probes supply
 * fields to copy and a log of callbacks, as in the lifecycle tests, and most lookups are checked
 * against objects the test holds by reference. Path lookups are compared with a plain walk over
 * the roots after each change to the scene.
 */
#include "engine/core/Tags.hpp"
#include "support/EngineFixture.hpp"

using ::testing::ElementsAre;
using testsupport::EngineTest;
using testsupport::Probe;

class Objects : public EngineTest {};

TEST_F(Objects, InstantiateCopiesTheSubtreeAndRepointsInnerReferences) {
    // A tag must be defined before setTag accepts it, or the object stays untagged.
    engine::tags::define({"cultFields"});
    auto& outside = make("outside");
    auto& templ = make("patch", nullptr, false);
    templ.setTag("cultFields");
    auto& child = make("Icon", &templ);
    auto& p = probe(templ, "t");
    p.other = child;             // inside the template
    p.others = {outside, child}; // one outside, one inside
    p.number = 7;
    auto& childProbe = probe(child, "tc");
    // This reference names a component, not an object, so copying has to map components of the
    // subtree as well.
    p.peer = childProbe;
    take();

    engine::GameObject& copy =
        engine.instantiate(templ, engine::Vec3(1, 2, 3), engine::Quat(1, 0, 0, 0));
    // The template was hidden: so is the copy, and nothing woke.
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(take().empty());
    copy.setActive(true);
    // The copy wakes from the parent down, and its entries carry the labels of the template
    // because those were copied too.
    EXPECT_THAT(take(), ElementsAre("t.awake", "t.onEnable", "tc.awake", "tc.onEnable"));

    auto* q = copy.getComponent<Probe>();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, &p);
    EXPECT_EQ(q->number, 7);
    EXPECT_EQ(copy.tag(), "cultFields");
    ASSERT_NE(copy.findChild("Icon"), nullptr);
    EXPECT_EQ(q->other.get(), copy.findChild("Icon"));
    // A target outside the copied subtree stays as it is; only references into the subtree move to
    // the copy.
    EXPECT_EQ(q->others[0].get(), &outside);
    EXPECT_EQ(q->others[1].get(), copy.findChild("Icon"));
    EXPECT_EQ(q->peer.get(), copy.findChild("Icon")->getComponent<Probe>());
    EXPECT_EQ(copy.transform().position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(copy.parent(), nullptr);
    // The hidden template has the same tag but isn't counted, which leaves just the copy.
    EXPECT_EQ(engine.findGameObjectsWithTag("cultFields").size(), 1u);
}

TEST_F(Objects, InstantiatingAShownTemplateWakesTheCopyInsideTheCall) {
    auto& templ = make("t");
    probe(templ, "t");
    take();
    engine.instantiate(templ);
    EXPECT_THAT(take(), ElementsAre("t.awake", "t.onEnable"));
}

TEST_F(Objects, MessagesGoUpTheHierarchyToEveryBehaviourWithThatMethod) {
    auto& root = make("root");
    auto& mid = make("mid", &root);
    auto& leaf = make("leaf", &mid);
    probe(root, "root");
    auto& disabled = probe(mid, "mid");
    disabled.setEnabled(false);
    probe(leaf, "leaf");
    take();
    leaf.sendMessageUpwards("Ping");
    // The disabled probe on mid answers too: disabling stops frame callbacks, not messages. The
    // order runs from the sender up to the root.
    EXPECT_THAT(take(), ElementsAre("leaf.Ping", "mid.Ping", "root.Ping"));
    mid.sendMessageUpwards("NoReceiver");
    EXPECT_TRUE(take().empty());
}

TEST_F(Objects, FindsSeeActiveObjectsOnly) {
    engine::tags::define({"Player"});
    auto& a = make("Car");
    a.setTag("Player");
    auto& hidden = make("Car2", nullptr, false);
    hidden.setTag("Player");
    auto& child = make("Hitch", &a);
    EXPECT_EQ(engine.find("Car"), &a);
    EXPECT_EQ(engine.find("Car/Hitch"), &child);
    EXPECT_EQ(engine.find("Car2"), nullptr);
    EXPECT_EQ(engine.findWithTag("Player"), &a);
    EXPECT_EQ(engine.findGameObjectsWithTag("Player").size(), 1u);
    a.setActive(false);
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    // Hiding the car hides its child as well, so no active Transform is left in the scene.
    EXPECT_EQ(engine.findObjectOfType<engine::Transform>(), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(engine.findObjectOfType<engine::Transform>(), &hidden.transform());
}

namespace {

// A path lookup as a plain walk over every root, in order: what find must agree with.
engine::GameObject* scanForPath(engine::Engine& engine, std::string_view path) {
    std::size_t slash = path.find('/');
    for (engine::Scene* scene : engine.loadedScenes()) {
        for (engine::GameObject* root : scene->roots()) {
            if (root->alive() && root->activeInHierarchy() &&
                root->name() == path.substr(0, slash)) {
                engine::GameObject* hit = root->findPath(path.substr(slash + 1));
                // A miss below one root doesn't end the search: for "Twin/Only" the first Twin has
                // no such child, so the walk goes on to the second.
                if (hit && hit->activeInHierarchy()) {
                    return hit;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

// Roots come and go, are renamed, share names and move between parents and scenes; a path
// lookup always finds what a walk over every root finds.
TEST_F(Objects, PathLookupsAgreeWithAWalkOverEveryRoot) {
    auto& hud = make("HUD");
    make("Panel", &hud);
    auto& twinA = make("Twin");
    auto& twinB = make("Twin");
    make("Only", &twinB);
    make("Both", &twinA);
    make("Both", &twinB);
    auto& loose = make("Loose");
    auto& kept = make("Kept");
    make("Inner", &kept);
    const std::vector<std::string> paths = {"HUD/Panel",  "Twin/Only", "Twin/Both",   "Twin/None",
                                            "Loose/Part", "Twin/Part", "Mover/Panel", "Kept/Inner"};
    // Both sides may be null and still agree, as with "Twin/None", so a path that must not be
    // found is checked too.
    auto agree = [&](const char* when) {
        for (const std::string& path : paths) {
            EXPECT_EQ(engine.find(path), scanForPath(engine, path)) << path << " " << when;
        }
    };
    agree("as built");
    // "Twin/Both" now has to move on from the first twin's child to the second's, and back again
    // once the twin is shown.
    twinA.setActive(false);
    agree("first twin hidden");
    twinA.setActive(true);
    hud.setName("Mover");
    agree("renamed");
    make("Part", &loose);
    // Loose is no longer a root, so a lookup that remembers roots by name has to forget it here
    // and take it up again under its new name.
    loose.setParent(&twinB);
    agree("reparented under a twin");
    loose.setParent(nullptr);
    loose.setName("Twin");
    agree("made a third twin");
    engine.dontDestroyOnLoad(kept);
    agree("moved to the persistent scene");
    engine.destroyImmediate(twinB);
    agree("a twin destroyed");
    // The only Twin left is the renamed Loose, so "Twin/Part" is found while "Twin/Only" and
    // "Twin/Both" are gone.
    engine.destroyImmediate(twinA);
    agree("the first twin destroyed");
    // Agreement alone would also hold if both searches found nothing, so two paths that must still
    // exist are checked by themselves.
    EXPECT_NE(engine.find("Mover/Panel"), nullptr);
    EXPECT_NE(engine.find("Kept/Inner"), nullptr);
}

TEST_F(Objects, UnknownTagsAreRefused) {
    auto& o = make("o");
    engine::LogCapture log;
    o.setTag("NoSuchTag");
    EXPECT_EQ(o.tag(), "Untagged");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(Objects, ComponentsByTypeIncludeSubclassesOnTheOwnObjectOnly) {
    auto& parent = make("parent");
    auto& child = make("child", &parent);
    probe(parent, "p");
    EXPECT_NE(parent.getComponent<engine::Behaviour>(), nullptr);
    // The lookup doesn't climb to the parent, although the parent has a match.
    EXPECT_EQ(child.getComponent<engine::Behaviour>(), nullptr);
    // The search through children begins with the object itself.
    EXPECT_EQ(parent.getComponentInChildren<Probe>(), parent.getComponent<Probe>());
}

TEST_F(Objects, UnparentingKeepsTheWorldPose) {
    auto& parent = make("tractor");
    parent.transform().setPosition({10, 0, 5});
    // The quarter turn swings the child's local z offset onto the world x axis, so merely keeping
    // the local values on unparenting would give a different place.
    parent.transform().setLocalEulerAngles({0, 90, 0});
    auto& child = make("cultivator", &parent);
    child.transform().setLocalPosition({0, 0, -2});
    engine::Vec3 world = child.transform().position();
    child.setParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, world.x, 1e-5);
    EXPECT_NEAR(child.transform().position().z, world.z, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
    child.transform().setEulerAngles({0, 40, 0});
    // Without a parent, local and world angles are the same.
    EXPECT_FLOAT_EQ(child.transform().localEulerAngles().y, 40);
    EXPECT_EQ(engine.find("cultivator"), &child);
}

TEST_F(Objects, StaticsReturnToTheirInitialValues) {
    static engine::ProcessStatic<int> witch{0};
    static engine::ProcessStatic<bool> down{false};
    witch = 3;
    down = true;
    // Neither static is passed in, so each has to be known to resetAll from its construction,
    // which happens when control first reaches the declarations above.
    engine::statics::resetAll();
    EXPECT_EQ(witch.get(), 0);
    EXPECT_FALSE(down.get());
}
