#pragma once

#include "packages/ads/AdScript.hpp"
#include "packages/ads/Event.hpp"
#include "packages/ads/ShownAd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The simulated ad-network SDK: an interstitial client per ad unit id and a rewarded-video
// client loaded for one. A load completes as the script says; a loaded ad is shown once and is
// then used up until a new load completes. Events reach their handlers on the main thread (see
// AdDelivery.hpp). Off Android there is no ad network: requests are taken and never fill.
// Main thread only.
namespace packages::ads {

namespace detail {
// Completes the loads that are due.
void advanceNetwork();
} // namespace detail

// The game never fills a request in.
struct AdRequest {};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class NetworkFormat { Interstitial, RewardedVideo };

// What both clients share: loading and the used-up rule.
class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
public:
    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    bool isLoaded() const { return loaded_; }

protected:
    explicit NetworkAd(NetworkFormat format) : format_(format) {}
    void requestLoad(std::string adUnitId);
    // Takes the loaded ad and puts it on screen; false (and nothing shown) when none is loaded,
    // when it fails to show, or while another ad is on screen.
    bool beginShow(AdKind kind, std::function<void(bool)> ended);

private:
    friend void detail::advanceNetwork();
    NetworkFormat format_;
    bool loaded_ = false;
    std::string loadedUnit_;
};

class InterstitialAd : public NetworkAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string adUnitId);

    const std::string& adUnitId() const { return adUnitId_; }
    void loadAd(const AdRequest& request);
    void show();

    // The player left the ad (watched, skipped or closed).
    Event<InterstitialAd&> onAdClosed;

private:
    explicit InterstitialAd(std::string adUnitId);
    std::string adUnitId_;
};

class RewardedVideoAd : public NetworkAd {
public:
    static std::shared_ptr<RewardedVideoAd> create();

    void loadAd(const AdRequest& request, std::string_view adUnitId);
    void show();

    // The video was watched to its end; raised before onAdClosed.
    Event<RewardedVideoAd&, const Reward&> onAdRewarded;
    Event<RewardedVideoAd&> onAdClosed;

private:
    RewardedVideoAd();
};

// The outcomes of the ad network's requests, one script per format.
Script& networkScript(NetworkFormat format);

// Every load request made since the last statics reset, in order (tests read it).
struct LoadRequest {
    NetworkFormat format;
    std::string adUnitId;
    long frame;
};
const std::vector<LoadRequest>& loadRequests();
std::size_t loadRequestCount(NetworkFormat format);

} // namespace packages::ads
