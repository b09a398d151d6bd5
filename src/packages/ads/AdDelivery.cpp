#include "packages/ads/AdDelivery.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/ads/VideoAds.hpp"
#include "packages/platform/Inbox.hpp"

#include <exception>

namespace packages::ads {
namespace {

platform::Inbox<std::function<void()>>& queue() {
    static platform::Inbox<std::function<void()>> callbacks;
    return callbacks;
}

} // namespace

void postToMainThread(std::function<void()> callback) {
    queue().add(std::move(callback));
}

void AdDelivery::onInput() {
    detail::advanceNetwork();
    video::detail::advance();
    detail::advanceShownAd();
    // A callback queued by one of these runs at the next frame; a failing one is reported and
    // the others still run.
    for (auto& callback : queue().take()) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::log::error(std::string("An ad callback failed: ") + e.what());
        }
    }
}

namespace detail {
void ensureDelivery() {
    engine::Engine::current().ensureSystem<AdDelivery>();
}
} // namespace detail

} // namespace packages::ads
