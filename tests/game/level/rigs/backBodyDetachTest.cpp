/*
 * Checks which joint backBodyDetach::detachBody() empties and whether the implement then stays
 * behind. The scenes share one rig file whose implement carries both a configurable and a fixed
 * joint, so the scene's name is the only thing that differs between them. Tests load a scene, call
 * detachBody() through the shared instance and look at the joints or at how far the implement
 * travels.
 */
#include "game/level/rigs/backBodyDetach.hpp"

#include "RigFixture.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/SceneManager.hpp"

#include <string>

using game::backBodyDetach;

namespace {

// The same towing rig in a plain level and in a water level.
class BackBodyDetachTest : public rigtest::RigTest {
protected:
    BackBodyDetachTest() {
        engine.scenes().setBuildList({{"7Level3", rigtest::sceneDir / "Hitch.yaml"},
                                      {"8Level4water", rigtest::sceneDir / "Hitch.yaml"},
                                      {"9Level5Water", rigtest::sceneDir / "Hitch.yaml"}});
    }
    engine::ConfigurableJoint& joint() {
        return *object("Implement").getComponent<engine::ConfigurableJoint>();
    }
    engine::FixedJoint& fixJoint() {
        return *object("Implement").getComponent<engine::FixedJoint>();
    }
    engine::Rigidbody& body(const char* name) {
        return *object(name).getComponent<engine::Rigidbody>();
    }

    // Drives the tractor 1 s forward at 5 m/s; how far the implement came along.
    float implementTravel() {
        float from = object("Implement").transform().position().z;
        for (int i = 0; i < 60; ++i) {
            // Set anew on each frame so that neither the load nor friction slows the tractor for
            // long: 60 frames at 5 m/s make 5 m, which is why the tests take more than 4.5 as
            // having come along.
            body("Tractor").setVelocity({0, 0, 5});
            step();
        }
        return object("Implement").transform().position().z - from;
    }
};

} // namespace

TEST_F(BackBodyDetachTest, TheSceneNameChoosesTheJointThatIsReleased) {
    struct Case {
        const char* scene;
        bool fixedCleared;
    };
    // The match is case-sensitive: "water" selects the fixed joint, "Water" does not.
    for (Case c :
         {Case{"7Level3", false}, Case{"8Level4water", true}, Case{"9Level5Water", false}}) {
        ASSERT_TRUE(engine.scenes().loadSceneNow(c.scene));
        step();
        ASSERT_EQ(backBodyDetach::instance.get(), object("Tractor").getComponent<backBodyDetach>());
        backBodyDetach::instance->detachBody();
        // Comparing both joints with opposite expectations shows that exactly one is emptied.
        EXPECT_EQ(fixJoint().connectedBody == nullptr, c.fixedCleared) << c.scene;
        EXPECT_EQ(joint().connectedBody == nullptr, !c.fixedCleared) << c.scene;
    }
}

TEST_F(BackBodyDetachTest, TheReleasedImplementNoLongerFollowsTheTractor) {
    struct Case {
        const char* scene;
        bool keepFixed; // which joint the scene tows on; the other is left empty
        bool freed;
    };
    for (Case c : {Case{"7Level3", false, true}, Case{"8Level4water", true, true},
                   // Only the fixed joint is released in a water level, so this stays hitched.
                   Case{"8Level4water", false, false}}) {
        // Loading the scene again restores the connections that the case before emptied.
        ASSERT_TRUE(engine.scenes().loadSceneNow(c.scene));
        (c.keepFixed ? static_cast<engine::Joint&>(joint()) : fixJoint()).connectedBody = nullptr;
        step();
        backBodyDetach::instance->detachBody();
        float travel = implementTravel();
        if (c.freed) {
            EXPECT_LT(travel, 0.2f) << c.scene;
        } else {
            EXPECT_GT(travel, 4.5f) << c.scene;
        }
        // The tractor must have moved, or a short travel of the implement would prove nothing.
        EXPECT_GT(object("Tractor").transform().position().z, 4.5f) << c.scene;
    }
}

TEST_F(BackBodyDetachTest, TheLastEnabledRigIsTheOneThatDetaches) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("7Level3"));
    load(R"(
objects:
  - name: Seeder
    active: false
    components: [{type: backBodyDetach}]
)");
    // An inactive object has not been enabled yet, so the tractor's component is still the
    // instance.
    EXPECT_EQ(backBodyDetach::instance.get(), object("Tractor").getComponent<backBodyDetach>());
    object("Seeder").setActive(true);
    EXPECT_EQ(backBodyDetach::instance.get(), object("Seeder").getComponent<backBodyDetach>());
}

TEST_F(BackBodyDetachTest, AnEmptyTowingJointIsLoggedAndTheOtherIsLeftAlone) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("7Level3"));
    // This scene tows on the configurable joint, so the empty field is the one detachBody()
    // reaches for.
    backBodyDetach::instance->joint = nullptr;
    engine::LogCapture log;
    backBodyDetach::instance->detachBody();
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "joint"));
    EXPECT_NE(fixJoint().connectedBody, nullptr);
}
