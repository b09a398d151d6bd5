/*
 * Keeps a GL copy of each engine texture that is bound and uploads it again when its revision
 * changes. bind gets the copy from upToDate, falls back to a white pixel when there is no texture
 * or its data does not fit, and sets the sampler for the filter and use. Samplers are made once,
 * one for each pairing, so wrapping and filtering are not set on the textures. endFrame regularly
 * deletes copies whose engine texture is gone.
 */
#include "app/GpuTextures.hpp"

#include "engine/core/Log.hpp"

#include <string>

namespace app {
namespace {

constexpr int pruneEveryFrames = 120;

// Nearest adds 1 and Interface adds 2, so the four pairings get the indices 0 to 3; Nearest with
// Interface is 3.
std::size_t samplerIndex(engine::TextureFilter filter, Sampling sampling) {
    return (filter == engine::TextureFilter::Nearest ? 1u : 0u) +
           (sampling == Sampling::Interface ? 2u : 0u);
}

} // namespace

GpuTextures::GpuTextures() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    for (auto filter : {engine::TextureFilter::Linear, engine::TextureFilter::Nearest}) {
        for (auto sampling : {Sampling::Scene, Sampling::Interface}) {
            GLuint s = samplers_[samplerIndex(filter, sampling)];
            bool linear = filter == engine::TextureFilter::Linear;
            GLint wrap = sampling == Sampling::Scene ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            // A mipmapping filter needs a complete mip chain, and upToDate builds one for Linear
            // textures only, so Nearest must stay without.
            GLint minify = !linear                       ? GL_NEAREST
                           : sampling == Sampling::Scene ? GL_LINEAR_MIPMAP_LINEAR
                                                         : GL_LINEAR;
            glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
            glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minify);
            glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        }
    }
}

GpuTextures::~GpuTextures() {
    for (auto& [key, entry] : entries_) {
        glDeleteTextures(1, &entry.id);
    }
    glDeleteTextures(1, &white_);
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

GLuint GpuTextures::sampler(engine::TextureFilter filter, Sampling sampling) const {
    return samplers_[samplerIndex(filter, sampling)];
}

const GpuTextures::Entry& GpuTextures::upToDate(const std::shared_ptr<engine::Texture>& texture) {
    Entry& e = entries_[texture.get()];
    // Compares owners, not addresses, since a new texture can sit where a dead one was and find
    // its entry. An entry just created has an empty source and counts as different too.
    bool same =
        !e.source.owner_before(texture) && !texture.owner_before(e.source) && !e.source.expired();
    if (same && e.id != 0 && e.revision == texture->revision) {
        return e;
    }
    if (!same) {
        // The GL id is kept for the new owner. Clearing the size and valid makes the upload below
        // allocate fresh storage.
        e.source = texture;
        e.valid = false;
        e.width = 0;
        e.height = 0;
    }
    if (e.id == 0) {
        glGenTextures(1, &e.id);
    }
    // Stored even if the data is refused below, so later binds return early until the revision
    // changes again.
    e.revision = texture->revision;
    const engine::Texture& t = *texture;
    // Pixels are four bytes each, so 2 x 3 needs exactly 24. The cast makes the product a
    // std::size_t from the start.
    bool fits = t.width > 0 && t.height > 0 && t.width <= engine::Texture::maxSize &&
                t.height <= engine::Texture::maxSize &&
                t.pixels.size() == static_cast<std::size_t>(t.width) * t.height * 4;
    if (!fits) {
        // Warns when a texture first turns bad and stays quiet through further bad revisions until
        // a good one has come between.
        if (e.valid || !same) {
            engine::log::warning("The texture \"" + t.name + "\" has " +
                                 std::to_string(t.pixels.size()) + " bytes for " +
                                 std::to_string(t.width) + " x " + std::to_string(t.height) +
                                 " pixels: it is drawn white.");
        }
        e.valid = false;
        return e;
    }
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows of four-byte pixels are already multiples of 4, so this alignment adds no padding. It
    // is context state that other code may have changed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (e.width == t.width && e.height == t.height && e.valid) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        t.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels.data());
    }
    // The upload wrote level 0 alone, so the smaller levels are rebuilt after each one.
    if (t.filter == engine::TextureFilter::Linear) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    e.width = t.width;
    e.height = t.height;
    e.valid = true;
    return e;
}

void GpuTextures::bind(GLuint unit, const std::shared_ptr<engine::Texture>& texture,
                       Sampling sampling) {
    // Comes before upToDate, which binds the texture it uploads to the active unit and would
    // otherwise disturb another unit's binding.
    glActiveTexture(GL_TEXTURE0 + unit);
    GLuint id = white_;
    engine::TextureFilter filter = engine::TextureFilter::Nearest;
    if (texture) {
        const Entry& e = upToDate(texture);
        if (e.valid) {
            id = e.id;
            filter = texture->filter;
        }
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glBindSampler(unit, sampler(filter, sampling));
}

void GpuTextures::endFrame() {
    if (++framesSincePrune_ < pruneEveryFrames) {
        return;
    }
    framesSincePrune_ = 0;
    // Entries hold no ownership, so a GL copy can outlive its engine texture until this sweep, at
    // most pruneEveryFrames calls later.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace app
