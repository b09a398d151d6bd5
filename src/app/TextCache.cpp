/*
 * Keeps text layouts, their fitted sizes and rasterized glyphs so that repeated texts cost a
 * lookup. fit() tries sizes through layout(), and its results hold pointers into the layout map,
 * which ties the lifetimes of the two maps together. glyph() fills the atlas on demand; once it
 * runs full, new glyphs are refused until beginFrame() empties it.
 */
#include "app/TextCache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {
namespace {

// Texts that change every frame (a countdown) would otherwise pile up.
constexpr std::size_t maxLayouts = 4096;
// Empty pixels around each glyph, so filtering never reaches a neighbour.
constexpr int glyphGap = 1;

} // namespace

std::size_t TextCache::GlyphKeyHash::operator()(const GlyphKey& k) const {
    std::size_t h = std::hash<unsigned>()(k.index);
    h = h * 31 + std::hash<int>()(k.face);
    return h * 31 + std::hash<int>()(k.pixelSize);
}

TextCache::TextCache(FontSet& fonts) : fonts_(fonts), atlas_(std::make_shared<engine::Texture>()) {
    atlas_->name = "glyph atlas";
    atlas_->width = atlasSize;
    atlas_->height = atlasSize;
    clearAtlas();
}

const TextLayout& TextCache::layout(std::string_view text, int pixelSize, float wrapWidth) {
    int size = std::clamp(pixelSize, 1, FontSet::maxPixelSize);
    // Up to whole pixels: a text that fits all but a fraction of a pixel stays on one line.
    int wrap = wrapWidth > 0 ? static_cast<int>(std::ceil(std::min(wrapWidth, 1e6f))) : 0;
    // The zero byte parts the text from the numbers, so "1" at size 23 and "12" at size 3 get
    // different keys. The language is part of the key, so changing it needs no clearing.
    std::string key(text);
    key += '\0';
    key += std::to_string(size);
    key += ':';
    key += std::to_string(wrap);
    key += ':';
    key += language_ ? language_->column : "";
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        return it->second;
    }
    // References into the map survive insertions but not this clearing, so a returned layout may
    // be gone after a later call that adds one.
    if (layouts_.size() >= maxLayouts) {
        // The fitted texts point into the layouts.
        layouts_.clear();
        fits_.clear();
    }
    TextLayout laid = fonts_.layout(text, size, static_cast<float>(wrap), language_);
    return layouts_.emplace(std::move(key), std::move(laid)).first->second;
}

FittedText TextCache::fit(std::string_view text, float fontPixels, engine::Vec2 box, bool wrap) {
    // Layouts exist in whole pixel sizes only, and `scale` makes up the rest: 14.4 becomes 14
    // drawn at about 1.029, and a box 100 wide measures about 97.2 layout pixels.
    int full = std::clamp(static_cast<int>(std::lround(fontPixels)), 1, FontSet::maxPixelSize);
    float scale = fontPixels / static_cast<float>(full);
    // In layout pixels; the half pixel forgives rounding at the box's edge.
    float width = box.x / scale;
    float height = box.y / scale;
    std::string key(text);
    key += '\0';
    key += std::to_string(full) + ':' + std::to_string(width) + ':' + std::to_string(height) + ':' +
           (wrap ? '1' : '0') + ':';
    key += language_ ? language_->column : "";
    if (auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    if (fits_.size() >= maxLayouts) {
        fits_.clear();
    }
    auto inside = [&](const TextLayout& laid) {
        return laid.width() <= width + 0.5f && laid.height() <= height + 0.5f;
    };
    // Rounded up, so a text of 15 is tried from 15 down to 8. The floor never exceeds `full`, so
    // the loop runs at least once and the layout pointer is set.
    int floor = std::max(1, static_cast<int>(std::ceil(static_cast<float>(full) * fitFloor)));
    FittedText fitted;
    for (int size = full; size >= floor; --size) {
        // Sizes are exact layouts: a sized-down text keeps the drawn scale of the full one.
        const TextLayout& laid = layout(text, size, wrap ? width : 0);
        fitted = {&laid, size, scale, inside(laid)};
        if (fitted.fits) {
            break;
        }
    }
    // A text that was kept on one line gets a last try with breaks; one that already wrapped has
    // had this layout.
    if (!fitted.fits && !wrap) {
        const TextLayout& laid = layout(text, floor, width);
        fitted = {&laid, floor, scale, inside(laid)};
    }
    return fits_.emplace(std::move(key), fitted).first->second;
}

const AtlasGlyph* TextCache::glyph(int face, unsigned index, int pixelSize) {
    GlyphKey key{face, index, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return &it->second;
    }
    // Glyphs already placed are still found above; only new ones are refused.
    if (full_) {
        return nullptr;
    }
    GlyphBitmap bitmap = fonts_.rasterize(face, index, pixelSize);
    AtlasGlyph placed{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!place(bitmap.width, bitmap.height, placed.x, placed.y)) {
            full_ = true;
            return nullptr;
        }
        for (int row = 0; row < bitmap.height; ++row) {
            for (int col = 0; col < bitmap.width; ++col) {
                // Four bytes a pixel with alpha last: atlas pixel (1, 1) has its coverage at (1024
                // + 1) * 4 + 3 = 4103.
                std::size_t at = (static_cast<std::size_t>(placed.y + row) * atlasSize +
                                  static_cast<std::size_t>(placed.x + col)) *
                                     4 +
                                 3;
                atlas_->pixels[at] =
                    bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + col)];
            }
        }
        ++atlas_->revision;
    } else {
        // An empty glyph is stored too, so a space is not rasterized again each time.
        placed.width = 0;
        placed.height = 0;
    }
    return &glyphs_.emplace(key, placed).first->second;
}

void TextCache::beginFrame() {
    // Clearing waits for a frame's start because glyph positions handed out during a frame must
    // stay valid until it is drawn.
    if (full_) {
        clearAtlas();
    }
}

// Rows of glyphs (shelves), each as high as its tallest glyph.
bool TextCache::place(int width, int height, int& x, int& y) {
    if (width + glyphGap > atlasSize || height + glyphGap > atlasSize) {
        return false;
    }
    // The gap lies left of and above each glyph: a first one 10 wide sits at x 1 to 10, the next
    // starts at 12. A shelf that has been left is not filled further.
    if (shelfX_ + width + glyphGap > atlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + glyphGap > atlasSize) {
        return false;
    }
    x = shelfX_ + glyphGap;
    y = shelfY_ + glyphGap;
    shelfX_ += width + glyphGap;
    shelfHeight_ = std::max(shelfHeight_, height + glyphGap);
    return true;
}

void TextCache::clearAtlas() {
    glyphs_.clear();
    // Colour stays white even where alpha is 0, so filtering at a glyph's edge changes only the
    // alpha.
    atlas_->pixels.assign(static_cast<std::size_t>(atlasSize) * atlasSize * 4, 255);
    for (std::size_t i = 3; i < atlas_->pixels.size(); i += 4) {
        atlas_->pixels[i] = 0;
    }
    ++atlas_->revision;
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
    full_ = false;
}

} // namespace app
