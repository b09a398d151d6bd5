#pragma once

#include "app/TextLayout.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace app {

// A text laid out to fit its box: at `pixelSize` (the layout's own size), drawn `scale` times
// that; `fits` is false when even the floor size, wrapped, runs out of the box.
struct FittedText {
    const TextLayout* layout = nullptr;
    int pixelSize = 0;
    float scale = 1;
    bool fits = true;
};

// A glyph's pixels in the atlas and how they sit against the glyph origin.
struct AtlasGlyph {
    int x = 0; // top-left pixel in the atlas
    int y = 0;
    int width = 0; // 0: nothing to draw (a space)
    int height = 0;
    int left = 0; // from the origin to the first column
    int top = 0;  // from the baseline up to the first row
};

// Layouts of the texts on screen and their glyphs packed into one texture, so the interface
// draws every text with the same texture. Texts keep their layout between frames; the atlas
// starts afresh at the next frame when it runs full. Main thread only.
class TextCache {
public:
    static constexpr int atlasSize = 1024;

    explicit TextCache(FontSet& fonts);

    FontSet& fonts() { return fonts_; }
    // The interface language every text is laid out in from now on (none: each text's letters
    // decide, see FontSet::layout).
    void setLanguage(const std::optional<packages::Language>& language) { language_ = language; }
    // As FontSet::layout in that language, the wrap width rounded up to whole pixels.
    const TextLayout& layout(std::string_view text, int pixelSize, float wrapWidth);
    // The text at `fontPixels` in a box of that many pixels: a text that would run out of the box
    // shrinks a pixel at a time down to fitFloor of its size, and then, when it still runs out,
    // breaks at spaces too (even without `wrap`) at the floor size.
    FittedText fit(std::string_view text, float fontPixels, engine::Vec2 box, bool wrap);
    static constexpr float fitFloor = 0.5f;
    // The glyph in the atlas, rendered on first use; nullptr while the atlas is full.
    const AtlasGlyph* glyph(int face, unsigned index, int pixelSize);
    // White, with the glyph coverage as alpha; rows from the top.
    const std::shared_ptr<engine::Texture>& atlas() const { return atlas_; }

    // At the start of each drawn frame.
    void beginFrame();

private:
    struct GlyphKey {
        int face;
        unsigned index;
        int pixelSize;
        friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& k) const;
    };

    bool place(int width, int height, int& x, int& y);
    void clearAtlas();

    FontSet& fonts_;
    std::optional<packages::Language> language_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::unordered_map<std::string, FittedText> fits_;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
    std::shared_ptr<engine::Texture> atlas_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool full_ = false;
};

} // namespace app
