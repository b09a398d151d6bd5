/*
 * Exposes a light's settings to scenes and, for its intensity, also through a getter and setter,
 * and lists the light in the render registry from enabling until disabling.
 */
#include "engine/render/Light.hpp"

#include "engine/render/RenderFields.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

void Light::reflect(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .property("intensity", &Light::intensityValue, &Light::setIntensityValue);
}

void Light::onEnable() {
    RenderRegistry::current().lights.add(*this);
}

void Light::onDisable() {
    // With no registry found there is no list to leave.
    if (RenderRegistry* registry = RenderRegistry::find()) {
        registry->lights.remove(*this);
    }
}

} // namespace engine
