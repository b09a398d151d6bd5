/*
 * Gives the engine every tag constant of the header, copied from views into strings. The list is
 * written out by hand, so a new constant has to be added here as well to be defined.
 */
#include "game/level/shared/Tags.hpp"

#include "engine/core/Tags.hpp"

namespace game::tags {

void defineTags() {
    engine::tags::define(
        {std::string(player), std::string(gameController), std::string(attachCultivator),
         std::string(attachSprayer), std::string(attachSeedDrill), std::string(attachTrolly),
         std::string(attachWater), std::string(attachCart), std::string(attachCol),
         std::string(landCultivate), std::string(landSprayer), std::string(landSeedDrill),
         std::string(landTrolly), std::string(landWatering), std::string(harvester),
         std::string(landCart), std::string(cultFields), std::string(waterFields)});
}

} // namespace game::tags
