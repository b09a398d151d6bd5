#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// Waits inside a timed routine: `co_await seconds(0.25f)` (scaled game time) or
// `co_await nextFrame()`.
struct WaitSeconds {
    float seconds;
};
struct WaitNextFrame {};
inline WaitSeconds seconds(float s) {
    return {s};
}
inline WaitNextFrame nextFrame() {
    return {};
}

// A step-wise routine of a behaviour, written as a C++20 coroutine returning Routine and
// started with Behaviour::startRoutine. The engine resumes it; it never runs on its own.
class Routine {
public:
    enum class Wait { None, Frame, Seconds };

    struct promise_type {
        Wait wait = Wait::None;
        float waitSeconds = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitNextFrame) {
            wait = Wait::Frame;
            return {};
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void resume() { handle_.resume(); }

private:
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

} // namespace engine
