/*
 * Matches the stored tractor text against a small table in awake() and applies the first row that
 * fits, to the material and to witchCar; without a match the loop simply runs out.
 */
#include "game/level/rigs/tractorSelection.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

namespace {

enum class Paint { Red, Green };

struct Choice {
    std::string_view tractor;
    Paint paint;
    int model;
};

// Each text appears once, so the order of the rows does not matter; a further tractor needs a row
// here.
constexpr std::array choices{
    Choice{values::red, Paint::Red, 1}, Choice{values::green, Paint::Green, 1},
    Choice{values::orange, Paint::Red, 3}, Choice{values::blue, Paint::Green, 2}};

} // namespace

void tractorSelection::reflect(engine::TypeBuilder<tractorSelection>& t) {
    t.field("tractorMaterial", &tractorSelection::tractorMaterial)
        .field("redtractor", &tractorSelection::redtractor)
        .field("greentractor", &tractorSelection::greentractor);
}

void tractorSelection::awake() {
    std::string stored = engine::Engine::current().settings().getString(keys::tractor);
    for (const Choice& choice : choices) {
        if (stored != choice.tractor) {
            continue;
        }
        const auto& texture = choice.paint == Paint::Red ? redtractor : greentractor;
        if (!tractorMaterial || !texture) {
            engine::log::error("tractorSelection: the tractor material or its " +
                               std::string(choice.paint == Paint::Red ? "red" : "green") +
                               " texture is missing; the tractor keeps its paint.");
        } else {
            tractorMaterial->mainTexture = texture;
        }
        // Set even when painting failed: "blue" without its green texture still gives model 2,
        // only in the old paint.
        witchCar = choice.model;
        return;
    }
}

} // namespace game
