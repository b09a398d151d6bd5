#include "engine/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {

PhysicsWorld::PhysicsWorld(const Scene* scene)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      scene_(scene) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    // A level holds thousands of static colliders: only moving objects get new bounds each
    // step, and the physics system refreshes a static one when it moves.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

} // namespace engine
