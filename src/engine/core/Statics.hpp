#pragma once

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

} // namespace engine
