#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

namespace packages::vehicle {

class Vehicle;

// The speed and gear readout of a vehicle, every frame: the speed as whole km/h, the gear as
// "1", "2", ... or "R" in reverse, and a needle turned about z from needleZeroAngle at 0 km/h to
// needleFullAngle at needleFullSpeed (held there beyond). Unbound, or once its vehicle is gone,
// it leaves everything as it is.
class Dashboard : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> speedText;
    engine::Ref<engine::ui::Text> gearText;
    engine::Ref<engine::GameObject> needle;
    float needleZeroAngle = 120;
    float needleFullAngle = -120;
    float needleFullSpeed = 60;

    static void reflect(engine::TypeBuilder<Dashboard>& t);

    void bind(Vehicle* vehicle);
    Vehicle* vehicle() const;

protected:
    void update() override;

private:
    engine::Ref<Vehicle> vehicle_;
};

} // namespace packages::vehicle
