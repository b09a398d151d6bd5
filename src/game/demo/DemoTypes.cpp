/*
 * Registers the demo's behaviours with their base classes. Houses comes before Residential, and
 * RequiredGameObjects before Informer and Interface, so a base is already registered when a
 * derived class names it.
 */
#include "game/demo/DemoTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/demo/DayNight.hpp"
#include "game/demo/HouseSelection.hpp"

namespace game {

void registerDemoTypes() {
    using namespace demo;
    engine::registerType<RequiredGameObjects, engine::Behaviour>("RequiredGameObjects");
    engine::registerType<Houses, engine::Behaviour>("Houses");
    engine::registerType<Residential, Houses>("Residential");
    engine::registerType<Informer, RequiredGameObjects>("Informer");
    engine::registerType<Interface, RequiredGameObjects>("Interface");
    engine::registerType<Interaction, engine::Behaviour>("Interaction");
    engine::registerType<SideScroller, engine::Behaviour>("SideScroller");
}

} // namespace game
