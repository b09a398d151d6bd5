/*
 * Adds camFly, camSetting1Level and CameraFollow to the type registry, each under its class name
 * and with engine::Behaviour as its base.
 */
#include "game/level/rigs/IntroTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/rigs/CameraFollow.hpp"
#include "game/level/rigs/camFly.hpp"
#include "game/level/rigs/camSetting1Level.hpp"

namespace game {

void registerIntroTypes() {
    engine::registerType<camFly, engine::Behaviour>("camFly");
    engine::registerType<camSetting1Level, engine::Behaviour>("camSetting1Level");
    engine::registerType<CameraFollow, engine::Behaviour>("CameraFollow");
}

} // namespace game
