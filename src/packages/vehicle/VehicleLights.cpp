/*
 * Switches a vehicle's lamps between off, low and high by writing the chosen beam into each lamp's
 * light and glass.
 */
#include "packages/vehicle/VehicleLights.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderFields.hpp"

namespace packages::vehicle {

void VehicleLights::reflect(engine::TypeBuilder<VehicleLights>& t) {
    t.field("lamps", &VehicleLights::lamps)
        .field("lowIntensity", &VehicleLights::lowIntensity)
        .field("lowRange", &VehicleLights::lowRange)
        .field("lowSpotAngle", &VehicleLights::lowSpotAngle)
        .field("highIntensity", &VehicleLights::highIntensity)
        .field("highRange", &VehicleLights::highRange)
        .field("highSpotAngle", &VehicleLights::highSpotAngle)
        .field("lampOn", &VehicleLights::lampOn)
        .field("lampOff", &VehicleLights::lampOff);
}

void VehicleLights::awake() {
    // beam_ is already Off, but the lamps may have been set up lit; this call brings their lights
    // and glass in line with it.
    setBeam(Beam::Off);
}

void VehicleLights::setBeam(Beam beam) {
    beam_ = beam;
    bool highBeam = beam == Beam::High;
    // Every call writes to all lamps, even if the beam is unchanged. An empty entry is skipped,
    // and a lamp may have a light, a glass renderer or both, as each is handled by itself.
    for (const engine::Ref<engine::GameObject>& lamp : lamps) {
        engine::GameObject* object = lamp.get();
        if (!object) {
            continue;
        }
        if (engine::Light* light = object->getComponent<engine::Light>()) {
            light->type = engine::LightType::Spot;
            // Off also writes the low beam's values, which don't show because the light is
            // disabled below.
            light->intensity = highBeam ? highIntensity : lowIntensity;
            light->range = highBeam ? highRange : lowRange;
            light->spotAngle = highBeam ? highSpotAngle : lowSpotAngle;
            light->setEnabled(beam != Beam::Off);
        }
        if (engine::MeshRenderer* glass = object->getComponent<engine::MeshRenderer>()) {
            // The glass knows only lit and dark, so low and high beam look the same on it.
            glass->setSharedMaterial(beam == Beam::Off ? lampOff : lampOn);
        }
    }
}

} // namespace packages::vehicle
