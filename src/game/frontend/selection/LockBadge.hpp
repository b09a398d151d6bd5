#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Controls.hpp"

namespace game {

// Shows a padlock over a button exactly while the button cannot be pressed, so a closed level
// reads as closed at a glance.
class LockBadge : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> padlock;

    static void reflect(engine::TypeBuilder<LockBadge>& t);

protected:
    void lateUpdate() override;
};

} // namespace game
