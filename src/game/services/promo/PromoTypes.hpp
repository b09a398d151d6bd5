#pragma once

namespace game {

// Registers the promotion panels' classes: the promoted-games list, the quit dialog and its
// forwarder, the mask, the quit pop-up's carousels and the more-games grid.
void registerPromoTypes();

} // namespace game
