#pragma once

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

// The render model's assets, by name:
// - Mesh: the primitives "cube", "plane", "quad", "cylinder", "sphere", "capsule" and "cone" in
//   their default sizes (Mesh.hpp); a scene scales them through its transforms.
// - Texture: assets/textures/<name>.yaml, a recipe (below), or one added in code with
//   `assets.add<Texture>(name, Texture::label(...))`.
// - Material: assets/materials/<name>.yaml (below).
// A damaged file logs its error (file:line and what was expected) and the asset is missing.
void registerRenderAssets(Assets& assets);

// The primitive of that name in its default size, or nullptr.
std::shared_ptr<Mesh> primitiveMesh(std::string_view name);

// A texture recipe file. Colours are written as in scene files ([r, g, b], [r, g, b, a],
// "#rrggbb", "#rrggbbaa"); `filter: linear | nearest` may follow any recipe.
//   recipe: solid      size: [w, h]  color: c
//   recipe: checker    size: [w, h]  colors: [a, b]  cell: pixels (8)
//   recipe: stripes    size: [w, h]  colors: [a, b]  stripe: pixels (4)
//                      direction: horizontal | vertical
//   recipe: noise      size: [w, h]  colors: [a, b]  cell: pixels (8)  seed: integer (0)
//   recipe: gradient   size: [w, h]  colors: [a, b]  direction: horizontal | vertical
//   recipe: label      text: "FUEL"  colors: [ink, background]  scale: (1)  padding: (1)
// Sides are 1 to Texture::maxSize. Throws SceneError naming `file` and the line.
std::shared_ptr<Texture> parseTextureRecipe(std::string_view text, const std::string& file);

// A material file; every key is optional:
//   color: c  mainTexture: texture asset name  shading: lit | unlit | transparent
//   tiling: [x, y]  offset: [x, y]
// Throws SceneError naming `file` and the line (a missing texture included).
std::shared_ptr<Material> parseMaterial(std::string_view text, const std::string& file,
                                        Assets& assets);

} // namespace engine
