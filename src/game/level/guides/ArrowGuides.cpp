/*
 * Switches guide arrows as a level moves from step to step. Each guide class lists its arrow
 * groups in a static table of names and member pointers, and each step method passes one of those
 * members to showOnly. Reflection takes the groups through reflectGroups and adds the step methods
 * by hand. Four of the guides store themselves in instance at start, where a later one replaces an
 * earlier one.
 */
#include "game/level/guides/ArrowGuides.hpp"

namespace game {

// The size is written out, so it has to grow with the list: an extra entry would not compile, but
// a missing one would leave an empty entry at the end.
const std::array<ArrowGuide::Entry, 4> ArrowGuide::groups{{
    {"attachArrows", &ArrowGuide::attachArrows},
    {"fieldArrows", &ArrowGuide::fieldArrows},
    {"unttachArrows", &ArrowGuide::unttachArrows},
    {"parkArrows", &ArrowGuide::parkArrows},
}};

void ArrowGuide::reflect(engine::TypeBuilder<ArrowGuide>& t) {
    reflectGroups(t);
    // wateringArrows is not in the groups table, so it has to be registered on its own here.
    t.field("wateringArrows", &ArrowGuide::wateringArrows)
        .method("attachArrowsFtn", &ArrowGuide::attachArrowsFtn)
        .method("fieldArrowsFtn", &ArrowGuide::fieldArrowsFtn)
        .method("unAttachArrowsFtn", &ArrowGuide::unAttachArrowsFtn)
        .method("parkArrowsFtn", &ArrowGuide::parkArrowsFtn);
}

void ArrowGuide::start() {
    instance = this;
}

void ArrowGuide::attachArrowsFtn() {
    showOnly(&ArrowGuide::attachArrows);
}

void ArrowGuide::fieldArrowsFtn() {
    showOnly(&ArrowGuide::fieldArrows);
}

// The watering arrows lie outside the table, so they are hidden separately at this step. They are
// optional: an unset reference is passed over silently.
void ArrowGuide::unAttachArrowsFtn() {
    showOnly(&ArrowGuide::unttachArrows);
    if (engine::GameObject* watering = wateringArrows.get()) {
        watering->setActive(false);
    }
}

void ArrowGuide::parkArrowsFtn() {
    showOnly(&ArrowGuide::parkArrows);
}

// Only two steps here, going out to harvest and parking, since this guide has no attach or
// unattach group.
const std::array<harvestArrowGuide::Entry, 2> harvestArrowGuide::groups{{
    {"goHarvest", &harvestArrowGuide::goHarvest},
    {"parkHarvest", &harvestArrowGuide::parkHarvest},
}};

// The registered name "harvesthArrowsFtn" is spelled as the method is; anything that refers to it
// by string has to use the same spelling.
void harvestArrowGuide::reflect(engine::TypeBuilder<harvestArrowGuide>& t) {
    reflectGroups(t);
    t.method("harvesthArrowsFtn", &harvestArrowGuide::harvesthArrowsFtn)
        .method("parkArrowsFtn", &harvestArrowGuide::parkArrowsFtn);
}

void harvestArrowGuide::start() {
    instance = this;
}

void harvestArrowGuide::harvesthArrowsFtn() {
    showOnly(&harvestArrowGuide::goHarvest);
}

// Shares its name with the park method of other guides but shows parkHarvest, this class's own
// group.
void harvestArrowGuide::parkArrowsFtn() {
    showOnly(&harvestArrowGuide::parkHarvest);
}

// The order follows the trip: attach, store, garage, unattach, park. Each group has a step method
// of nearly the same name below.
const std::array<horseArrowGuide::Entry, 5> horseArrowGuide::groups{{
    {"attachArrows", &horseArrowGuide::attachArrows},
    {"toStoreArrows", &horseArrowGuide::toStoreArrows},
    {"toGarageArrows", &horseArrowGuide::toGarageArrows},
    {"unAttachArrows", &horseArrowGuide::unAttachArrows},
    {"parkArrows", &horseArrowGuide::parkArrows},
}};

void horseArrowGuide::reflect(engine::TypeBuilder<horseArrowGuide>& t) {
    reflectGroups(t);
    t.method("attachArrowsFtn", &horseArrowGuide::attachArrowsFtn)
        .method("toStoreArrowsFtn", &horseArrowGuide::toStoreArrowsFtn)
        .method("toGarageArrowsFtn", &horseArrowGuide::toGarageArrowsFtn)
        .method("unAttachArrowsFtn", &horseArrowGuide::unAttachArrowsFtn)
        .method("parkArrowsFtn", &horseArrowGuide::parkArrowsFtn);
}

void horseArrowGuide::start() {
    instance = this;
}

void horseArrowGuide::attachArrowsFtn() {
    showOnly(&horseArrowGuide::attachArrows);
}

void horseArrowGuide::toStoreArrowsFtn() {
    showOnly(&horseArrowGuide::toStoreArrows);
}

void horseArrowGuide::toGarageArrowsFtn() {
    showOnly(&horseArrowGuide::toGarageArrows);
}

void horseArrowGuide::unAttachArrowsFtn() {
    showOnly(&horseArrowGuide::unAttachArrows);
}

void horseArrowGuide::parkArrowsFtn() {
    showOnly(&horseArrowGuide::parkArrows);
}

// Same shape as the horse guide's table, with the land in place of the store as the first
// destination.
const std::array<LoadWheatGuide::Entry, 5> LoadWheatGuide::groups{{
    {"attachArrows", &LoadWheatGuide::attachArrows},
    {"toLandArrows", &LoadWheatGuide::toLandArrows},
    {"toGarageArrows", &LoadWheatGuide::toGarageArrows},
    {"unAttachArrows", &LoadWheatGuide::unAttachArrows},
    {"parkArrows", &LoadWheatGuide::parkArrows},
}};

void LoadWheatGuide::reflect(engine::TypeBuilder<LoadWheatGuide>& t) {
    reflectGroups(t);
    t.method("attachArrowsFtn", &LoadWheatGuide::attachArrowsFtn)
        .method("toLandArrowsFtn", &LoadWheatGuide::toLandArrowsFtn)
        .method("toStoreArrowsFtn", &LoadWheatGuide::toStoreArrowsFtn)
        .method("unAttachArrowsFtn", &LoadWheatGuide::unAttachArrowsFtn)
        .method("parkArrowsFtn", &LoadWheatGuide::parkArrowsFtn);
}

void LoadWheatGuide::start() {
    instance = this;
}

void LoadWheatGuide::attachArrowsFtn() {
    showOnly(&LoadWheatGuide::attachArrows);
}

void LoadWheatGuide::toLandArrowsFtn() {
    showOnly(&LoadWheatGuide::toLandArrows);
}

// The name says store, but the group shown is toGarageArrows; this class has no store group, so
// look for that field when setting up the scene.
void LoadWheatGuide::toStoreArrowsFtn() {
    showOnly(&LoadWheatGuide::toGarageArrows);
}

void LoadWheatGuide::unAttachArrowsFtn() {
    showOnly(&LoadWheatGuide::unAttachArrows);
}

void LoadWheatGuide::parkArrowsFtn() {
    showOnly(&LoadWheatGuide::parkArrows);
}

// Has both a store and a shop group, each with its own step method, so the two destinations can be
// shown separately.
const std::array<sellwheatGuide::Entry, 5> sellwheatGuide::groups{{
    {"attachArrows", &sellwheatGuide::attachArrows},
    {"toStoreArrows", &sellwheatGuide::toStoreArrows},
    {"toShopArrows", &sellwheatGuide::toShopArrows},
    {"unAttachArrows", &sellwheatGuide::unAttachArrows},
    {"parkArrows", &sellwheatGuide::parkArrows},
}};

// The methods are registered with the shop before the store, while the table lists the store
// first; each method names its member directly, so neither order decides which arrows appear.
void sellwheatGuide::reflect(engine::TypeBuilder<sellwheatGuide>& t) {
    reflectGroups(t);
    t.method("attachArrowsFtn", &sellwheatGuide::attachArrowsFtn)
        .method("toShopArrowsFtn", &sellwheatGuide::toShopArrowsFtn)
        .method("toStoreArrowsFtn", &sellwheatGuide::toStoreArrowsFtn)
        .method("unAttachArrowsFtn", &sellwheatGuide::unAttachArrowsFtn)
        .method("parkArrowsFtn", &sellwheatGuide::parkArrowsFtn);
}

void sellwheatGuide::attachArrowsFtn() {
    showOnly(&sellwheatGuide::attachArrows);
}

void sellwheatGuide::toShopArrowsFtn() {
    showOnly(&sellwheatGuide::toShopArrows);
}

void sellwheatGuide::toStoreArrowsFtn() {
    showOnly(&sellwheatGuide::toStoreArrows);
}

void sellwheatGuide::unAttachArrowsFtn() {
    showOnly(&sellwheatGuide::unAttachArrows);
}

void sellwheatGuide::parkArrowsFtn() {
    showOnly(&sellwheatGuide::parkArrows);
}

// Two groups serve the whole trip: one for the way out and one for the way back.
const std::array<patrolArrowGuide::Entry, 2> patrolArrowGuide::groups{{
    {"attachArrows", &patrolArrowGuide::attachArrows},
    {"comeBackArrows", &patrolArrowGuide::comeBackArrows},
}};

void patrolArrowGuide::reflect(engine::TypeBuilder<patrolArrowGuide>& t) {
    reflectGroups(t);
    t.method("fillFuelArrowsFtn", &patrolArrowGuide::fillFuelArrowsFtn)
        .method("gotGarageArrowsFtn", &patrolArrowGuide::gotGarageArrowsFtn);
}

// The fuel step uses the attachArrows group, as this guide has no group named after fuel.
void patrolArrowGuide::fillFuelArrowsFtn() {
    showOnly(&patrolArrowGuide::attachArrows);
}

// Shows comeBackArrows, so the method and its field do not share a name here either.
void patrolArrowGuide::gotGarageArrowsFtn() {
    showOnly(&patrolArrowGuide::comeBackArrows);
}

} // namespace game
