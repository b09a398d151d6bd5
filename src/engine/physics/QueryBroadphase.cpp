#include "engine/physics/QueryBroadphase.hpp"

#include <algorithm>

namespace engine {

namespace {

// The copy pays off from this size of the fixed set.
constexpr int smallestCopied = 16;
// Copying takes some 50 us for a hundred objects, and the fixed set may change at every step
// while scenery moves now and then: until it has stood this many steps, queries take Bullet's way.
constexpr int settledSteps = 30;
// Leaves split top-down into groups of this many, each joined bottom-up: a third deeper than a
// tree joined bottom-up as a whole, at a tenth of its cost.
constexpr int bottomUpGroup = 32;

// Bullet's own calls, for the leaves of the moving set.
struct HandOnRay : btDbvt::ICollide {
    explicit HandOnRay(btBroadphaseRayCallback& callback) : callback(callback) {}
    btBroadphaseRayCallback& callback;
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
};

struct HandOnBox : btDbvt::ICollide {
    explicit HandOnBox(btBroadphaseAabbCallback& callback) : callback(callback) {}
    btBroadphaseAabbCallback& callback;
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
};

// What Bullet's own pair search does with each leaf it finds overlapping a moved one.
struct NewPairs : btDbvt::ICollide {
    NewPairs(btDbvtBroadphase& broadphase, const btDbvtNode* moved)
        : broadphase(broadphase), moved(moved) {}
    btDbvtBroadphase& broadphase;
    const btDbvtNode* moved;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a != b) {
            broadphase.m_paircache->addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data),
                                                       static_cast<btBroadphaseProxy*>(b->data));
            ++broadphase.m_newpairs;
        }
    }
    void Process(const btDbvtNode* leaf) override { Process(leaf, moved); }
};

struct Meet : btDbvt::ICollide {
    explicit Meet(std::vector<const btDbvtNode*>& met) : met(met) {}
    std::vector<const btDbvtNode*>& met;
    void Process(const btDbvtNode* leaf) override {
        met.push_back(static_cast<const btDbvtNode*>(leaf->data));
    }
};

struct Copy : btDbvt::ICollide {
    explicit Copy(btDbvt& into) : into(into) {}
    btDbvt& into;
    void Process(const btDbvtNode* leaf) override {
        into.insert(leaf->volume, const_cast<btDbvtNode*>(leaf));
    }
};

int depthOf(const btDbvtNode* n) {
    int depth = 0;
    for (; n->parent; n = n->parent) {
        ++depth;
    }
    return depth;
}

// Whether Bullet's walk of the fixed set meets leaf a before leaf b.
bool metBefore(const btDbvtNode* a, const btDbvtNode* b) {
    int da = depthOf(a);
    int db = depthOf(b);
    for (; da > db; --da) {
        a = a->parent;
    }
    for (; db > da; --db) {
        b = b->parent;
    }
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->parent->childs[1] == a;
}

bool inFixedSet(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->stage == btDbvtBroadphase::STAGECOUNT;
}

} // namespace

void QueryBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    if (!copyReady()) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
        return;
    }
    busy_ = true;
    HandOnRay handOn(rayCallback);
    m_sets[0].rayTestInternal(m_sets[0].m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                              rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax,
                              stack_, handOn);
    met_.clear();
    Meet meet(met_);
    copy_.rayTestInternal(copy_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                          rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax, stack_,
                          meet);
    handOnInOrder(handOn);
}

void QueryBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
    if (!copyReady()) {
        btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
        return;
    }
    busy_ = true;
    HandOnBox handOn(callback);
    btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    m_sets[0].collideTV(m_sets[0].m_root, bounds, handOn);
    met_.clear();
    Meet meet(met_);
    copy_.collideTV(copy_.m_root, bounds, meet);
    handOnInOrder(handOn);
}

// A query made from a callback of another takes Bullet's way: the found leaves are in use.
bool QueryBroadphase::copyReady() {
    if (busy_ || m_sets[1].m_leaves < smallestCopied ||
        (copyStale_ && unchangedSteps_ < settledSteps)) {
        return false;
    }
    if (copyStale_) {
        copyFixedSet();
    }
    return true;
}

// A leaf's box lies inside its parents' boxes in both trees, so the copy meets exactly the leaves
// Bullet's walk would; Bullet's walk takes an inner node's second child before its first.
void QueryBroadphase::handOnInOrder(btDbvt::ICollide& handOn) {
    if (met_.size() > 1) {
        std::sort(met_.begin(), met_.end(), metBefore);
    }
    for (const btDbvtNode* leaf : met_) {
        handOn.Process(leaf);
    }
    busy_ = false;
}

void QueryBroadphase::copyFixedSet() {
    copy_.clear();
    Copy copy(copy_);
    btDbvt::enumLeaves(m_sets[1].m_root, copy);
    copy_.optimizeTopDown(bottomUpGroup);
    copyStale_ = false;
}

void QueryBroadphase::fixedSetChanged() {
    copyStale_ = true;
    unchangedSteps_ = 0;
}

// The fixed set loses a leaf when its object moves or goes, and gains leaves only in the pair
// update, where objects that stood still settle into it.
void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (inFixedSet(proxy)) {
        fixedSetChanged();
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

// A moved object that left its bounds looks for new pairs, first in the fixed set, then in the
// moving one: Bullet's own search with the fixed set's part through the copy, in Bullet's order,
// so pairs are added in the same order.
void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
    if (inFixedSet(proxy)) {
        fixedSetChanged();
    }
    if (m_deferedcollide || !copyReady()) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // Bullet counts an update exactly when the object left its bounds and searches for pairs.
    unsigned updates = m_updates_done;
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = false;
    if (m_updates_done == updates) {
        return;
    }
    const btDbvtNode* moved = static_cast<btDbvtProxy*>(proxy)->leaf;
    NewPairs pairs(*this, moved);
    busy_ = true;
    met_.clear();
    Meet meet(met_);
    copy_.collideTV(copy_.m_root, moved->volume, meet);
    handOnInOrder(pairs);
    m_sets[0].collideTTpersistentStack(m_sets[0].m_root, moved, pairs);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    int fixed = m_sets[1].m_leaves;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    if (m_sets[1].m_leaves != fixed) {
        fixedSetChanged();
    } else {
        ++unchangedSteps_;
    }
}

void QueryBroadphase::resetPool(btDispatcher* dispatcher) {
    fixedSetChanged();
    btDbvtBroadphase::resetPool(dispatcher);
}

} // namespace engine
