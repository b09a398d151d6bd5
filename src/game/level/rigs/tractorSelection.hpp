#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

#include <memory>

namespace game {

// Carries the garage's tractor into the level: when its object is created (before any vehicle
// of the scene starts) it paints the shared tractor material and sets the model index the
// vehicle controller shows. The stored "tractor" text decides, compared exactly:
//   "red"    red texture,   witchCar 1 (green model)
//   "green"  green texture, witchCar 1 (green model)
//   "orange" red texture,   witchCar 3 (open model)
//   "blue"   green texture, witchCar 2 (blue model)
// Any other text leaves texture and witchCar unchanged.
class tractorSelection : public engine::Behaviour {
public:
    // The vehicle controller's tractor model: 1 red or green, 2 blue, 3 orange; 0 until first
    // set. It outlives the scene.
    static inline engine::ProcessStatic<int> witchCar{0};

    // Shared by every renderer that shows the tractor, so they all change together.
    std::shared_ptr<engine::Material> tractorMaterial;
    std::shared_ptr<engine::Texture> redtractor;
    std::shared_ptr<engine::Texture> greentractor;

    static void reflect(engine::TypeBuilder<tractorSelection>& t);

protected:
    void awake() override;
};

} // namespace game
