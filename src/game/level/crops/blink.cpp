/*
 * Runs an endless coroutine from start that swaps the texture of the object's renderer in turn.
 */
#include "game/level/crops/blink.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace game {

void blink::reflect(engine::TypeBuilder<blink>& t) {
    t.field("a", &blink::a).field("b", &blink::b).field("c", &blink::c);
}

void blink::start() {
    startRoutine(WaitAndPrint(0.25f));
}

engine::Routine blink::WaitAndPrint(float waitTime) {
    // The material keeps its first texture for this wait; after that a full round takes 0.75 s.
    co_await engine::seconds(waitTime);
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::log::error("blink on \"" + gameObject().name() +
                           "\" has no MeshRenderer to flip textures on");
        co_return;
    }
    for (;;) {
        // Points at the members rather than copying them, so a texture assigned later appears on
        // its next turn.
        for (const auto* frame : {&a, &b, &c}) {
            renderer->material().mainTexture = *frame;
            co_await engine::seconds(waitTime);
        }
    }
}

} // namespace game
