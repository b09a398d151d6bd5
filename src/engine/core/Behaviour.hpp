#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

#include <cstdint>
#include <string_view>

namespace engine {

class Collider;

// A game behaviour: a component that the frame loop calls. See Engine.hpp for the frame order.
class Behaviour : public Component {
public:
    bool started() const { return started_; }

    // Delayed calls of this behaviour's methods by name, on scaled game time. They run even when
    // the object is hidden or the behaviour disabled, and die with the object.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Starts a routine; its first step runs inside this call. All routines of an object stop for
    // good when it is hidden or destroyed (not when this behaviour is merely disabled).
    std::uint64_t startRoutine(Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopAllRoutines();

protected:
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    // Once per rendered frame, whatever the frame time or time scale.
    virtual void onRenderFrame() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend class Lifecycle;
    friend class World;
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace engine
