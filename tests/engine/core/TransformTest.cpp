#include "engine/core/Math.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using testsupport::EngineTest;

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesReadBackNormalisedFromWhatWasWritten) {
    struct Case {
        float written, read;
    };
    auto& o = make("o");
    for (Case c : {Case{-1, 359}, Case{2, 2}, Case{0, 0}, Case{360, 0}, Case{-360, 0}, Case{725, 5},
                   Case{1.9999f, 1.9999f}, Case{-0.0001f, 359.9999f}, Case{-300, 60}}) {
        o.transform().setLocalEulerAngles({0, 0, c.written});
        EXPECT_NEAR(o.transform().localEulerAngles().z, c.read, 1e-3) << c.written;
        EXPECT_GE(o.transform().localEulerAngles().z, 0);
        EXPECT_LT(o.transform().localEulerAngles().z, 360);
    }
    // A tiny positive angle stays tiny rather than coming back as almost 360.
    o.transform().setLocalEulerAngles({0, 0, 1e-6f});
    EXPECT_LT(o.transform().localEulerAngles().z, 2);
}

TEST_F(TransformTest, RotationsFollowYUpZForward) {
    auto& o = make("o");
    o.transform().setLocalEulerAngles({0, 90, 0});
    engine::Vec3 f = o.transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-6);
    EXPECT_NEAR(f.z, 0, 1e-6);
    o.transform().translate({0, 0, 2});
    EXPECT_NEAR(o.transform().position().x, 2, 1e-5);

    for (engine::Vec3 e :
         {engine::Vec3(10, 20, 30), engine::Vec3(350, 100, 5), engine::Vec3(0, 270, 0)}) {
        engine::Vec3 back = engine::math::toEuler(engine::math::fromEuler(e));
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

TEST_F(TransformTest, LookAtForwardAndMoveTowards) {
    auto& o = make("o");
    o.transform().setPosition({0, 0, 0});
    o.transform().lookAt({0, 10, 10});
    engine::Vec3 f = o.transform().forward();
    EXPECT_NEAR(f.y, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5);

    o.transform().setForward({-1, 0, 0});
    EXPECT_NEAR(o.transform().forward().x, -1, 1e-5);

    engine::Vec3 p = engine::math::moveTowards(engine::Vec3(0), engine::Vec3(3, 4, 0), 2);
    EXPECT_NEAR(glm::length(p), 2, 1e-5);
    EXPECT_EQ(engine::math::moveTowards(engine::Vec3(0), engine::Vec3(3, 4, 0), 6),
              engine::Vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(engine::math::lerp(0.0f, 10.0f, 2.0f), 10);
    EXPECT_FLOAT_EQ(engine::math::lerpUnclamped(0.0f, 10.0f, 2.0f), 20);
}

TEST_F(TransformTest, ChildPoseFollowsParent) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.transform().setPosition({1, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 1});
    engine::Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 3, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    child.transform().setPosition({1, 0, 4});
    EXPECT_NEAR(child.transform().localPosition().x, -2, 1e-5);
}
