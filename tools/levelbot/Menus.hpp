#pragma once

#include "levelbot/Script.hpp"

#include <functional>
#include <string>

namespace levelbot {

// The menu screens' steps, as a player taps through them; `picture` is told the screens worth a
// picture ("crop", "levels", "controls", and "loading" when a frame shows the bar partly filled).
using MenuPicture = std::function<void(const std::string&)>;

// The picture is of the frame it was asked in; the step then lets that frame end, so the next
// picture is not asked for in the same frame.
Step pictureOfFrame(const MenuPicture& picture, std::string name);

// The scene is loaded and has started: a load lands at a frame's end, and the new scene's
// behaviours start after the next frame's input, where the bot plays.
Step reach(std::string scene, float seconds = 5);
// Whether the level screen lets that level (1 to 9) be pressed.
Step levelOpen(int level, bool open);
// A level scene has its HUD up once the load is through.
Step levelRunning(std::string scene);

// From the splash through the menu's Play to the garage.
void toGarage(Script& s);
// The crop screen: the crop ("Wheat" or "Corn") chosen and Next to the level screen.
void cropToLevels(Script& s, const MenuPicture& picture, const std::string& crop = "Wheat");
// From the level screen: that level (1 to 9), the button controls and the loading bar.
void startLevel(Script& s, int level, const MenuPicture& picture);

} // namespace levelbot
