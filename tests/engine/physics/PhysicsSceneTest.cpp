/*
 * Checks physics together with scenes: fields read from scene files, errors for bad values, and
 * which physics world an object belongs to. The fixture registers two scene files, Yard and Field,
 * which the tests load by name. After a load, the tests run steps before asking the physics
 * anything, and then use raycasts or falling bodies to show which world is in effect.
 */
#include "PhysicsFixture.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/SceneFile.hpp"

#include <filesystem>

using engine::GameObject;
using engine::JointMotion;
using engine::Rigidbody;
using physicstest::PhysicsTest;
using physicstest::Vec3;
using ::testing::HasSubstr;

namespace {

// Found from this source file's own path, so the tests do not depend on the working directory but
// do need the source folder at run time.
const std::filesystem::path scenes = std::filesystem::path(__FILE__).parent_path() / "scenes";

class PhysicsScenes : public PhysicsTest {
protected:
    PhysicsScenes() {
        engine.scenes().setBuildList(
            {{"Yard", scenes / "Yard.yaml"}, {"Field", scenes / "Field.yaml"}});
    }
    // The name must belong to an object that exists at that moment, since the pointer is
    // dereferenced directly.
    GameObject& find(const char* name) { return *engine.find(name); }
    // Low over the ground from z = 5 toward the yard's pump and the field's wall.
    const engine::Ray ahead{{0, 0.1f, 5}, {0, 0, 1}};
};

TEST_F(PhysicsScenes, FieldsComeFromTheSceneFile) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Yard"));
    auto& tractor = *find("Tractor").getComponent<Rigidbody>();
    EXPECT_EQ(tractor.mass, 800);
    EXPECT_EQ(tractor.centerOfMass, Vec3(0, -0.3f, 0));
    EXPECT_FALSE(tractor.canSleep);
    auto& joint = *find("Trolley").getComponent<engine::ConfigurableJoint>();
    // The file can only name the tractor; the loader has to turn that into a pointer to the very
    // component.
    EXPECT_EQ(joint.connectedBody, &tractor);
    EXPECT_EQ(joint.angularXMotion, JointMotion::Limited);
    EXPECT_EQ(joint.angularZMotion, JointMotion::Locked);
    EXPECT_EQ(joint.highAngularXLimit, 20);
    auto& pump = *find("Pump").getComponent<engine::SphereCollider>();
    EXPECT_TRUE(pump.isTrigger);
    EXPECT_EQ(pump.radius, 2);
    EXPECT_EQ(find("Pump").getComponent<engine::CapsuleCollider>()->direction, 2);

    step(30);
    EXPECT_TRUE(joint.holding());
    // Follows from canSleep being false: 30 steps of rest may not put the tractor to sleep.
    EXPECT_FALSE(tractor.isSleeping());
    EXPECT_NEAR(find("Trolley").transform().position().z, -3, 0.01f);
}

TEST_F(PhysicsScenes, AnUnknownJointMotionIsASceneError) {
    const char* text = R"(objects:
  - name: Hitch
    components:
      - type: ConfigurableJoint
        fields: { yMotion: Loose }
)";
    // Built into a scene of its own, so the broken build leaves the engine's loaded scenes alone.
    engine::Scene scratch("bad", -1);
    try {
        engine::scenefile::Builder builder(engine::scenefile::parse(text, "bad.yaml"), scratch,
                                           engine.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
        // Reached only if nothing was thrown; without it a loader that accepts "Loose" would pass.
        FAIL() << "expected a scene error";
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), HasSubstr("bad.yaml:5"));
        EXPECT_THAT(e.what(), HasSubstr("expected one of Locked, Limited, Free, not 'Loose'"));
    }
}

TEST_F(PhysicsScenes, ALoadedSceneReplacesTheWorldOfTheLastOne) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Yard"));
    // Steps run first so that the new colliders are in the world before the ray is cast.
    step(2);
    auto hit = engine::physics::raycast(ahead, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Pump");

    ASSERT_TRUE(engine.scenes().loadSceneNow("Field"));
    step(2);
    hit = engine::physics::raycast(ahead, 100);
    ASSERT_TRUE(hit);
    // The same ray now meets the wall, so the pump's collider went away with its scene.
    EXPECT_EQ(hit->collider->gameObject().name(), "Wall");
    // From z = 5, a distance of 2.5 puts the wall's near face at z = 7.5.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsScenes, PersistentObjectsHaveAWorldOfTheirOwn) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Yard"));
    GameObject& balloon = object("Balloon", {0, 3, 0});
    box(balloon, {1, 1, 1});
    Rigidbody& rb = body(balloon);
    // The body is added before the move, so it has to change worlds along with its object.
    engine.dontDestroyOnLoad(balloon);
    step(1);
    auto& physics = *engine.system<engine::PhysicsSystem>();
    EXPECT_EQ(rb.world(), &physics.worldOf(engine.scenes().persistentScene()));
    EXPECT_NE(rb.world(), &physics.worldOf(engine.scenes().activeScene()));
    // It never meets the level's ground, and it lives through a load.
    ASSERT_TRUE(engine.scenes().loadSceneNow("Field"));
    step(60);
    // From y = 3 to below -1: nothing in the level caught it, and it kept being simulated after
    // the load.
    EXPECT_LT(balloon.transform().position().y, -1);
    EXPECT_TRUE(balloon.alive());
}

} // namespace
