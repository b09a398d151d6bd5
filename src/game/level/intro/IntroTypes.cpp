/*
 * Pairs each intro class with the string it is registered under, spelled just like the class, and
 * names engine::Behaviour as the base of all three.
 */
#include "game/level/intro/IntroTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/intro/CameraFollow.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/intro/camSetting1Level.hpp"

namespace game {

void registerIntroTypes() {
    engine::registerType<camFly, engine::Behaviour>("camFly");
    engine::registerType<camSetting1Level, engine::Behaviour>("camSetting1Level");
    engine::registerType<CameraFollow, engine::Behaviour>("CameraFollow");
}

} // namespace game
