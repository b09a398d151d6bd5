/*
 * Runs the video SDK as a cycle: initialising starts a fill, a due fill makes one ad ready, a show
 * uses it up, and the end of that show starts the next fill. Results reach the caller through the
 * main-thread queue, never inside the call to show. The whole cycle lives in one process-wide
 * state.
 */
#include "packages/ads/VideoAds.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "packages/ads/AdDelivery.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/platform/Platform.hpp"

#include <algorithm>
#include <cctype>

namespace packages::ads::video {
namespace {

struct VideoState {
    Script script;
    bool initialized = false;
    bool testMode = false;
    bool ready = false;
    // Empty when no fill is under way. A fill that never completes also leaves it empty and stops
    // the cycle, since later fills start only from a show that had a ready ad.
    std::optional<LoadOutcome::Due> fill;
};

engine::ProcessStatic<VideoState> state{VideoState{}};

void startFill() {
    LoadOutcome::Due due = state->script.nextLoad().dueFromNow();
    state->fill = due.never ? std::nullopt : std::optional(due);
}

bool isNumber(std::string_view text) {
    // The empty check is needed because all_of is true for an empty range. The unsigned parameter
    // keeps isdigit defined for bytes above 127.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool knownPlacement(std::string_view placementId) {
    return placementId == defaultPlacement || placementId == rewardedPlacement;
}

void report(const ShowOptions& options, ShowResult result) {
    // A show can fail before initialize has ever succeeded, so the queue may not have a system
    // draining it yet.
    ads::detail::ensureDelivery();
    if (options.resultCallback) {
        postToMainThread([callback = options.resultCallback, result] { callback(result); });
    }
}

} // namespace

void initialize(std::string_view gameId, bool testMode) {
    if (state->initialized || !isSupported()) {
        return;
    }
    if (!isNumber(gameId)) {
        engine::log::error("Video ads: the game id '" + std::string(gameId) +
                           "' is not a number; the SDK is not initialised.");
        return;
    }
    ads::detail::ensureDelivery();
    // Set only once the id has passed, so a call with a bad id does not block a later one with a
    // good id.
    state->initialized = true;
    state->testMode = testMode;
    startFill();
}

bool isSupported() {
    return platform::isAndroid();
}

bool isInitialized() {
    return state->initialized;
}

bool isShowing() {
    auto ad = shownAd();
    return ad && ad->kind == AdKind::VideoSdk;
}

bool testMode() {
    return state->testMode;
}

bool isReady() {
    return isReady(defaultPlacement);
}

bool isReady(std::string_view placementId) {
    return state->initialized && state->ready && knownPlacement(placementId);
}

void show(std::optional<std::string_view> placementId, ShowOptions options) {
    std::string_view placement = placementId.value_or(defaultPlacement);
    // A refused show leaves the ready ad and the script's queued shows untouched.
    if (!isReady(placement) || shownAd()) {
        report(options, ShowResult::Failed);
        return;
    }
    state->ready = false;
    ShowEnd end = state->script.nextShow();
    if (end == ShowEnd::Failed) {
        report(options, ShowResult::Failed);
        // Nothing was shown, so no end callback will come to start the next fill; it has to start
        // here.
        startFill();
        return;
    }
    // The result needs no check: beginShow refuses only while another ad is showing, which was
    // ruled out above.
    ads::detail::beginShow(AdKind::VideoSdk, std::string(placement), end,
                           [callback = std::move(options.resultCallback)](bool watchedToEnd) {
                               // The next ad fills while the result is handled.
                               startFill();
                               if (callback) {
                                   callback(watchedToEnd ? ShowResult::Finished
                                                         : ShowResult::Skipped);
                               }
                           });
}

Script& script() {
    return state->script;
}

namespace detail {

void advance() {
    if (state->fill && state->fill->reached()) {
        // Cleared so that a fill counts once; left in place, it would make an ad ready again at
        // the next advance, even while the last one is on screen.
        state->fill.reset();
        state->ready = true;
    }
}

} // namespace detail

} // namespace packages::ads::video
