#pragma once

#include "engine/render/Texture.hpp"

#include <GLES3/gl3.h>
#include <array>
#include <memory>
#include <unordered_map>

namespace app {

// Scene textures repeat (materials tile them) and are mipmapped when smooth; interface textures
// stop at their edges.
enum class Sampling { Scene, Interface };

// The GL copies of the engine's textures: uploaded on first use and again whenever the texture's
// revision moves on, dropped some frames after the texture itself is gone. Needs a current GL
// context for its whole life.
class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // Binds the texture to the unit with its sampler; no texture (or a damaged one, whose pixels
    // do not match its size: logged once) binds plain white.
    void bind(GLuint unit, const std::shared_ptr<engine::Texture>& texture, Sampling sampling);

    // Once a frame: forgets textures that no longer exist.
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<engine::Texture> source;
        GLuint id = 0;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool valid = false;
    };

    const Entry& upToDate(const std::shared_ptr<engine::Texture>& texture);
    GLuint sampler(engine::TextureFilter filter, Sampling sampling) const;

    std::unordered_map<const engine::Texture*, Entry> entries_;
    GLuint white_ = 0;
    std::array<GLuint, 4> samplers_{};
    int framesSincePrune_ = 0;
};

} // namespace app
