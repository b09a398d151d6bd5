#pragma once

namespace game {

// Registers the behaviours of the launch scene and the screens before a level.
void registerFrontendTypes();

} // namespace game
