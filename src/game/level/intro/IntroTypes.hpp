#pragma once

namespace game {

// Registers the intro cut scene's behaviours: camFly, camSetting1Level and CameraFollow.
void registerIntroTypes();

} // namespace game
