/*
 * Decides when simulated loads complete and how shown ads end. A latency becomes an absolute frame
 * and time when the request is made, and is then polled against the engine clock. A script hands
 * out its queued outcomes first and falls back on a standing behaviour, which applyProfile sets
 * for both network formats and the video SDK at once.
 */
#include "packages/ads/AdScript.hpp"

#include "engine/runtime/Engine.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/VideoAds.hpp"

#include <algorithm>

namespace packages::ads {

LoadOutcome LoadOutcome::afterFrames(int frames) {
    return LoadOutcome(Kind::Frames, std::max(frames, 1));
}

LoadOutcome LoadOutcome::afterSeconds(double seconds) {
    return LoadOutcome(Kind::Seconds, std::max(seconds, 0.0));
}

LoadOutcome LoadOutcome::never() {
    return LoadOutcome(Kind::Never, 0);
}

LoadOutcome::Due LoadOutcome::dueFromNow() const {
    const engine::Time& time = engine::Engine::current().time();
    Due due;
    // Both limits must be met, so this floor holds for latencies in seconds too: zero seconds
    // asked for at frame 10 is due at frame 11.
    due.frame = time.frameCount() + 1;
    due.time = time.unscaledTime();
    switch (kind_) {
    case Kind::Frames:
        // Three frames asked for at frame 10 give frame 13; the time limit is the current time and
        // is already met.
        due.frame = time.frameCount() + static_cast<long>(amount_);
        break;
    case Kind::Seconds:
        due.time = time.unscaledTime() + amount_;
        break;
    case Kind::Never:
        due.never = true;
        break;
    }
    return due;
}

bool LoadOutcome::Due::reached() const {
    const engine::Time& now = engine::Engine::current().time();
    return !never && now.frameCount() >= frame && now.unscaledTime() >= time;
}

LoadOutcome Script::nextLoad() {
    // The standing behaviour is not used up, and loads and shows have separate queues, so queuing
    // one leaves the other alone.
    if (loads_.empty()) {
        return behaviour_.load;
    }
    LoadOutcome next = loads_.front();
    loads_.pop_front();
    return next;
}

ShowEnd Script::nextShow() {
    if (shows_.empty()) {
        return behaviour_.show;
    }
    ShowEnd next = shows_.front();
    shows_.pop_front();
    return next;
}

const std::vector<Profile>& profiles() {
    // The defaults of SdkBehaviour: filled after one second and watched to the end.
    const SdkBehaviour ready;
    const SdkBehaviour empty{LoadOutcome::never(), ShowEnd::Finished};
    static const std::vector<Profile> list = {
        {"both", "both SDKs fill and their ads play to the end", ready, ready},
        {"network", "only the ad network fills", ready, empty},
        {"video", "only the video SDK fills", empty, ready},
        {"none", "no ad ever fills", empty, empty},
        {"skip",
         "both SDKs fill and every ad is skipped",
         {ready.load, ShowEnd::Skipped},
         {ready.load, ShowEnd::Skipped}},
        {"fail",
         "both SDKs fill and every ad fails to show",
         {ready.load, ShowEnd::Failed},
         {ready.load, ShowEnd::Failed}},
    };
    return list;
}

std::vector<std::string_view> profileNames() {
    std::vector<std::string_view> names;
    for (const Profile& p : profiles()) {
        names.push_back(p.name);
    }
    return names;
}

std::optional<Profile> profileByName(std::string_view name) {
    for (const Profile& p : profiles()) {
        if (p.name == name) {
            return p;
        }
    }
    return std::nullopt;
}

void applyProfile(const Profile& profile) {
    // Loads already pending keep the due point they were given; the new behaviour applies from the
    // next unscripted request.
    networkScript(NetworkFormat::Interstitial).setBehaviour(profile.network);
    networkScript(NetworkFormat::RewardedVideo).setBehaviour(profile.network);
    video::script().setBehaviour(profile.video);
}

} // namespace packages::ads
