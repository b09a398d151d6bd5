#pragma once

#include "engine/core/Math.hpp"
#include "engine/ui/Controls.hpp"

#include <optional>
#include <string_view>

// Pointers for tests and bots. They go through the engine's UI event system exactly as the mouse
// and fingers do, but at once, without waiting for a frame. Controls are named by object path
// ("Canvas/PausePanel/ResumeBtn", active objects only) and reached at the middle of their visible
// part; when that point would reach something else (the control is covered, hidden, off its
// canvas or takes no pointers, or an option list is open) nothing is pressed and a warning says
// why.
namespace engine::ui::driver {

bool click(std::string_view path);
// A tap at a screen point; false when nothing there takes pointers (nor an open option list).
bool clickAt(Vec2 screen);

// Presses and holds; release the pointer later (a held gas pedal).
std::optional<PointerId> press(std::string_view path);
PointerId pressAt(Vec2 screen);
void moveTo(PointerId pointer, Vec2 screen);
void release(PointerId pointer);

// Opens a dropdown by a click and clicks the option's row.
bool chooseOption(std::string_view dropdownPath, int index);

// The point a click on the object would use, checked as described above.
std::optional<Vec2> pointOn(std::string_view path);

} // namespace engine::ui::driver
