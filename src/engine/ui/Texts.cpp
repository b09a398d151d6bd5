/*
 * Keeps references to woken texts; all() drops the dead ones and refills one shared vector, which
 * the next call overwrites.
 */
#include "engine/ui/Texts.hpp"

#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine::ui {

void Texts::add(Text& text) {
    texts_.emplace_back(text);
}

const std::vector<Text*>& Texts::all() {
    std::erase_if(texts_, [](const Ref<Text>& t) { return !t; });
    live_.clear();
    for (const Ref<Text>& t : texts_) {
        live_.push_back(t.get());
    }
    return live_;
}

} // namespace engine::ui
