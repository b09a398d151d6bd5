#include "engine/physics/QueryBroadphase.hpp"

#include "engine/physics/BulletMath.hpp"

#include <btBulletCollisionCommon.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

// Each ray and box query is handed to Bullet's own broadphase and to ours, fed the same objects
// and moves: both must meet the same objects in the same order (the first of two equally near
// hits wins), and find the same pairs in the same order (the order the solver takes them in).
struct Met : btBroadphaseRayCallback {
    Met(const btVector3& from, const btVector3& to) { engine::bullet::aim(*this, from, to); }
    std::vector<void*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(proxy->m_clientObject);
        return true;
    }
};

struct Overlapping : btBroadphaseAabbCallback {
    std::vector<void*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(proxy->m_clientObject);
        return true;
    }
};

class QueryBroadphaseTest : public ::testing::Test {
protected:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase bullet;
    engine::QueryBroadphase ours;
    std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> proxies;
    std::mt19937 random{7};
    int next = 1;

    // A broadphase frees its trees but not the proxies still in them.
    ~QueryBroadphaseTest() override {
        for (auto& [a, b] : proxies) {
            bullet.destroyProxy(a, &dispatcher);
            ours.destroyProxy(b, &dispatcher);
        }
    }

    float uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    btVector3 point(float reach) {
        return {uniform(-reach, reach), uniform(-2, 6), uniform(-reach, reach)};
    }
    void box(btVector3& low, btVector3& high) {
        btVector3 centre = point(60);
        // Mostly small objects, some ground-sized ones, and stacked copies whose hits tie.
        float size = uniform(0, 1) < 0.1f ? uniform(20, 80) : uniform(0.2f, 4);
        btVector3 half(size * uniform(0.2f, 1), uniform(0.05f, 2), size * uniform(0.2f, 1));
        low = centre - half;
        high = centre + half;
    }
    void add() {
        btVector3 low, high;
        box(low, high);
        int copies = uniform(0, 1) < 0.1f ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            void* id = reinterpret_cast<void*>(static_cast<std::intptr_t>(next++));
            proxies.emplace_back(bullet.createProxy(low, high, 0, id, 1, -1, &dispatcher),
                                 ours.createProxy(low, high, 0, id, 1, -1, &dispatcher));
        }
    }
    // A few objects drive about at every step, as bodies do, and stay in the moving set.
    void drive() {
        for (std::size_t i = 0; i < 6 && i < proxies.size(); ++i) {
            auto& [a, b] = proxies[i];
            btVector3 by(std::sin(0.1f * next + i) * 0.3f, 0, std::cos(0.1f * next + i) * 0.3f);
            ++next;
            bullet.setAabb(a, a->m_aabbMin + by, a->m_aabbMax + by, &dispatcher);
            ours.setAabb(b, b->m_aabbMin + by, b->m_aabbMax + by, &dispatcher);
        }
    }
    static std::vector<std::pair<void*, void*>> pairs(btBroadphaseInterface& broadphase) {
        std::vector<std::pair<void*, void*>> found;
        const btBroadphasePairArray& all =
            broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i) {
            found.emplace_back(all[i].m_pProxy0->m_clientObject, all[i].m_pProxy1->m_clientObject);
        }
        return found;
    }
    void step() {
        drive();
        ASSERT_EQ(pairs(bullet), pairs(ours));
        bullet.calculateOverlappingPairs(&dispatcher);
        ours.calculateOverlappingPairs(&dispatcher);
        ASSERT_EQ(pairs(bullet), pairs(ours));
    }
    void expectSameQueries(int count) {
        for (int i = 0; i < count; ++i) {
            btVector3 from = point(70);
            btVector3 to = uniform(0, 1) < 0.5f ? from + point(8) : point(70);
            if ((to - from).length() < 1e-3f) {
                continue;
            }
            // Along an axis now and then, where one direction has no inverse.
            if (i % 7 == 0) {
                to = btVector3(from.x(), to.y(), from.z());
            }
            Met a(from, to), b(from, to);
            bullet.rayTest(from, to, a);
            ours.rayTest(from, to, b);
            ASSERT_EQ(a.objects, b.objects) << "ray " << i;
            btVector3 low, high;
            box(low, high);
            Overlapping c, d;
            bullet.aabbTest(low, high, c);
            ours.aabbTest(low, high, d);
            ASSERT_EQ(c.objects, d.objects) << "box " << i;
        }
    }
};

TEST_F(QueryBroadphaseTest, MeetsWhatBulletMeetsInBulletsOrder) {
    for (int i = 0; i < 150; ++i) {
        add();
    }
    expectSameQueries(200); // all still in the moving set
    // They settle into the fixed set, which Bullet goes on reshaping over the next steps, and
    // after a while ours walks its copy.
    for (int s = 0; s < 60; ++s) {
        step();
        expectSameQueries(20);
    }
    ASSERT_GT(bullet.m_sets[1].m_leaves, 100);
    ASSERT_GT(pairs(bullet).size(), 50u);
    // Moves take objects out of the fixed set, removals and new objects change it, and the
    // objects settle again over the following steps.
    for (int round = 0; round < 12; ++round) {
        for (int k = 0; k < 4; ++k) {
            auto& [a, b] = proxies[random() % proxies.size()];
            btVector3 low, high;
            box(low, high);
            bullet.setAabb(a, low, high, &dispatcher);
            ours.setAabb(b, low, high, &dispatcher);
        }
        if (round % 3 == 0) {
            std::size_t gone = random() % proxies.size();
            bullet.destroyProxy(proxies[gone].first, &dispatcher);
            ours.destroyProxy(proxies[gone].second, &dispatcher);
            proxies.erase(proxies.begin() + static_cast<std::ptrdiff_t>(gone));
            add();
        }
        for (int s = 0; s < 40; ++s) {
            expectSameQueries(10);
            step();
        }
    }
}

} // namespace
