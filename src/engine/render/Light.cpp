#include "engine/render/Light.hpp"

#include "engine/render/RenderFields.hpp"

namespace engine {

void Light::reflect(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .property("intensity", &Light::intensityValue, &Light::setIntensityValue);
}

} // namespace engine
