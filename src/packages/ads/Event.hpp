#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace packages::ads {

// An SDK event. A handler attached twice runs twice; detach removes its latest attachment and is
// no error when it is not attached, so "detach, then attach" leaves it attached exactly once.
template <class... Args>
class Event {
public:
    using Handler = void (*)(Args...);

    void attach(Handler handler) { handlers_.push_back(handler); }
    void detach(Handler handler) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) {
            handlers_.erase(std::next(it).base());
        }
    }
    std::size_t attachments(Handler handler) const {
        return static_cast<std::size_t>(std::count(handlers_.begin(), handlers_.end(), handler));
    }

    // Handlers attached or detached by a handler take effect from the next raise.
    void raise(Args... args) const {
        const std::vector<Handler> now = handlers_;
        for (Handler handler : now) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace packages::ads
