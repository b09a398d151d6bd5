/*
 * Registers the game's types in one call: the packages first, then one function for each area of
 * the game. In between it sets the vehicle package's click hook to forward to
 * ButtonClick::playClick, so the package needs no knowledge of that class. The hook captures
 * nothing and so depends on no object's lifetime.
 */
#include "game/GameTypes.hpp"

#include "game/demo/DemoTypes.hpp"
#include "game/frontend/FrontendTypes.hpp"
#include "game/level/ambient/AmbientTypes.hpp"
#include "game/level/crops/CropTypes.hpp"
#include "game/level/fieldwork/FieldworkTypes.hpp"
#include "game/level/guides/GuideTypes.hpp"
#include "game/level/harvest/HarvestTypes.hpp"
#include "game/level/horse/HorseTypes.hpp"
#include "game/level/hud/HudTypes.hpp"
#include "game/level/implements/ImplementTypes.hpp"
#include "game/level/intro/IntroTypes.hpp"
#include "game/level/levelend/LevelEndTypes.hpp"
#include "game/level/pickers/PickerTypes.hpp"
#include "game/level/rigs/RigTypes.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/SharedTypes.hpp"
#include "game/level/stations/StationTypes.hpp"
#include "game/services/ServiceTypes.hpp"
#include "game/services/promo/PromoTypes.hpp"
#include "packages/vehicle/VehicleSettings.hpp"
#include "packages/vehicle/VehicleTypes.hpp"
#include "packages/waypoints/WaypointTypes.hpp"

namespace game {

void registerGameTypes() {
    packages::registerVehicleTypes();
    packages::registerWaypointTypes();
    // The vehicle controller clicks through the game.
    packages::vehicle::hooks().click = [] { ButtonClick::playClick(); };

    // Nothing here discovers types by itself: a new area needs its own call in this list before
    // scenes can rely on its classes.
    registerSharedTypes();
    registerServiceTypes();
    registerPromoTypes();
    registerFrontendTypes();
    registerRigTypes();
    registerIntroTypes();
    registerHudTypes();
    registerLevelEndTypes();
    registerImplementTypes();
    registerFieldworkTypes();
    registerCropTypes();
    registerGuideTypes();
    registerDemoTypes();
    registerStationTypes();
    registerHarvestTypes();
    registerPickerTypes();
    registerHorseTypes();
    registerAmbientTypes();
}

} // namespace game
