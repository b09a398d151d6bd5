#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The seed drill's land effect, switched by the field while the drill works it.
class seedEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> seedLand;
    // The scene's effect, set when it starts.
    static inline engine::StaticRef<seedEffect> instance;

    void landSeedActive();
    void landSeedDeactive();

    static void reflect(engine::TypeBuilder<seedEffect>& t);

protected:
    void start() override;
};

} // namespace game
