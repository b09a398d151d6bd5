/*
 * On start, reads the stored flag, writes back its opposite and shows one of the two instruction
 * objects while hiding the other.
 */
#include "game/level/levelend/secondText.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"

namespace game {

void secondText::reflect(engine::TypeBuilder<secondText>& t) {
    t.field("myText1", &secondText::myText1).field("mytext2", &secondText::mytext2);
}

void secondText::start() {
    engine::SettingsStore& store = engine::Engine::current().settings();
    // Anything but the yes value counts as a first visit.
    bool first = store.getString(keys::secondTex) != values::yes;
    store.setString(keys::secondTex, first ? values::yes : values::no);
    setShown(myText1, "secondText", "myText1", first);
    setShown(mytext2, "secondText", "mytext2", !first);
}

} // namespace game
