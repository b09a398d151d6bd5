#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: PCM floats in [-1, 1], interleaved when there is more than one channel.
// Clips are shared assets made by the game's own recipes; the window uploads them when it plays.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Seconds at pitch 1.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

} // namespace engine
