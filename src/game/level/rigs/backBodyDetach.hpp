#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/physics/Joint.hpp"

namespace game {

// On a combined rig that tows an implement: detaching clears the connected body of the towing
// joint, so the implement's own body moves freely and the tractor drives away without it.
// Scenes whose name contains "water" tow on the fixed joint, all others on the configurable one;
// only that joint is needed.
class backBodyDetach : public engine::Behaviour {
public:
    // The most recently enabled instance: the towing rig activated last.
    static inline engine::StaticRef<backBodyDetach> instance;

    engine::Ref<engine::ConfigurableJoint> joint;
    engine::Ref<engine::FixedJoint> fixJoint;

    void detachBody();

    static void reflect(engine::TypeBuilder<backBodyDetach>& t);

protected:
    void onEnable() override;
};

} // namespace game
