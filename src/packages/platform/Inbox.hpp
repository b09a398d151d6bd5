#pragma once

#include "engine/core/Statics.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace packages::platform {

// Items that any thread may hand in and one thread takes all at once, in the order they came.
// Emptied by statics::resetAll, so nothing handed in during one test reaches the next.
template <class T>
class Inbox {
public:
    Inbox() {
        engine::statics::registerReset([this] { take(); });
    }
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    void add(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    std::vector<T> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }

private:
    std::mutex mutex_;
    std::vector<T> items_;
};

} // namespace packages::platform
