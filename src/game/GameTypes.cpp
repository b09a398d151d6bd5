#include "game/GameTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/frontend/AAA.hpp"
#include "game/frontend/moveToMenu.hpp"
#include "game/level/fieldwork/FieldworkTypes.hpp"
#include "game/level/fieldwork/GuideTypes.hpp"
#include "game/level/fieldwork/ImplementTypes.hpp"
#include "game/level/fieldwork/LandTypes.hpp"
#include "game/level/play/LevelEndTypes.hpp"
#include "game/level/play/PlayTypes.hpp"
#include "game/level/rigs/IntroTypes.hpp"
#include "game/level/rigs/RigTypes.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"
#include "game/services/ServiceTypes.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "packages/vehicle/VehicleTypes.hpp"
#include "packages/waypoints/WaypointTypes.hpp"

namespace game {

void registerGameTypes() {
    tags::defineTags();
    packages::registerVehicleTypes();
    packages::registerWaypointTypes();
    // The vehicle controller reads the player's crop and clicks through the game.
    auto& hooks = packages::vehicle::hooks();
    hooks.crop = packages::vehicle::storedString(std::string(keys::crop));
    hooks.click = [] { ButtonClick::playClick(); };

    engine::registerType<ButtonClick, engine::Behaviour>("ButtonClick");
    engine::registerType<fadeInOut, engine::Behaviour>("fadeInOut");
    engine::registerType<AAA, engine::Behaviour>("AAA");
    engine::registerType<moveToMenu, engine::Behaviour>("moveToMenu");
    registerServiceTypes();
    registerFieldworkTypes();
    registerRigTypes();
    registerPlayTypes();
    registerIntroTypes();
    registerImplementTypes();
    registerLandTypes();
    registerGuideTypes();
    registerLevelEndTypes();
}

} // namespace game
