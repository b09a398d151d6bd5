#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <cstddef>

namespace engine {

template <class T>
class Listing;
template <class T>
class TypeBuilder;

// Directional: parallel light along its object's forward (+z), like the sun. Point: from its
// object's position, fading out to nothing at `range`. Spot: a point light only inside a cone
// of `spotAngle` degrees (the whole opening) around its forward, its edge softened (a lamp).
enum class LightType { Directional, Point, Spot };

// A light of the scene. It shines while its object is active and the component enabled; the
// intensity may be written while it is off and shows when it is switched on again.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    static void reflect(TypeBuilder<Light>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Listing<Light>;
    std::size_t listSlot_ = 0;

    // For animation clips, which drive floats through a getter and a setter.
    float intensityValue() const { return intensity; }
    void setIntensityValue(float value) { intensity = value; }
};

} // namespace engine
