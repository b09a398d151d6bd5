#pragma once

namespace game {

// Registers the garage's behaviours and its coin shop's.
void registerGarageTypes();

} // namespace game
