/*
 * Unhitches the towed implement by clearing the connected body of one of two joints, chosen by the
 * active scene. The instance enabled last is the one reachable through the shared pointer.
 */
#include "game/level/rigs/backBodyDetach.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"

namespace game {

void backBodyDetach::reflect(engine::TypeBuilder<backBodyDetach>& t) {
    t.field("joint", &backBodyDetach::joint)
        .field("fixJoint", &backBodyDetach::fixJoint)
        .method("detachBody", &backBodyDetach::detachBody);
}

void backBodyDetach::onEnable() {
    instance = this;
}

void backBodyDetach::detachBody() {
    bool water = scenes::isWaterScene(engine::Engine::current().scenes().activeSceneName());
    // Water scenes use fixJoint. The cast gives both branches the common joint type that the
    // conditional needs.
    engine::Joint* towing = water ? static_cast<engine::Joint*>(fixJoint.get()) : joint.get();
    if (!towing) {
        reportUnset("backBodyDetach", water ? "fixJoint" : "joint", "the implement stays hitched");
        return;
    }
    towing->connectedBody = nullptr;
}

} // namespace game
