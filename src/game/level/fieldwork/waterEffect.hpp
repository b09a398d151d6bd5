#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The water tank's effects: the water it lays on the field while it works it, and the water
// pouring into the tank at the water point.
class waterEffect : public engine::Behaviour {
public:
    // The pour stops this long after tankWaterDeactive (scaled seconds).
    static constexpr float pourStopDelay = 2;

    engine::Ref<engine::GameObject> waterFall;
    engine::Ref<engine::GameObject> waterLand;
    // The scene's effect, set when it starts.
    static inline engine::StaticRef<waterEffect> instance;

    void landWaterActive();
    void landWaterDeactive();
    void tankWaterDeactive();
    void justDelay();

    static void reflect(engine::TypeBuilder<waterEffect>& t);

protected:
    void start() override;
};

} // namespace game
