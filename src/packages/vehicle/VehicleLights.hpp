#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
struct Material;
} // namespace engine

namespace packages::vehicle {

enum class Beam { Off, Low, High };

// A vehicle's headlights: each lamp object carries a spot Light facing ahead and the renderer of
// its glass, which glows (lampOn) while the beam is on and is dark glass (lampOff) while it is
// off. The lights start off; the vehicle in its children switches them.
class VehicleLights : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> lamps;
    // Each beam's brightness, reach in metres and cone (the whole opening, degrees): the low
    // beam wide and near, the high beam narrow and far.
    float lowIntensity = 2.5f;
    float lowRange = 18;
    float lowSpotAngle = 60;
    float highIntensity = 4;
    float highRange = 40;
    float highSpotAngle = 36;
    std::shared_ptr<engine::Material> lampOn;
    std::shared_ptr<engine::Material> lampOff;

    static void reflect(engine::TypeBuilder<VehicleLights>& t);

    void setBeam(Beam beam);
    Beam beam() const { return beam_; }

protected:
    void awake() override;

private:
    Beam beam_ = Beam::Off;
};

} // namespace packages::vehicle
