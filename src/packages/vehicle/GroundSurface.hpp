#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/EnumField.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace packages::vehicle {

// What the ground under a wheel is made of.
enum class Surface { Grass, Soil, Gravel, Asphalt };

// On a piece of ground the scene draws as a flat box (a field's soil, the yard, a road): what it
// is made of, over its footprint, the object's unit box as its transform places it, seen from
// above. The ground without one is grass.
class GroundSurface : public engine::Component {
public:
    Surface surface = Surface::Grass;

    static void reflect(engine::TypeBuilder<GroundSurface>& t);

    // Whether the point lies over the footprint, and the height of the surface's top there.
    bool covers(const engine::Vec3& point) const;
    float top() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

// The ground at a world point: of the shown surfaces that cover it, the one whose top is highest
// (a road laid over the grass, a field over the yard), and that top, which what lies on the
// ground (a skid mark) must clear; grass where none does, its top then unknown (lowest()).
struct GroundAt {
    Surface surface = Surface::Grass;
    float top = std::numeric_limits<float>::lowest();
};
GroundAt groundAt(const engine::Vec3& point);
Surface surfaceAt(const engine::Vec3& point);

// Whether wheels raise dust there: field soil and gravel do, grass and asphalt do not.
bool isDusty(Surface surface);

// The tyre grip there, as a share of the grip on a made road (gravel or asphalt): grass gives
// a little, loose field soil more.
float gripOn(Surface surface);

// The shown ground surfaces of the running world, so a look-up need not walk the whole scene.
// Each wheel looks at every step: a piece lying flat (turned about the vertical only) keeps the
// bounds of its footprint, taken again whenever it moved, and is passed over at once by points
// outside them.
class GroundSurfaces : public engine::EngineSystem {
public:
    ~GroundSurfaces() override;

    void add(GroundSurface& surface);
    void remove(GroundSurface& surface);
    GroundAt at(const engine::Vec3& point);

private:
    struct Piece {
        engine::Ref<GroundSurface> surface;
        bool measured = false;
        std::uint64_t measuredAt = 0;
        bool bounded = false;
        float minX = 0;
        float maxX = 0;
        float minZ = 0;
        float maxZ = 0;
    };

    static void measure(Piece& piece, const GroundSurface& surface);

    std::vector<Piece> pieces_;
};

} // namespace packages::vehicle

namespace engine {

template <>
struct EnumNames<packages::vehicle::Surface> {
    using Surface = packages::vehicle::Surface;
    static constexpr std::array names{std::pair{Surface::Grass, std::string_view("grass")},
                                      std::pair{Surface::Soil, std::string_view("soil")},
                                      std::pair{Surface::Gravel, std::string_view("gravel")},
                                      std::pair{Surface::Asphalt, std::string_view("asphalt")}};
};

} // namespace engine
