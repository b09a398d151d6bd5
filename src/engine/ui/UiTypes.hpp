#pragma once

namespace engine::ui {

// Registers every UI class for scene files, wiring and animation (after registerEngineTypes).
void registerUiTypes();

} // namespace engine::ui
