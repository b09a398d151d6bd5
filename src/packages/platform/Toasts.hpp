#pragma once

#include "engine/core/EngineSystem.hpp"

#include <optional>
#include <string>
#include <thread>

// Native toasts. A toast is shown on the UI thread and handed over to the main thread, where the
// window draws the one on screen; toasts shown while one is up wait their turn, as on a phone.
namespace packages::platform {

inline constexpr double longToastSeconds = 3.5;
inline constexpr double shortToastSeconds = 2.0;

struct ToastRecord {
    std::string text;
    double seconds = 0;
    // The thread that showed it.
    std::thread::id shownOn;
    // Unscaled engine time when it came on screen.
    double shownAt = 0;
};

// The toast on screen now (main thread).
std::optional<ToastRecord> currentToast();

// Takes the handed-over toasts at each frame's input phase and ends the one whose time is up.
class ToastSystem : public engine::EngineSystem {
public:
    void onInput() override;
};

namespace detail {
// Thread-safe: the Toast class calls it from the UI thread.
void handOverToast(std::string text, double seconds);
// Main thread: makes sure the running engine takes handed-over toasts.
void ensureToastSystem();
} // namespace detail

} // namespace packages::platform
