/*
 * Holds the driving settings and the game's hooks for the whole process, handing out mutable
 * references so that a write through one caller is seen by the next. The level tests ask the hooks
 * anew on each call, so they follow a change of scene.
 */
#include "packages/vehicle/VehicleSettings.hpp"

#include "engine/core/Statics.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"

namespace packages::vehicle {

namespace {

Hooks defaultHooks() {
    Hooks h;
    h.modelIndex = [] { return 0; };
    h.sceneName = [] {
        return engine::Engine::exists() ? engine::Engine::current().scenes().activeSceneName()
                                        : std::string();
    };
    h.crop = [] { return std::string(); };
    h.click = [] {};
    return h;
}

engine::ProcessStatic<Settings> settings_{Settings{}};
engine::ProcessStatic<Hooks> hooks_{defaultHooks()};

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

Settings& settings() {
    return settings_.get();
}

Hooks& hooks() {
    return hooks_.get();
}

// The key is kept in the returned function and looked up at each call, so later changes to the
// stored value show.
std::function<std::string()> storedString(std::string key) {
    return [key = std::move(key)] {
        return engine::Engine::exists() ? engine::Engine::current().settings().getString(key)
                                        : std::string();
    };
}

// The hook is tested first because calling an empty std::function throws.
bool isHorseScene() {
    return hooks().sceneName && contains(hooks().sceneName(), "Horse");
}

bool isCornPickingLevel() {
    return hooks().sceneName && hooks().crop && contains(hooks().sceneName(), "Harvester") &&
           hooks().crop() == "Corn";
}

} // namespace packages::vehicle
