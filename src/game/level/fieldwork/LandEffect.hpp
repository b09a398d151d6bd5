#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <string_view>
#include <utility>

namespace game {

// The family of land effects a field switches while a rig works it: each holds one effect object
// in a field of its own, names that field in `land` and itself in `className`, and is the scene's
// effect as `instance` from its start.
template <class Effect>
class LandEffect : public engine::Behaviour {
public:
    using Field = std::pair<std::string_view, engine::Ref<engine::GameObject> Effect::*>;

    // The scene's effect, set when it starts.
    static inline engine::StaticRef<Effect> instance;

    // Null while the field is unset.
    engine::GameObject* landObject() const { return (self().*Effect::land.second).get(); }

protected:
    void start() override {
        instance = &self();
        // The field only switches an effect object it can see, so say it once here.
        if (!landObject()) {
            reportUnset(Effect::className, Effect::land.first);
        }
    }

    void showLand(bool shown) {
        setShown(self().*Effect::land.second, Effect::className, Effect::land.first, shown);
    }

private:
    const Effect& self() const { return static_cast<const Effect&>(*this); }
    Effect& self() { return static_cast<Effect&>(*this); }
};

} // namespace game
