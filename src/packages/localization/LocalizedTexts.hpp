#pragma once

#include "engine/core/EngineSystem.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
namespace ui {
class Texts;
}
} // namespace engine

// A Text with a localizationKey shows the process-wide service's text for that key: every such
// Text of the loaded scenes, shown or hidden, the moment the language or the table changes or a
// scene has loaded, and every shown one at the end of each frame (from the engine's list of woken
// Texts, not a walk of the canvases). So a Text shown or made during a frame is in the current
// language when that frame is drawn. The key wins: text that code writes into a keyed Text gives
// way to the key's text, so a label that code fills in has no key.
namespace packages {

// Every Text with a key in the loaded scenes, shown or hidden.
void localizeAllTexts(engine::Engine& engine);

// The engine's part: every keyed Text after a scene load, the shown ones at each frame's end.
class LocalizedTexts : public engine::EngineSystem {
public:
    void onSceneLoaded() override;
    void onFrameEnd() override;

private:
    // The key's text as last looked up for the Text at each place of the engine's list of
    // Texts, so that a frame looks a text up again only when its key or the language changed.
    // Places shift when a Text goes; a place then only looks its new Text's key up.
    struct Looked {
        std::string key;
        std::uint64_t version = 0;
        std::string text;
    };
    std::vector<Looked> looked_;
    engine::ui::Texts* texts_ = nullptr;
};

} // namespace packages
