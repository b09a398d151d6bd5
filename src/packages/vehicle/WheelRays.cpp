#include "packages/vehicle/WheelRays.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace packages::vehicle {

namespace {

// The wheel rays lie this far inside the searched box at least; its bounds tests round far less.
constexpr btScalar inside = 0.04f;
constexpr btScalar margin = 0.05f;

// Every object the swept box meets, in the broadphase's walk order.
struct Gather : btBroadphaseRayCallback {
    explicit Gather(std::vector<btBroadphaseProxy*>& found) : found(found) {
        m_rayDirectionInverse = btVector3(BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT);
        m_signs[0] = 0;
        m_signs[1] = 1;
        m_signs[2] = 0;
        m_lambda_max = 1e-3f;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }

    std::vector<btBroadphaseProxy*>& found;
};

} // namespace

void WheelRays::beginUpdate(const btRaycastVehicle& vehicle) {
    ready_ = false;
    near_.clear();
    // Only the tree broadphase gives the walk this follows; any other is walked for each ray.
    if (!dynamic_cast<btDbvtBroadphase*>(&broadphase_) || vehicle.getNumWheels() == 0) {
        return;
    }
    // Each wheel's ray as Bullet casts it: down its direction from its hard point, its rest
    // length and radius long.
    const btTransform& chassis = vehicle.getChassisWorldTransform();
    low_ = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    high_ = -low_;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const btWheelInfo& w = vehicle.getWheelInfo(i);
        btVector3 from = chassis(w.m_chassisConnectionPointCS);
        btVector3 to = from + chassis.getBasis() * w.m_wheelDirectionCS *
                                  (w.getSuspensionRestLength() + w.m_wheelsRadius);
        for (const btVector3& end : {from, to}) {
            low_.setMin(end);
            high_.setMax(end);
        }
    }
    // A box swept a millimetre down from its middle meets every object whose bounds overlap it.
    btVector3 middle = (low_ + high_) / 2;
    btVector3 half = (high_ - low_) / 2 + btVector3(margin, margin, margin);
    Gather gather(near_);
    broadphase_.rayTest(middle, middle - btVector3(0, 1e-3f, 0), gather, -half, half);
    low_ -= btVector3(inside, inside, inside);
    high_ += btVector3(inside, inside, inside);
    ready_ = true;
}

bool WheelRays::holds(const btVector3& point) const {
    for (int i = 0; i < 3; ++i) {
        if (!(point[i] >= low_[i] && point[i] <= high_[i])) {
            return false;
        }
    }
    return true;
}

void WheelRays::rayTest(const btVector3& from, const btVector3& to,
                        btBroadphaseRayCallback& callback) {
    if (!ready_ || !holds(from) || !holds(to)) {
        broadphase_.rayTest(from, to, callback);
        return;
    }
    for (btBroadphaseProxy* proxy : near_) {
        const btDbvtVolume& volume = static_cast<btDbvtProxy*>(proxy)->leaf->volume;
        btVector3 bounds[2] = {volume.Mins(), volume.Maxs()};
        btScalar enter = 1;
        if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, enter, 0,
                       callback.m_lambda_max)) {
            callback.process(proxy);
        }
    }
}

} // namespace packages::vehicle
