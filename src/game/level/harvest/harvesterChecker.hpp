#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On each crop patch, a trigger: the harvester's collider that enters it with the header down
// cuts it, once, into the harvest count. The patch that brings the count to 100 tells its field
// ("noWheat"); a patch entered with the header up, or once the count is full, stays standing.
class harvesterChecker : public engine::Behaviour {
public:
    // The count at which the field is done.
    static constexpr int fullCount = 100;

    static void reflect(engine::TypeBuilder<harvesterChecker>& t);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
