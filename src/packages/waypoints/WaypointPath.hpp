#pragma once

#include "engine/core/Math.hpp"

#include <cstddef>
#include <vector>

namespace packages::waypoints {

// A way through points at constant speed: straight segments between them or, smoothed, a curve
// through every point (Catmull-Rom, sampled finely), and when looped a last segment back to the
// first point. Distances are measured along the way.
class WaypointPath {
public:
    struct Place {
        engine::Vec3 position{0, 0, 0};
        // Unit length along the way; zero on a path without length.
        engine::Vec3 direction{0, 0, 0};
    };

    static constexpr int samplesPerSegment = 16;

    WaypointPath() = default;
    WaypointPath(std::vector<engine::Vec3> points, bool loop, bool smooth);

    bool empty() const { return points_ == 0; }
    bool looped() const { return loop_; }
    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    // Where the way passes point i (0 for the first; the first point again at length() when
    // looped is not counted).
    float distanceOf(std::size_t point) const;
    // The place at a distance: held to 0 to length(), or taken round the loop.
    Place at(float distance) const;

private:
    std::vector<engine::Vec3> samples_;
    std::vector<float> distances_; // along the way at each sample
    std::size_t points_ = 0;
    std::size_t stride_ = 1; // samples from one point to the next
    bool loop_ = false;
};

} // namespace packages::waypoints
