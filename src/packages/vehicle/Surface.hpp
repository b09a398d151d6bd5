#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <limits>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace packages::vehicle {

// What a wheel rolls on. The farm's ground is one collider; its road, yard and fields are thin
// patches drawn on it, told apart by their materials. The farm road and the yard's packed earth
// are Road (tyres crunch on them); a field's soil, ploughed, sown, watered or cut, is Soil;
// anything else is Grass.
enum class Surface { Grass, Soil, Road };

// The tyre grip on a surface, as a share of the grip on the road: loose soil gives way first.
float gripOn(Surface surface);

struct SurfaceAt {
    Surface surface = Surface::Grass;
    // The top of the highest patch drawn there, whatever its material; none: lowest().
    float top = std::numeric_limits<float>::lowest();
};

// The thin drawn patches of a scene (flat boxes under 10 cm thick), hidden ones included, as
// they are when the map is made: the ground's patches are scenery laid once. A patch counts
// while it is shown.
class SurfaceMap {
public:
    explicit SurfaceMap(const engine::Scene& scene);

    // The patches under `point` that lie no higher than half a metre above it.
    SurfaceAt at(engine::Vec3 point) const;
    std::size_t patchCount() const { return patches_.size(); }

private:
    struct Patch {
        engine::Ref<engine::GameObject> object;
        std::optional<Surface> surface; // none: a mark on the ground, not a surface
    };
    std::vector<Patch> patches_;
};

} // namespace packages::vehicle
