/*
 * Answers load and show calls on the two network ad clients from one script per format. A load
 * request is recorded, given an outcome and kept in a pending list; the advance run in each input
 * phase marks the client of a due entry as loaded. A show uses that ad up and passes it to the
 * single shown-ad slot, whose end comes back through the main-thread queue and is raised as
 * events. Scripts, requests and pending loads share one process-wide state, while the loaded flag
 * belongs to each client.
 */
#include "packages/ads/AdNetwork.hpp"

#include "engine/core/Statics.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/ads/AdDelivery.hpp"
#include "packages/platform/Platform.hpp"

#include <algorithm>

namespace packages::ads {
namespace {

struct PendingLoad {
    // Weak, so that a pending load does not keep its client alive; the entry of a client that is
    // gone is dropped at the next advance.
    std::weak_ptr<NetworkAd> ad;
    std::string adUnitId;
    LoadOutcome::Due due;
};

struct NetworkState {
    Script interstitial;
    Script rewarded;
    std::vector<LoadRequest> requests;
    std::vector<PendingLoad> pending;
};

engine::ProcessStatic<NetworkState> state{NetworkState{}};

// What the simulated network pays for a watched video.
const Reward videoReward{"Reward", 1};

} // namespace

Script& networkScript(NetworkFormat format) {
    return format == NetworkFormat::Interstitial ? state->interstitial : state->rewarded;
}

const std::vector<LoadRequest>& loadRequests() {
    return state->requests;
}

std::size_t loadRequestCount(NetworkFormat format) {
    return static_cast<std::size_t>(
        std::count_if(state->requests.begin(), state->requests.end(),
                      [format](const LoadRequest& r) { return r.format == format; }));
}

void NetworkAd::requestLoad(std::string adUnitId) {
    detail::ensureDelivery();
    state->requests.push_back({format_, adUnitId, engine::Engine::current().time().frameCount()});
    // The script is asked even when the request cannot fill, so a queued outcome is used up by
    // such a request too.
    LoadOutcome outcome = networkScript(format_).nextLoad();
    // A request without a unit id, or on a platform without the network, fails: it never fills.
    if (adUnitId.empty() || !platform::isAndroid()) {
        outcome = LoadOutcome::never();
    }
    LoadOutcome::Due due = outcome.dueFromNow();
    if (!due.never) {
        state->pending.push_back({weak_from_this(), std::move(adUnitId), due});
    }
}

bool NetworkAd::beginShow(AdKind kind, std::function<void(bool)> ended) {
    if (!loaded_ || shownAd()) {
        return false;
    }
    // Cleared before the script is asked, so an ad that fails to show is used up as well. The
    // refusal above costs neither the ad nor a scripted outcome.
    loaded_ = false;
    ShowEnd end = networkScript(format_).nextShow();
    if (end == ShowEnd::Failed) {
        return false;
    }
    return detail::beginShow(kind, loadedUnit_, end, std::move(ended));
}

namespace detail {

void advanceNetwork() {
    auto& pending = state->pending;
    std::vector<PendingLoad> due;
    std::erase_if(pending, [&due](PendingLoad& p) {
        if (p.ad.expired()) {
            return true;
        }
        if (!p.due.reached()) {
            return false;
        }
        due.push_back(std::move(p));
        return true;
    });
    // Entries keep their request order, so when loads for units A and B of one client fall due
    // together, the client ends up holding B.
    for (PendingLoad& p : due) {
        if (auto ad = p.ad.lock()) {
            ad->loaded_ = true;
            ad->loadedUnit_ = std::move(p.adUnitId);
        }
    }
}

} // namespace detail

InterstitialAd::InterstitialAd(std::string adUnitId)
    : NetworkAd(NetworkFormat::Interstitial), adUnitId_(std::move(adUnitId)) {}

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::loadAd(const AdRequest&) {
    requestLoad(adUnitId_);
}

void InterstitialAd::show() {
    // The callback holds the client weakly: if the game lets go of it while the ad is on screen,
    // no event is raised.
    std::weak_ptr<InterstitialAd> self =
        std::static_pointer_cast<InterstitialAd>(shared_from_this());
    beginShow(AdKind::Interstitial, [self](bool) {
        if (auto ad = self.lock()) {
            ad->onAdClosed.raise(*ad);
        }
    });
}

RewardedVideoAd::RewardedVideoAd() : NetworkAd(NetworkFormat::RewardedVideo) {}

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::create() {
    return std::shared_ptr<RewardedVideoAd>(new RewardedVideoAd());
}

void RewardedVideoAd::loadAd(const AdRequest&, std::string_view adUnitId) {
    requestLoad(std::string(adUnitId));
}

void RewardedVideoAd::show() {
    std::weak_ptr<RewardedVideoAd> self =
        std::static_pointer_cast<RewardedVideoAd>(shared_from_this());
    beginShow(AdKind::NetworkRewardedVideo, [self](bool watchedToEnd) {
        // The locked pointer keeps the client alive through both events, even if a reward handler
        // drops the game's last reference.
        if (auto ad = self.lock()) {
            if (watchedToEnd) {
                ad->onAdRewarded.raise(*ad, videoReward);
            }
            ad->onAdClosed.raise(*ad);
        }
    });
}

} // namespace packages::ads
