#pragma once

#include "engine/core/EngineSystem.hpp"

namespace engine {
class Engine;
}

// A Text with a localizationKey shows the process-wide service's text for that key: every such
// Text of the loaded scenes, shown or hidden, the moment the language or the table changes or a
// scene has loaded, and every shown one at the end of each frame (from the engine's list of woken
// Texts, not a walk of the canvases). So a Text shown or made during a frame is in the current
// language when that frame is drawn. The key wins: text that code writes into a keyed Text gives
// way to the key's text, so a label that code fills in has no key.
namespace packages {

// Every Text with a key in the loaded scenes, shown or hidden.
void localizeAllTexts(engine::Engine& engine);
// The shown Texts with a key.
void localizeShownTexts(engine::Engine& engine);

// The engine's part: every keyed Text after a scene load, the shown ones at each frame's end.
class LocalizedTexts : public engine::EngineSystem {
public:
    void onSceneLoaded() override;
    void onFrameEnd() override;
};

} // namespace packages
