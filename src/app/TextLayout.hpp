#pragma once

// Text layout for the interface: English, Hindi, Arabic and Urdu, and any mix of them.
//
// Built on libraqm rather than SDL2_ttf: raqm runs FriBiDi and HarfBuzz over a whole paragraph
// and hands back every glyph (its font, glyph index and position, in visual order), which is what
// a glyph atlas needs, and it takes a font per range of characters, which is how Latin words
// inside Arabic text get a Latin font. SDL2_ttf only renders finished strings to surfaces, with
// one font per call and no bidirectional ordering.
//
// Fonts are the Noto families of Debian's fonts-noto-core, found through fontconfig; a character
// none of them has is looked up through fontconfig too.

#include "packages/localization/Languages.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One glyph of a laid-out line: which face of the font set, which glyph of that face, and where
// its origin sits in pixels from the line's left end on the baseline (y up).
struct PlacedGlyph {
    int face = 0;
    unsigned index = 0;
    float x = 0;
    float y = 0;
    std::uint32_t cluster = 0; // byte offset in the laid-out text of the first character shown
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs; // left to right on screen
    float width = 0;
    float ascent = 0; // from the line's top to its baseline
    float height = 0; // from the line's top to the next line's top
};

struct TextLayout {
    int pixelSize = 0;
    std::vector<TextLine> lines;

    float width() const;
    float height() const;
};

// A glyph's coverage, rows from the top; `left` and `top` place its top-left pixel relative to
// the glyph origin (top: pixels above the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The fonts texts are drawn with, and the layout of texts in them. Main thread only.
class FontSet {
public:
    // Noto Sans, Noto Sans Devanagari, Noto Sans Arabic and Noto Nastaliq Urdu, those that are
    // installed. Without any, a warning is logged once and every layout is empty.
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool empty() const;
    // The family name of a face, for the log and tests.
    std::string familyName(int face) const;

    // Lays the text out at the pixel size (1 to maxPixelSize). "\n" starts a new line; with a
    // wrap width above 0, lines also break at spaces to fit it (a word longer than the width
    // stays whole). Numbers and Latin words inside right-to-left text keep their own order.
    //
    // The interface language decides what the letters would only hint at: in a right-to-left
    // language every paragraph runs right to left, and in Urdu Arabic-script text is set in Noto
    // Nastaliq Urdu (with its taller lines), in any other language in Noto Sans Arabic. With no
    // language given, a paragraph takes its direction from its first letter and is set in
    // Nastaliq when it has letters only Urdu uses. Either way, a character the chosen font lacks
    // (a Latin word in Urdu text) comes from the first font that has it. Invalid UTF-8 shows as
    // U+FFFD.
    TextLayout layout(std::string_view text, int pixelSize, float wrapWidth,
                      const std::optional<packages::Language>& language = std::nullopt);

    GlyphBitmap rasterize(int face, unsigned index, int pixelSize);

    static constexpr int maxPixelSize = 256;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app
