/*
 * Turns the points into samples with the running distance at each, so that a distance can be
 * mapped to a place by binary search. The constructor does all of this; at() and distanceOf() only
 * read. samples_ and distances_ have equal length, and the distances start at 0 and do not
 * decrease, which the search in at() depends on.
 */
#include "packages/waypoints/WaypointPath.hpp"

#include <algorithm>
#include <cmath>

namespace packages::waypoints {

using engine::Vec3;

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

WaypointPath::WaypointPath(std::vector<Vec3> points, bool loop, bool smooth)
    : points_(points.size()), loop_(loop && points.size() > 1) {
    if (points.empty()) {
        return;
    }
    std::size_t n = points.size();
    std::size_t segments = loop_ ? n : n - 1;
    auto point = [&](std::ptrdiff_t i) {
        auto count = static_cast<std::ptrdiff_t>(n);
        if (loop_) {
            // C++'s % keeps the sign, so the count is added: with 4 points, -1 becomes 3.
            return points[static_cast<std::size_t>(((i % count) + count) % count)];
        }
        // On an open path the end points stand in for the missing neighbours.
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    stride_ = smooth ? samplesPerSegment : 1;
    samples_.push_back(points[0]);
    for (std::size_t s = 0; s < segments; ++s) {
        auto i = static_cast<std::ptrdiff_t>(s);
        for (std::size_t k = 1; k <= stride_; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(stride_);
            // Each segment's last sample is the point itself, free of rounding from the curve.
            samples_.push_back(
                k == stride_ ? point(i + 1)
                             : catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
    }
    distances_.reserve(samples_.size());
    distances_.push_back(0);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::length(samples_[i] - samples_[i - 1]));
    }
}

float WaypointPath::distanceOf(std::size_t point) const {
    if (point >= points_) {
        return length();
    }
    // On a smoothed path, point 2 is sample 32.
    return distances_[point * stride_];
}

WaypointPath::Place WaypointPath::at(float distance) const {
    if (samples_.empty()) {
        return {};
    }
    float total = length();
    if (!(total > 0)) {
        return {samples_.front(), Vec3(0, 0, 0)};
    }
    float d =
        loop_ ? distance - total * std::floor(distance / total) : std::clamp(distance, 0.0f, total);
    // The segment holding d, the later one at a point, so a figure there faces the way onward;
    // at the very end the last segment with a length.
    auto found = std::upper_bound(distances_.begin(), distances_.end(), d) - distances_.begin();
    // At the full length the search runs past the end. With distances 0, 4, 4 and d = 4, `end`
    // goes from 3 to 2, then back to 1, so the span divided by below is not 0.
    std::size_t end = std::min(static_cast<std::size_t>(found), distances_.size() - 1);
    while (end > 1 && distances_[end] == distances_[end - 1]) {
        --end;
    }
    std::size_t begin = end - 1;
    float span = distances_[end] - distances_[begin];
    Vec3 way = samples_[end] - samples_[begin];
    float t = std::clamp((d - distances_[begin]) / span, 0.0f, 1.0f);
    return {samples_[begin] + way * t, way / span};
}

} // namespace packages::waypoints
