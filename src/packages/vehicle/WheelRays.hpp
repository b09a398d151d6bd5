#pragma once

#include <LinearMath/btVector3.h>
#include <vector>

class btBroadphaseInterface;
class btBroadphaseProxy;
class btRaycastVehicle;
struct btBroadphaseRayCallback;

namespace packages::vehicle {

// The broadphase side of a vehicle's wheel rays: the objects near all its wheels are found once
// per vehicle update, and each wheel's ray then meets those its bounds test lets through, in the
// order and by the test of the broadphase's own ray walk, so each ray meets exactly the objects
// that walk would have given it.
class WheelRays {
public:
    explicit WheelRays(btBroadphaseInterface& broadphase) : broadphase_(broadphase) {}

    // At the start of each vehicle update, with its chassis where this update takes it.
    void beginUpdate(const btRaycastVehicle& vehicle);
    // The objects whose bounds the ray from `from` to `to` crosses, to `callback` (set up for
    // that ray as the broadphase expects).
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback);

private:
    bool holds(const btVector3& point) const;

    btBroadphaseInterface& broadphase_;
    bool ready_ = false;
    btVector3 low_{0, 0, 0};
    btVector3 high_{0, 0, 0};
    std::vector<btBroadphaseProxy*> near_;
};

} // namespace packages::vehicle
