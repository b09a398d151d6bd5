/*
 * Holds the listener's volume as one process-wide value that starts at 1.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/core/Math.hpp"
#include "engine/core/Statics.hpp"

#include <cmath>

namespace engine {
namespace {
// A function-local static is made at the first call, so callers need not care about the order in
// which globals are initialized.
ProcessStatic<float>& listenerVolume() {
    static ProcessStatic<float> volume(1.0f);
    return volume;
}
} // namespace

float AudioListener::volume() {
    return listenerVolume();
}

void AudioListener::setVolume(float volume) {
    if (!std::isnan(volume)) {
        listenerVolume() = math::clamp01(volume);
    }
}

} // namespace engine
