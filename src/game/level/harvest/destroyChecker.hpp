#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// On the crop field, above all its patches. One field lives at a time (a later one destroys
// itself at start), it lives only in the two scenes of level 8, and it is hidden whole when its
// last patch is cut.
class destroyChecker : public engine::Behaviour {
public:
    // The field that registered first and is still alive.
    static inline engine::StaticRef<destroyChecker> instance;

    // The "noWheat" message of the patch that filled the harvest count.
    void noWheat();

    static void reflect(engine::TypeBuilder<destroyChecker>& t);

protected:
    void start() override;
    void update() override;
};

} // namespace game
