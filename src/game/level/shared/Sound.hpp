#pragma once

// The game's pause and sound rules, shared by every screen.
namespace game::sound {

// Time scale while play is held: never 0, so nothing divides by it.
inline constexpr float pausedTimeScale = 0.000001f;

// Holds play: the paused time scale and the listener muted.
void pause();
// Listener volume 1 for "SoundOn", 0 for "SoundOff", any other stored text leaves it unchanged.
void restore();
// Listener volume 1 for "SoundOn"; anything else leaves it unchanged.
void restoreIfOn();

} // namespace game::sound
