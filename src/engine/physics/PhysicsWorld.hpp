#pragma once

#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Scene;

// One Bullet dynamics world: the bodies, colliders and joints of one loaded scene.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& dynamicsWorld() const { return *world_; }
    btBroadphaseInterface& broadphase() const { return *broadphase_; }
    // Empty once its scene has been unloaded.
    const Scene* scene() const { return scene_; }

private:
    friend class PhysicsSystem;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    const Scene* scene_;
};

} // namespace engine
