#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace engine {

// Lit: lights and ambient colour shade it. Unlit: colour times texture as it is (signs, the
// sky). Transparent: lit, blended by alpha and drawn after everything opaque.
enum class Shading { Lit, Unlit, Transparent };

// How a surface looks: colour times main texture, the texture repeated `tiling` times across the
// mesh's texture coordinates and shifted by `offset`. Materials are shared assets living for the
// whole run; a renderer that changes only its own look does so on its own copy
// (MeshRenderer::material()).
struct Material {
    std::string name;
    Color color;
    std::shared_ptr<Texture> mainTexture; // none: plain colour
    Shading shading = Shading::Lit;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
};

} // namespace engine
