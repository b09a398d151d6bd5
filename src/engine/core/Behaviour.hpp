#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class Collider;

// The frame's passes over behaviours, one bit each in a class's mask: a pass calls only the
// behaviours whose class has that hook of its own, so one that only waits for calls or routines
// costs the frame nothing.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, RenderFrame };
constexpr int frameHookCount = 4;
constexpr std::uint8_t frameHookBit(FrameHook hook) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}
constexpr std::uint8_t allFrameHooks = (1u << frameHookCount) - 1;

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

namespace detail {

// Seen from a class derived from T, a hook T does not override is still Behaviour's own member.
// A hook that cannot be seen from here (a private override, an overloaded name) counts as
// overridden, and so does every hook of a final class.
template <class T>
struct FrameHookProbe : T {
    template <class Member>
    static constexpr bool inherited(Member) {
        return std::is_same_v<Member, void (Behaviour::*)()>;
    }
    static constexpr std::uint8_t without(std::uint8_t mask, FrameHook hook) {
        return static_cast<std::uint8_t>(mask & ~frameHookBit(hook));
    }
    static constexpr std::uint8_t mask() {
        std::uint8_t m = allFrameHooks;
        if constexpr (requires { &FrameHookProbe::fixedUpdate; }) {
            m = inherited(&FrameHookProbe::fixedUpdate) ? without(m, FrameHook::FixedUpdate) : m;
        }
        if constexpr (requires { &FrameHookProbe::update; }) {
            m = inherited(&FrameHookProbe::update) ? without(m, FrameHook::Update) : m;
        }
        if constexpr (requires { &FrameHookProbe::lateUpdate; }) {
            m = inherited(&FrameHookProbe::lateUpdate) ? without(m, FrameHook::LateUpdate) : m;
        }
        if constexpr (requires { &FrameHookProbe::onRenderFrame; }) {
            m = inherited(&FrameHookProbe::onRenderFrame) ? without(m, FrameHook::RenderFrame) : m;
        }
        return m;
    }
};

} // namespace detail

// The frame hooks T has of its own (see FrameHook).
template <class T>
requires std::is_base_of_v<Behaviour, T>
constexpr std::uint8_t frameHooksOf() {
    if constexpr (std::is_final_v<T>) {
        return allFrameHooks;
    } else {
        return detail::FrameHookProbe<T>::mask();
    }
}

} // namespace engine
