/*
 * Turns scene faults into one-sentence log errors and shows or hides objects, so that callers
 * carry on past an unset reference without a check of their own.
 */
#include "game/level/shared/SceneObjects.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

#include <string>

namespace game {

void reportUnset(std::string_view owner, std::string_view field, std::string_view consequence) {
    // For example: "FuelingTractor: patrolTrig names no object; it is left out."
    engine::log::error(std::string(owner) + ": " + std::string(field) + " names no object; " +
                       std::string(consequence) + ".");
}

void reportMissing(std::string_view owner, std::string_view what, std::string_view consequence) {
    engine::log::error(std::string(owner) + ": no " + std::string(what) + "; " +
                       std::string(consequence) + ".");
}

void setShown(const engine::Ref<engine::GameObject>& object, std::string_view owner,
              std::string_view field, bool shown, std::string_view consequence) {
    // Fetched once, so the test and the call use the same pointer.
    if (engine::GameObject* o = object.get()) {
        o->setActive(shown);
    } else {
        reportUnset(owner, field, consequence);
    }
}

} // namespace game
