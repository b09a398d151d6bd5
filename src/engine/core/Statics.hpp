#pragma once

#include "engine/core/Ref.hpp"

#include <functional>
#include <utility>

namespace engine {

// Process-wide statics of game classes register a reset here, so a test can start from a fresh
// process state with one call.
namespace statics {
void registerReset(std::function<void()> reset);
void resetAll();
} // namespace statics

// A process-wide value that returns to its initial value on statics::resetAll().
template <class T>
class ProcessStatic {
public:
    explicit ProcessStatic(T initial) : value_(initial), initial_(std::move(initial)) {
        statics::registerReset([this] { value_ = initial_; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    ProcessStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
    T initial_;
};

// A process-wide handle to a live object (a singleton's `instance`): empty again on
// statics::resetAll(), and empty whenever its object is gone.
template <class T>
class StaticRef {
public:
    StaticRef() {
        statics::registerReset([this] { ref_.reset(); });
    }
    StaticRef(const StaticRef&) = delete;
    StaticRef& operator=(const StaticRef&) = delete;

    StaticRef& operator=(T* target) {
        ref_ = Ref<T>(target);
        return *this;
    }
    T* get() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    T* operator->() const { return ref_.operator->(); }

private:
    Ref<T> ref_;
};

} // namespace engine
