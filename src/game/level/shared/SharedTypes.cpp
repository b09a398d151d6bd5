/*
 * Hands the engine the tag list, then registers two behaviours, each under the text of its own
 * class name.
 */
#include "game/level/shared/SharedTypes.hpp"

#include "engine/core/TypeBuilder.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Tags.hpp"
#include "game/level/shared/fadeInOut.hpp"

namespace game {

void registerSharedTypes() {
    tags::defineTags();
    engine::registerType<ButtonClick, engine::Behaviour>("ButtonClick");
    engine::registerType<fadeInOut, engine::Behaviour>("fadeInOut");
}

} // namespace game
