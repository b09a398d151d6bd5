/*
 * Runs each module's registration in turn. The type registrations take no argument, while the
 * three loader registrations work on the Assets passed in, so a further Assets needs its loaders
 * registered again.
 */
#include "engine/runtime/Modules.hpp"

#include "engine/anim/AnimTypes.hpp"
#include "engine/audio/AudioAssets.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/UiTypes.hpp"

namespace engine {

void registerEngineModules(Assets& assets) {
    registerEngineTypes();
    ui::registerUiTypes();
    registerRenderTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerPhysicsTypes();
    registerRenderAssets(assets);
    registerAudioAssets(assets);
    registerAnimAssets(assets);
}

} // namespace engine
