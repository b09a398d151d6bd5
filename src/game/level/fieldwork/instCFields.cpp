#include "game/level/fieldwork/instCFields.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace game {

void instCFields::reflect(engine::TypeBuilder<instCFields>& t) {
    t.field("CFields", &instCFields::CFields)
        .method("intsCFieldsFTn", &instCFields::intsCFieldsFTn);
}

void instCFields::start() {
    instance = this;
}

void instCFields::intsCFieldsFTn() {
    engine::GameObject* patch = CFields.get();
    if (!patch) {
        engine::log::error("instCFields: CFields names no object; no patch is laid.");
        return;
    }
    engine::Transform& at = transform();
    engine::Engine::current().instantiate(*patch, at.position(), at.rotation()).setActive(true);
}

} // namespace game
