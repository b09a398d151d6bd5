/*
 * Enters the promotion behaviours in the engine's type registry under text names, each with
 * engine::Behaviour as its base.
 */
#include "game/services/promo/PromoTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/services/promo/Carousel.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "game/services/promo/QuitDialog.hpp"
#include "game/services/promo/UISdkMoreGame.hpp"

namespace game {

void registerPromoTypes() {
    // The name is a string separate from the class, so renaming the class in C++ does not change
    // the name it is registered under.
    engine::registerType<MoreGames, engine::Behaviour>("MoreGames");
    engine::registerType<QuitGameNormal, engine::Behaviour>("QuitGameNormal");
    engine::registerType<RateMoreGame, engine::Behaviour>("RateMoreGame");
    engine::registerType<PanelMask, engine::Behaviour>("PanelMask");
    engine::registerType<UISdkInterstitial, engine::Behaviour>("UISdkInterstitial");
    engine::registerType<ScrollViewController, engine::Behaviour>("ScrollViewController");
    engine::registerType<UISdkMoreGame, engine::Behaviour>("UISdkMoreGame");
}

} // namespace game
