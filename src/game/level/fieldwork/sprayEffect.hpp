#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The sprayer's land effect, switched by the field while the sprayer works it.
class sprayEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> sprayLand;
    // The scene's effect, set when it starts.
    static inline engine::StaticRef<sprayEffect> instance;

    void landSprayActive();
    void landSprayDeactive();

    static void reflect(engine::TypeBuilder<sprayEffect>& t);

protected:
    void start() override;
};

} // namespace game
