#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <vector>

namespace engine {

// Bullet's broadphase with a faster way through its fixed set for ray casts, box queries and the
// pair search of moved objects.
// Static objects settle one by one into that set, and the tree grown that way is deep (a level's
// hundred colliders: depth 22), so a short ray tests some 40 of its boxes. A balanced copy of the
// fixed set finds the same objects in far fewer tests, and hands them on in the order Bullet's
// own walk meets them, so every result stays the same, ties included, and pairs are found in the
// same order as before: the broadphase's own trees are untouched. While the fixed set keeps
// changing (scenery being moved), queries take Bullet's own way.
class QueryBroadphase : public btDbvtBroadphase {
public:
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

private:
    // Whether the copy is there to use (made at once if due).
    bool copyReady();
    void copyFixedSet();
    // Hands on the fixed set's leaves the copy met, in Bullet's order.
    void handOnInOrder(btDbvt::ICollide& handOn);
    void fixedSetChanged();

    btDbvt copy_; // its leaves hold the fixed set's leaves
    bool copyStale_ = true;
    int unchangedSteps_ = 0; // pair updates since the fixed set last changed
    btAlignedObjectArray<const btDbvtNode*> stack_;
    std::vector<const btDbvtNode*> met_;
    bool busy_ = false; // handing on met_
};

} // namespace engine
