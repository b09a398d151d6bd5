#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
struct Material;
struct Mesh;
} // namespace engine

namespace packages::vehicle {

// Tyre tracks on the ground: each sliding wheel lays a strip of flat quads behind it, one every
// `step` metres, each from where the last ended. The quads are pooled objects under one
// "SkidMarks" object of the active scene, all drawn with one quad mesh and a few shades of the
// one mark material, so they draw as a few instanced batches. At most `capacity` show: the
// oldest is taken up again first. A mark is opaque for the first quarter of its `lifetime`, so
// where a track's quads overlap it stays one even shade, and fades out over the rest in quarter
// steps of transparency, then it is gone.
class SkidMarks {
public:
    struct Settings {
        std::shared_ptr<engine::Material> material;
        std::size_t capacity = 200;
        float width = 0.35f;
        float lifetime = 30;
        float step = 0.4f;
    };

    SkidMarks(Settings settings, std::size_t wheels);
    ~SkidMarks();
    SkidMarks(const SkidMarks&) = delete;
    SkidMarks& operator=(const SkidMarks&) = delete;

    // The wheel slides over `point` (on the ground, at the height the mark is to lie) at game
    // time `now`: its track reaches there.
    void slide(std::size_t wheel, engine::Vec3 point, double now);
    // The wheel grips again or leaves the ground: its track ends.
    void lift(std::size_t wheel);
    // Shades the marks by their age and takes up those past their lifetime.
    void fade(double now);

    // The marks showing now.
    std::size_t count() const;

    static constexpr int shades = 4;

private:
    struct Mark {
        engine::Ref<engine::GameObject> object;
        double laidAt = 0;
        int shade = 0;
        // Until then it keeps its shade; faded out (only these marks show or hide them), never.
        double lookAt = 0;
    };

    void lay(engine::Vec3 from, engine::Vec3 to, double now);
    double nextLook(const Mark& mark) const;
    Mark& nextMark();

    Settings settings_;
    std::shared_ptr<engine::Mesh> quad_;
    std::vector<std::shared_ptr<engine::Material>> shades_;
    engine::Ref<engine::GameObject> root_;
    std::vector<Mark> marks_; // a ring, filled up to the capacity; the oldest at next_
    std::size_t next_ = 0;
    std::vector<std::optional<engine::Vec3>> trackEnds_; // per wheel
};

} // namespace packages::vehicle
