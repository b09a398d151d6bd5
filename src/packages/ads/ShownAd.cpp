/*
 * Keeps the one ad on screen and ends it by the player's choice or when its time runs out. Each
 * way of ending goes through endShown, which frees the slot and queues the ad's callback for the
 * main thread.
 */
#include "packages/ads/ShownAd.hpp"

#include "engine/core/Statics.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/ads/AdDelivery.hpp"

namespace packages::ads {
namespace {

struct Showing {
    ShownAd ad;
    bool watchedByItself = true;
    std::function<void(bool)> ended;
};

engine::ProcessStatic<std::optional<Showing>> showing{std::nullopt};

void endShown(bool watchedToEnd) {
    if (!showing.get()) {
        return;
    }
    // Taken out first, because emptying the slot destroys the callback stored in it. The slot is
    // free by the time the callback runs, so the callback may begin another ad.
    std::function<void(bool)> ended = std::move(showing.get()->ended);
    showing = std::nullopt;
    postToMainThread([ended = std::move(ended), watchedToEnd] { ended(watchedToEnd); });
}

} // namespace

std::optional<ShownAd> shownAd() {
    if (!showing.get()) {
        return std::nullopt;
    }
    return showing.get()->ad;
}

void finishShownAd() {
    endShown(true);
}

void skipShownAd() {
    endShown(false);
}

void closeShownAd() {
    // Closing counts as not watched to the end, just like skipping.
    endShown(false);
}

namespace detail {

bool beginShow(AdKind kind, std::string unit, ShowEnd byItself, std::function<void(bool)> ended) {
    if (showing.get()) {
        return false;
    }
    ensureDelivery();
    double now = engine::Engine::current().time().unscaledTime();
    showing =
        Showing{{kind, std::move(unit), now}, byItself == ShowEnd::Finished, std::move(ended)};
    return true;
}

void advanceShownAd() {
    if (!showing.get()) {
        return;
    }
    double now = engine::Engine::current().time().unscaledTime();
    if (now - showing.get()->ad.shownAt >= shownAdSeconds) {
        endShown(showing.get()->watchedByItself);
    }
}

} // namespace detail

} // namespace packages::ads
