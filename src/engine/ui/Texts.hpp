#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace engine::ui {

class Text;

// Every Text that has woken and is not yet destroyed, kept so that whatever fills texts in each
// frame visits only them, not every object under every canvas. Made when the first Text wakes.
class Texts : public EngineSystem {
public:
    void add(Text& text);
    // In the order they woke, shown or hidden.
    const std::vector<Text*>& all();

private:
    std::vector<Ref<Text>> texts_;
    std::vector<Text*> live_;
};

} // namespace engine::ui
