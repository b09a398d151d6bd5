#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class EngineObject;

// Shared by an object and every handle to it; cleared when the object dies, so handles read
// empty from that moment on even though the memory is only freed at the end of the frame.
struct Anchor {
    EngineObject* target = nullptr;
};

// Using an empty handle is the engine's missing-reference fault: the frame loop catches it, logs
// it and abandons only the callback that made it.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a scene holds (objects and components): identity and liveness.
class EngineObject {
public:
    EngineObject() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    virtual ~EngineObject() { anchor_->target = nullptr; }
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // From a flag of its own, not the anchor: the frame's walks over every behaviour then read
    // each one's memory only, not a second allocation as well.
    bool alive() const { return alive_; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

protected:
    void markDead() {
        anchor_->target = nullptr;
        alive_ = false;
    }

private:
    std::shared_ptr<Anchor> anchor_;
    bool alive_ = true;
};

// A handle to an object or component that tests empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Through the base: a component may have a field of its own called anchor.
    Ref(T* target)
        : anchor_(target ? static_cast<const EngineObject*>(target)->anchor() : nullptr),
          ptr_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : anchor_(other.anchorPtr()), ptr_(other.rawPtr()) {}

    T* get() const { return anchor_ && anchor_->target ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<Anchor>& anchorPtr() const { return anchor_; }
    T* rawPtr() const { return ptr_; }

private:
    T& deref() const {
        T* target = get();
        if (!target) {
            throw MissingReferenceError("a reference to a missing or destroyed object was used");
        }
        return *target;
    }

    std::shared_ptr<Anchor> anchor_;
    T* ptr_ = nullptr;
};

} // namespace engine
