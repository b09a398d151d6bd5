#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Pose.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class btCollisionObject;

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Joint;
class PhysicsWorld;
class Rigidbody;
class Scene;
class Transform;

// The engine's physics, made by the first collider, body or joint that wakes. Each loaded scene
// has its own Bullet world; persistent objects (the DontDestroyOnLoad scene) have theirs too, so
// they never touch the active scene's objects, and an object moved there changes worlds.
//
// Each fixed step, after every fixedUpdate (Engine::frame calls onFixedStep):
//   1. sync: colliders that woke, changed size or moved between bodies are placed; bodies whose
//      colliders or fields changed are rebuilt; kinematic bodies take their Transforms' poses, a
//      dynamic body whose Transform was moved by code jumps there (keeping its velocity), and
//      moved static colliders follow; joints are made or dropped.
//   2. one Bullet step of Time::fixedDeltaTime per world and no sub-steps: stepSimulation(dt, 0).
//      The step length is chosen in Time.hpp (1/60 s; Bullet vehicles need 60 Hz or more).
//      Bullet actions (a raycast vehicle) run inside it, after the solver and integration.
//   3. dynamic bodies' poses are written to their Transforms.
//   4. trigger events: every enter of this step, then every stay, then every exit, each in the
//      order of the pairs' colliders. A pair that starts overlapping gets its enter and its first
//      stay in the same step, so a pair gets one stay for every step it overlaps.
// Nothing depends on frame times, so equal fixed-step inputs give bit-identical motion.
//
// Hiding an object or disabling a collider takes it out of the world at once, without an exit
// event: that is deliberate (a trigger that switches itself off must not see its visitor leave).
// Trigger events reach disabled behaviours too, so a trigger can switch its behaviour on.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The world of a loaded scene, made on first use.
    PhysicsWorld& worldOf(const Scene& scene);
    // Step 1 at once, for code that reads Bullet between steps (ray casts do it themselves).
    void sync();
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, QueryTriggers triggers);
    // See physics::RaycastBatch.
    void beginRaycastBatch() { ++batchDepth_; }
    void endRaycastBatch();

    void onFixedStep() override;
    void onSceneUnloading() override;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    enum class Event { Enter, Stay, Exit };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
    };
    // A pair found in this step, before any callback has run.
    struct FoundPair {
        PairKey key;
        Collider* first;
        Collider* second;
    };
    // What the check of an unmoved collider reads, copied into arrays in colliders_ order: the
    // check streams through them and loads each collider, object and Transform from a known
    // address, instead of chasing from each collider to its object and up its parents one load
    // after another; and the parents a collider shares with the one before it (the rest of a
    // fence or a shed) are checked once. Every scenery collider is checked at every step and
    // ray cast, so this check is most of what the engine adds to a level's physics step.
    struct Watch {
        Collider* collider;
        const GameObject* object;   // the collider's
        const Transform* transform; // its object's
        const GameObject* frame;    // where its chain ends: its body's object, or the world
        const PhysicsWorld* world;  // scenery's and static triggers': its scene must stay
        std::uint32_t firstLink;    // its chain in watchLinks_
        std::uint32_t linkCount;
        std::uint32_t sharedLinks; // its last links are the previous collider's last ones
        // Its settings as built, to compare by their bits (noFields: only by value).
        const void* fields = nullptr;
        std::uint32_t fieldWords = 0;
        std::array<std::uint32_t, 3> builtBits{};
        Vec3 builtCenter{0, 0, 0};
        bool builtTrigger = false;
    };
    static constexpr std::uint32_t noFields = UINT32_MAX;

    template <class T>
    static void enlist(std::vector<T*>& list, T& item);
    template <class T>
    static void delist(std::vector<T*>& list, T& item);

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);

    void checkBody(Rigidbody& b);
    bool colliderChanged(Collider& c);
    void refreshWatches();
    void shareLinks(std::size_t slot);
    void rewatchChain(const Collider& c);
    bool settingsSame(const Watch& w, const Collider& c) const;
    bool settingsUnchanged(const Watch& w, const Collider& c) const;
    bool unchanged(const Watch& w, const Collider& c, bool previousUnchanged) const;
    void place(Collider& c);
    void unplace(Collider& c);
    void moveStatic(Collider& c);
    void markRebuild(Rigidbody& b);
    void takeOut(Rigidbody& b);
    void rebuild(Rigidbody& b);
    void applyPose(Rigidbody& b);
    void updateJoint(Joint& j);
    void dropConstraint(Joint& j);
    void followBody(Rigidbody& b);
    void writeBack(Rigidbody& b);

    // Into found_.
    void findContacts();
    const std::vector<Collider*>& touchingChildren(PhysicsWorld& world, btCollisionObject& compound,
                                                   btCollisionObject& other);
    // Takes found_ as the overlapping pairs.
    void report();
    void deliver(Event event, Collider& self, Collider& other);
    void notify(const std::vector<Behaviour*>& receivers, Event event, Collider& self,
                Collider& other);

    std::vector<std::unique_ptr<PhysicsWorld>> worlds_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::uint64_t nextColliderId_ = 1;
    std::vector<Contact> contacts_; // overlapping trigger pairs, sorted by their colliders' ids
    // Scratch kept from step to step, so a step allocates nothing for its pairs and events.
    std::vector<FoundPair> found_;
    std::vector<Contact> overlapping_;
    std::vector<std::pair<Event, Contact>> events_;
    std::vector<Collider*> touched_;
    std::vector<PoseLink> chain_;                     // scratch for pose walks
    std::vector<btCollisionObject*> candidates_;      // scratch for the trigger search
    std::vector<std::pair<int, Rigidbody*>> byDepth_; // the bodies, parents first
    bool depthsStale_ = true;
    std::uint64_t depthsParents_ = 0; // parentChanges() when byDepth_ was made
    std::vector<Watch> watches_;
    std::vector<PoseLink> watchLinks_;
    bool watchesStale_ = true; // a collider came, went or was placed since they were copied
    // The checkpoint the last sync took; only then are the chains known to hold.
    std::uint64_t checkedPoses_ = 0;
    bool posesChecked_ = false;
    int batchDepth_ = 0;
    bool batchSynced_ = false; // the open batch's first ray cast has synced
};

} // namespace engine
