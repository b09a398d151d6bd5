#pragma once

#include "engine/core/EngineSystem.hpp"

#include <functional>

namespace packages::ads {

// Every SDK callback (an ad closed, a reward, a video result) reaches the game on the main
// thread: it is queued, from any thread, and run at the next input phase of the frame, before
// any behaviour's start or update, so the game sees a reward within the frame it arrives. The
// same phase first advances the simulated SDKs: loads that are due complete and shown ads that
// reached their end close.
class AdDelivery : public engine::EngineSystem {
public:
    void onInput() override;
};

// Queues a callback for the main thread (thread-safe).
void postToMainThread(std::function<void()> callback);

namespace detail {
// Makes sure the running engine drains the queue; every SDK entry point calls it.
void ensureDelivery();
} // namespace detail

} // namespace packages::ads
