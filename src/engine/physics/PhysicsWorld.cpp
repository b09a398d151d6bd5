#include "engine/physics/PhysicsWorld.hpp"

#include "engine/physics/QueryBroadphase.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

// Bullet's default pools of 4096 contact manifolds and collision algorithms are written through
// when made: milliseconds per world, in the first step of every scene. A level holds far fewer
// contacts at once, and past the pools Bullet allocates each one itself, with the same results.
btDefaultCollisionConstructionInfo pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

} // namespace

PhysicsWorld::PhysicsWorld(const Scene* scene)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(pools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<QueryBroadphase>()),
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
