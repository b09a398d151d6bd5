/*
 * Alternates the instruction between visits: start flips a stored flag, then combines the value
 * from before the flip with the stored crop to pick one of four lines.
 */
#include "game/level/levelend/secondLoadText.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"

#include <optional>
#include <string>

namespace game {

void secondLoadText::reflect(engine::TypeBuilder<secondLoadText>& t) {
    t.field("myText", &secondLoadText::myText);
}

void secondLoadText::start() {
    engine::SettingsStore& store = engine::Engine::current().settings();
    bool first = store.getString(keys::secondLoadTex) != values::yes;
    // Flipped before the crop is checked, so a visit with some other crop also uses up a turn,
    // though it leaves the text alone.
    store.setString(keys::secondLoadTex, first ? values::yes : values::no);

    std::string crop = store.getString(keys::crop);
    std::optional<std::string_view> line;
    if (crop == values::wheat) {
        line = first ? firstWheat : againWheat;
    } else if (crop == values::corn) {
        line = first ? firstCorn : againCorn;
    }
    if (!line) {
        return;
    }
    if (engine::ui::Text* text = myText.get()) {
        text->text = std::string(*line);
    } else {
        engine::log::error("secondLoadText: myText names no text; the instruction is not shown.");
    }
}

} // namespace game
