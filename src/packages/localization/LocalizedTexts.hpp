#pragma once

#include "engine/core/EngineSystem.hpp"

namespace engine {
class Engine;
}

// A Text with a localizationKey shows the process-wide service's text for that key: every such
// Text of the loaded scenes, shown or hidden, the moment the language or the table changes, and
// every shown one under a drawn canvas at the start and at the end of each frame. So a Text shown
// or made during a frame is in the current language when that frame is drawn, and one of a scene
// loaded at the end of a frame is before the next frame's code runs (a window that draws that
// frame calls localizeShownTexts first). The key wins: text that code writes into a keyed Text
// gives way to the key's text, so a label that code fills in has no key.
namespace packages {

// Every Text with a key in the loaded scenes, shown or hidden.
void localizeAllTexts(engine::Engine& engine);
// The shown Texts with a key under the drawn canvases.
void localizeShownTexts(engine::Engine& engine);

// The engine's part: localizeShownTexts at the start and the end of every frame.
class LocalizedTexts : public engine::EngineSystem {
public:
    void onInput() override;
    void onFrameEnd() override;
};

} // namespace packages
