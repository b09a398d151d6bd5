#pragma once

namespace engine {

class Assets;

// Registers Animator and Animation (and their base ClipPlayer) with reflection, for scene files:
// an Animator's `controller` (asset name), `speed` and `unscaledTime`; an Animation's `clip`,
// `clips` (asset names) and `playAutomatically`; the component's `enabled` as for any
// component. The engine's own types are registered first.
void registerAnimTypes();

// Loaders for clips (assets/clips/<name>.yaml) and animator controllers
// (assets/animators/<name>.yaml); a damaged file is logged with its file and line and loads as
// no asset.
void registerAnimAssets(Assets& assets);

} // namespace engine
