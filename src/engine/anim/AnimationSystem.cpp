/*
 * Keeps the list of clip players and advances those active and enabled at the end of the frame,
 * each with the delta time it asks for.
 */
#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace engine {

void AnimationSystem::add(ClipPlayer& player) {
    // Prevents a player from being listed twice; one added again moves to the end of the order.
    remove(player);
    players_.emplace_back(player);
}

void AnimationSystem::remove(ClipPlayer& player) {
    std::erase_if(players_, [&](const Ref<ClipPlayer>& p) { return p == &player || !p; });
}

void AnimationSystem::onFrameEnd() {
    const Time& time = World::current().time();
    // A player's writes may show or hide objects, adding or removing players meanwhile.
    for (const Ref<ClipPlayer>& ref : std::vector(players_)) {
        ClipPlayer* player = ref.get();
        if (!player || !player->isActiveAndEnabled()) {
            continue;
        }
        float dt = player->usesUnscaledTime() ? time.unscaledDeltaTime() : time.deltaTime();
        Lifecycle::guarded(*player, "animation", [&] { player->advance(dt); });
    }
    // Clears out references to players that have gone without calling remove().
    std::erase_if(players_, [](const Ref<ClipPlayer>& p) { return !p; });
}

} // namespace engine
