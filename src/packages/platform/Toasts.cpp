/*
 * Carries toasts from the UI thread to the main thread through an inbox and keeps them there in a
 * queue whose front is on screen. handOverToast fills the inbox, onInput drains it once a frame
 * and retires the front, and currentToast returns that front. A toast therefore becomes visible
 * only after the next input phase.
 */
#include "packages/platform/Toasts.hpp"

#include "engine/core/Statics.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/platform/Inbox.hpp"

#include <deque>
#include <vector>

namespace packages::platform {
namespace {

// Handed over from the UI thread, not yet seen by the main thread.
Inbox<ToastRecord>& inbox() {
    static Inbox<ToastRecord> toasts;
    return toasts;
}

// Main thread: the toast on screen first, then those waiting.
engine::ProcessStatic<std::deque<ToastRecord>> onScreen{std::deque<ToastRecord>{}};

} // namespace

std::optional<ToastRecord> currentToast() {
    if (onScreen->empty()) {
        return std::nullopt;
    }
    return onScreen->front();
}

void ToastSystem::onInput() {
    std::vector<ToastRecord> arrived = inbox().take();
    auto& queue = onScreen.get();
    double now = engine::Engine::current().time().unscaledTime();
    if (!queue.empty() && now - queue.front().shownAt >= queue.front().seconds) {
        queue.pop_front();
        if (!queue.empty()) {
            // Its time starts now, not when it was posted, so a toast that waited still gets its
            // full seconds.
            queue.front().shownAt = now;
        }
    }
    for (ToastRecord& toast : arrived) {
        queue.push_back(std::move(toast));
        if (queue.size() == 1) {
            queue.front().shownAt = now;
        }
    }
}

namespace detail {

void handOverToast(std::string text, double seconds) {
    inbox().add({std::move(text), seconds, std::this_thread::get_id(), 0});
}

void ensureToastSystem() {
    if (engine::Engine::exists()) {
        engine::Engine::current().ensureSystem<ToastSystem>();
    }
}

} // namespace detail

} // namespace packages::platform
