#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace engine {
class Transform;
} // namespace engine

namespace game {

// The intro camera: from the scene start it eases toward a point, each frame closing
// glideRate x frame time of the remaining distance, until the intro stops it.
class camFly : public engine::Behaviour {
public:
    static inline engine::StaticRef<camFly> instance;

    // Share of the remaining distance closed per second of game time.
    static constexpr float glideRate = 0.2f;

    // The glide target; it takes pos1's position when the scene starts.
    engine::Ref<engine::Transform> tempPos;
    engine::Ref<engine::Transform> pos1;
    bool camFollow = false;

    static void reflect(engine::TypeBuilder<camFly>& t);

protected:
    void start() override;
    void update() override;
};

} // namespace game
