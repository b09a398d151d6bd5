#pragma once

#include "engine/core/TypeBuilder.hpp"

namespace game {

// In a corn level, hides the driving buttons that have no use there, a second after start.
class ifcorn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> EngineOnBtn;
    engine::Ref<engine::GameObject> EngineOffBtn;
    engine::Ref<engine::GameObject> up;
    engine::Ref<engine::GameObject> down;
    engine::Ref<engine::GameObject> cam;
    engine::Ref<engine::GameObject> changeControlBtn;

    // Hides the six buttons, in field order, when the stored crop is corn.
    void close();

    static void reflect(engine::TypeBuilder<ifcorn>& t);

protected:
    void start() override;
};

} // namespace game
