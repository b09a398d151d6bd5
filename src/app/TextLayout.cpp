/*
 * Turns UTF-8 text into lines of positioned glyphs and renders single glyphs to coverage bitmaps.
 * A text is cleaned of broken bytes, split at newlines, given a style per paragraph and wrapped by
 * shaping ever longer stretches of words; shaping picks a face for each character and hands runs
 * of equal faces to raqm. The faces live in one list that only grows, so a face's place in it is a
 * lasting handle for layouts and for rasterize(). Each FreeType face also carries a current pixel
 * size, which shaping and rasterizing both set before use.
 */
#include "app/TextLayout.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <map>
#include <mutex>
#include <optional>
#include FT_FREETYPE_H
#include <hb.h>
#include <raqm.h>
#include <strings.h>

namespace app {
namespace {

// The order is the order of preference when a letter is in several of them, and the constructor
// compares the last two names literally.
constexpr std::array<const char*, 4> notoFamilies{"Noto Sans", "Noto Sans Devanagari",
                                                  "Noto Sans Arabic", "Noto Nastaliq Urdu"};
// Characters looked up beyond the Noto families load at most this many more fonts.
constexpr std::size_t maxFallbackFaces = 16;
constexpr char32_t replacementCharacter = 0xFFFD;

// `offset` and `length` count bytes in the decoded string, not characters, as raqm's UTF-8 ranges
// do.
struct Char {
    char32_t code = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Each following byte carries six bits under the mark 0x80: U+FFFD becomes EF BF BD, and U+0679
// would become D9 B9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character starting at `at` and its length in bytes; nothing for a broken sequence
// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::pair<char32_t, std::uint32_t>> decodeAt(std::string_view s, std::size_t at) {
    // `at` must lie inside the string. The leading one bits of the first byte tell the length; a
    // stray following byte matches none of the patterns and is refused.
    auto lead = static_cast<unsigned char>(s[at]);
    std::uint32_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return std::pair{static_cast<char32_t>(lead), 1u};
    } else if ((lead >> 5) == 0x6) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > s.size()) {
        return std::nullopt;
    }
    for (std::uint32_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(s[at + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length, indexed by the length. The bytes C0 80 decode to
    // 0, which is below 0x80 and so an overlong form.
    static constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{code, length};
}

// Each broken byte becomes one replacement character of three bytes, so offsets can shift: in 'A',
// FF, 'B' the B moves from byte 2 to byte 4. Offsets stored with glyphs therefore count bytes of
// the cleaned text.
std::string sanitize(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        if (auto c = decodeAt(in, i)) {
            out.append(in.substr(i, c->second));
            i += c->second;
        } else {
            appendUtf8(out, replacementCharacter);
            ++i;
        }
    }
    return out;
}

// The characters of valid UTF-8.
std::vector<Char> decode(std::string_view valid) {
    std::vector<Char> out;
    for (std::size_t i = 0; i < valid.size();) {
        // The fallback advances one byte, so the loop ends even on input that was not cleaned.
        auto c = decodeAt(valid, i).value_or(std::pair{replacementCharacter, 1u});
        out.push_back({c.first, static_cast<std::uint32_t>(i), c.second});
        i += c.second;
    }
    return out;
}

// Letters of the Arabic script that Urdu uses and Arabic does not.
bool isUrduLetter(char32_t c) {
    switch (c) {
    case 0x0679: // tteh
    case 0x0688: // ddal
    case 0x0691: // rreh
    case 0x06BA: // noon ghunna
    case 0x06BE: // heh doachashmee
    case 0x06C1: // heh goal
    case 0x06C2:
    case 0x06C3:
    case 0x06D2: // yeh barree
    case 0x06D3:
        return true;
    default:
        return false;
    }
}

// Spaces, digits, punctuation and combining marks belong to no one script, so assignFaces() lets
// their neighbours choose the face.
bool isNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

// `ft` is released by Impl. `pixelSize` mirrors the size last set on it, with 0 for none yet.
struct Face {
    FT_Face ft = nullptr;
    std::string family;
    std::string file;
    int pixelSize = 0;
};

// A font file can hold several faces; `index` says which one to open.
struct FontMatch {
    std::string file;
    int index = 0;
};

// Takes over the pattern and destroys it. A null `family` accepts whichever font is found.
std::optional<FontMatch> matchPattern(FcPattern* pattern, const char* family) {
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<FontMatch> found;
    bool named = family == nullptr;
    FcChar8* name = nullptr;
    // fontconfig answers with the closest font even when the wanted one is not installed, so the
    // name has to be checked. A font may list several family names, and one match is enough.
    for (int i = 0; !named && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch;
         ++i) {
        named = strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (named && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The strings belong to `match`, so the path is copied before that is destroyed.
        found = FontMatch{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

std::optional<FontMatch> findFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    return matchPattern(pattern, family);
}

// The character set only steers the match, and the font found may still lack the character, so
// covering() checks it again.
std::optional<FontMatch> findCovering(char32_t c) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcCharSetDestroy(chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    return matchPattern(pattern, nullptr);
}

using Raqm = std::unique_ptr<raqm_t, decltype(&raqm_destroy)>;

// How a paragraph is set: the language code HarfBuzz shapes it for (empty: none), whether it runs
// right to left whatever its first letter, and whether its Arabic script is Urdu's.
struct ParagraphStyle {
    std::string language;
    bool rightToLeft = false;
    bool urdu = false;
};

ParagraphStyle styleFor(std::string_view paragraph,
                        const std::optional<packages::Language>& language) {
    // A set language decides alone, without a look at the letters. Without one, a single Urdu
    // letter makes the whole paragraph Urdu, and the direction is left to raqm.
    if (language) {
        return {std::string(language->column), language->rightToLeft, language->column == "ur"};
    }
    bool urdu = false;
    for (const Char& c : decode(paragraph)) {
        urdu = urdu || isUrduLetter(c.code);
    }
    return {urdu ? "ur" : "", false, urdu};
}

} // namespace

// The widest line counts, and a layout without lines measures 0 both ways.
float TextLayout::width() const {
    float w = 0;
    for (const TextLine& line : lines) {
        w = std::max(w, line.width);
    }
    return w;
}

float TextLayout::height() const {
    float h = 0;
    for (const TextLine& line : lines) {
        h += line.height;
    }
    return h;
}

// The first `notoCount` faces are the Noto ones and fallbacks follow. `arabic` and `nastaliq` are
// places in `faces`, -1 when there is none.
struct FontSet::Impl {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::size_t notoCount = 0;
    int arabic = -1;
    int nastaliq = -1;
    std::map<char32_t, int> coveringFace; // -1: no font has it
    bool warned = false;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();

    // Faces go first, since closing the library would free them as well and leave the pointers
    // dangling.
    ~Impl() {
        for (Face& f : faces) {
            FT_Done_Face(f.ft);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }

    // Returns the face's place, or -1 when the file cannot be used. A file that is already open
    // gives its existing place, so several characters can share one fallback font.
    int load(const FontMatch& match, std::string family) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].file == match.file) {
                return static_cast<int>(i);
            }
        }
        FT_Face ft = nullptr;
        if (FT_New_Face(library, match.file.c_str(), match.index, &ft) != 0) {
            engine::log::warning("Cannot read the font " + match.file + ".");
            return -1;
        }
        if (!FT_IS_SCALABLE(ft)) {
            FT_Done_Face(ft);
            return -1;
        }
        faces.push_back({ft, std::move(family), match.file, 0});
        return static_cast<int>(faces.size()) - 1;
    }

    // FreeType gives glyph 0 for a character the font lacks. A face of -1 has nothing, which lets
    // callers pass "none" straight in.
    bool has(int face, char32_t c) const {
        return face >= 0 && FT_Get_Char_Index(faces[static_cast<std::size_t>(face)].ft, c) != 0;
    }

    // Size changes must go through here; one made directly on the FreeType face would leave
    // `pixelSize` stale and the next call might be skipped.
    void setSize(int face, int pixelSize) {
        Face& f = faces[static_cast<std::size_t>(face)];
        if (f.pixelSize != pixelSize) {
            FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(pixelSize));
            f.pixelSize = pixelSize;
        }
    }

    int covering(char32_t c) {
        // Stored as -1 before the search, so a failure is remembered too and the costly lookup
        // happens once per character. When the fallback limit is reached, new characters keep the
        // -1 without a search.
        auto [it, added] = coveringFace.try_emplace(c, -1);
        if (added && faces.size() < notoCount + maxFallbackFaces) {
            if (auto match = findCovering(c)) {
                int face = load(*match, match->file);
                it->second = has(face, c) ? face : -1;
            }
        }
        return it->second;
    }

    // The face for a letter: the Arabic face the paragraph's language asks for, else the first
    // Noto family that has it, else whatever font fontconfig finds, else the first face (which
    // shows its missing-glyph box).
    int faceFor(char32_t c, bool arabicScript, bool urdu) {
        // The general order would give an Arabic letter to whichever Noto family comes first, so
        // the style's own face is asked before it.
        if (arabicScript) {
            int preferred = urdu ? nastaliq : arabic;
            if (has(preferred, c)) {
                return preferred;
            }
        }
        for (std::size_t f = 0; f < notoCount; ++f) {
            if (has(static_cast<int>(f), c)) {
                return static_cast<int>(f);
            }
        }
        int found = covering(c);
        return found >= 0 ? found : 0;
    }

    // Spaces, digits, punctuation and marks take the face of the letter before them (or after
    // them, at a paragraph's start) when it has them, so runs are not split needlessly.
    std::vector<int> assignFaces(const std::vector<Char>& chars, bool urdu) {
        std::vector<int> strong(chars.size(), -1);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            hb_script_t script = hb_unicode_script(unicode, chars[i].code);
            if (!isNeutral(script)) {
                strong[i] = faceFor(chars[i].code, script == HB_SCRIPT_ARABIC, urdu);
            }
        }
        // Filled from the end, next[i] is the face of the nearest letter at or after i. The extra
        // last entry of -1 spares a bounds check.
        std::vector<int> next(chars.size() + 1, -1);
        for (std::size_t i = chars.size(); i-- > 0;) {
            next[i] = strong[i] >= 0 ? strong[i] : next[i + 1];
        }
        std::vector<int> out(strong);
        int previous = -1;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (strong[i] >= 0) {
                previous = strong[i];
                continue;
            }
            char32_t c = chars[i].code;
            // In "a 1" followed by an Arabic letter, the spaces and the digit stay with the face
            // of "a"; in "1" before an Arabic letter, the digit has no previous face and takes the
            // Arabic one if that has it.
            out[i] = has(previous, c)  ? previous
                     : has(next[i], c) ? next[i]
                                       : faceFor(c, false, urdu);
        }
        return out;
    }

    // The faces must already be set to the wanted size. FreeType's metrics are in 64ths of a
    // pixel: ascender 1216, descender -320 and height 1728 give 19 above and max(27 - 19, 5) = 8
    // below, a line of 27. With several faces the largest value of each part counts, so the line
    // can be higher than any one face asks for.
    void lineMetrics(TextLine& line, const std::vector<int>& used) {
        float below = 0;
        for (int face : used) {
            const FT_Size_Metrics& m = faces[static_cast<std::size_t>(face)].ft->size->metrics;
            float ascent = static_cast<float>(m.ascender) / 64.0f;
            float height = static_cast<float>(m.height) / 64.0f;
            float descent = static_cast<float>(-m.descender) / 64.0f;
            line.ascent = std::max(line.ascent, ascent);
            below = std::max(below, std::max(height - ascent, descent));
        }
        line.height = line.ascent + below;
    }

    // raqm reports faces as FreeType pointers, and this turns them back into the places that
    // layouts store.
    int faceIndex(FT_Face ft) const {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].ft == ft) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }

    // `offset` is where `text` starts in the whole cleaned text. At least one face must be loaded.
    // If raqm fails, the line comes back with its height but without glyphs.
    TextLine shape(std::string_view text, std::uint32_t offset, int pixelSize,
                   const ParagraphStyle& style) {
        TextLine line;
        std::vector<Char> chars = decode(text);
        std::vector<int> assigned = assignFaces(chars, style.urdu);
        std::vector<int> used = assigned;
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        // An empty line still needs a height, so it takes that of the first face.
        if (used.empty()) {
            used.push_back(0);
        }
        // Both the metrics below and raqm's advances depend on the faces' current size, so it is
        // set before either is read.
        for (int face : used) {
            setSize(face, pixelSize);
        }
        lineMetrics(line, used);
        if (chars.empty()) {
            return line;
        }

        Raqm rq(raqm_create(), &raqm_destroy);
        raqm_direction_t direction =
            style.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_DEFAULT;
        if (!rq || !raqm_set_text_utf8(rq.get(), text.data(), text.size()) ||
            !raqm_set_par_direction(rq.get(), direction)) {
            return line;
        }
        if (!style.language.empty()) {
            raqm_set_language(rq.get(), style.language.c_str(), 0, text.size());
        }
        for (std::size_t i = 0; i < chars.size();) {
            std::size_t j = i;
            // Neighbours with equal faces form one run, given to raqm in bytes: "a" followed by a
            // two-byte letter of another face gives the ranges 0 with length 1 and 1 with length
            // 2.
            while (j < chars.size() && assigned[j] == assigned[i]) {
                ++j;
            }
            std::size_t start = chars[i].offset;
            std::size_t end = chars[j - 1].offset + chars[j - 1].length;
            raqm_set_freetype_face_range(rq.get(), faces[static_cast<std::size_t>(assigned[i])].ft,
                                         start, end - start);
            i = j;
        }
        if (!raqm_layout(rq.get())) {
            return line;
        }
        std::size_t count = 0;
        raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
        // raqm lists glyphs in visual order, from left to right, so one running pen places
        // right-to-left text too. Its units are 64ths of a pixel as well.
        float pen = 0;
        line.glyphs.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const raqm_glyph_t& g = glyphs[i];
            line.glyphs.push_back({faceIndex(g.ftface), g.index,
                                   pen + static_cast<float>(g.x_offset) / 64.0f,
                                   static_cast<float>(g.y_offset) / 64.0f, offset + g.cluster});
            pen += static_cast<float>(g.x_advance) / 64.0f;
        }
        line.width = pen;
        return line;
    }

    // Greedy: each line takes as many of the following words as fit.
    void wrapParagraph(std::vector<TextLine>& out, std::string_view text, std::uint32_t offset,
                       int pixelSize, float wrapWidth, const ParagraphStyle& style) {
        // Shaped whole first: most of the work ends here when the text fits or no wrapping is
        // asked for.
        TextLine whole = shape(text, offset, pixelSize, style);
        if (wrapWidth <= 0 || whole.width <= wrapWidth) {
            out.push_back(std::move(whole));
            return;
        }
        auto wordEnd = [&](std::size_t from) {
            std::size_t end = text.find(' ', from);
            return end == std::string_view::npos ? text.size() : end;
        };
        auto skipSpaces = [&](std::size_t from) {
            std::size_t start = text.find_first_not_of(' ', from);
            return start == std::string_view::npos ? text.size() : start;
        };
        // Spaces at a break are dropped, while those between words of one line are kept.
        std::size_t start = skipSpaces(0);
        while (start < text.size()) {
            std::size_t end = wordEnd(start);
            TextLine fitted =
                shape(text.substr(start, end - start), offset + start, pixelSize, style);
            // The whole stretch is shaped again with each added word, because kerning and the
            // spaces between count too. With a limit of 100, words 40 wide and spaces 5 wide, two
            // words make 85 and fit, three make 130 and do not. A first word that is too wide by
            // itself is kept and sticks out.
            while (end < text.size()) {
                std::size_t next = skipSpaces(end);
                if (next >= text.size()) {
                    break;
                }
                std::size_t nextEnd = wordEnd(next);
                TextLine longer =
                    shape(text.substr(start, nextEnd - start), offset + start, pixelSize, style);
                if (longer.width > wrapWidth) {
                    break;
                }
                fitted = std::move(longer);
                end = nextEnd;
            }
            out.push_back(std::move(fitted));
            start = skipSpaces(end);
        }
        // A paragraph of nothing but spaces has no words to place; without this its line would
        // vanish from the layout.
        if (out.empty()) {
            out.push_back(std::move(whole));
        }
    }
};

// Each early return leaves the face list empty, which layout() and rasterize() answer with empty
// results.
FontSet::FontSet() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        engine::log::warning("FreeType did not start: texts are not drawn.");
        return;
    }
    if (!FcInit()) {
        engine::log::warning("fontconfig did not start: texts are not drawn.");
        return;
    }
    // Its caches are freed once, when the process ends, so that a leak check sees none.
    static std::once_flag finishAtExit;
    std::call_once(finishAtExit, [] { std::atexit([] { FcFini(); }); });
    for (const char* family : notoFamilies) {
        auto match = findFamily(family);
        // A missing family is only reported, and the others still load.
        int face = match ? impl_->load(*match, family) : -1;
        if (face < 0) {
            engine::log::warning(std::string("The font ") + family +
                                 " is not installed (Debian package fonts-noto-core).");
            continue;
        }
        if (std::strcmp(family, "Noto Sans Arabic") == 0) {
            impl_->arabic = face;
        } else if (std::strcmp(family, "Noto Nastaliq Urdu") == 0) {
            impl_->nastaliq = face;
        }
    }
    // Either Arabic face stands in for the other. If both are missing they stay -1, and faceFor()
    // goes on to its general search.
    if (impl_->nastaliq < 0) {
        impl_->nastaliq = impl_->arabic;
    }
    if (impl_->arabic < 0) {
        impl_->arabic = impl_->nastaliq;
    }
    // Taken before any fallback is loaded, so it marks where the Noto faces end and the fallbacks
    // begin.
    impl_->notoCount = impl_->faces.size();
}

FontSet::~FontSet() = default;

bool FontSet::empty() const {
    return impl_->faces.empty();
}

// A fallback face gives its file path here, as it was loaded under that instead of a family name.
std::string FontSet::familyName(int face) const {
    if (face < 0 || static_cast<std::size_t>(face) >= impl_->faces.size()) {
        return {};
    }
    return impl_->faces[static_cast<std::size_t>(face)].family;
}

TextLayout FontSet::layout(std::string_view text, int pixelSize, float wrapWidth,
                           const std::optional<packages::Language>& language) {
    TextLayout out;
    out.pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    if (impl_->faces.empty()) {
        if (!impl_->warned) {
            engine::log::warning("No fonts were found: texts are not drawn.");
            impl_->warned = true;
        }
        return out;
    }
    // The views below point into this string, so it has to live until the layout is done.
    std::string valid = sanitize(text);
    std::string_view all = valid;
    std::size_t start = 0;
    // Each newline ends a paragraph, and the rest after the last one counts as well: "a\n" gives
    // two lines, the second empty, and an empty text gives one. For "ab\r\ncd" the paragraphs
    // start at bytes 0 and 4, and the carriage return is not shaped.
    while (true) {
        std::size_t end = all.find('\n', start);
        std::size_t stop = end == std::string_view::npos ? all.size() : end;
        std::string_view paragraph = all.substr(start, stop - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        impl_->wrapParagraph(out.lines, paragraph, static_cast<std::uint32_t>(start), out.pixelSize,
                             wrapWidth, styleFor(paragraph, language));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return out;
}

GlyphBitmap FontSet::rasterize(int face, unsigned index, int pixelSize) {
    GlyphBitmap out;
    if (face < 0 || static_cast<std::size_t>(face) >= impl_->faces.size()) {
        return out;
    }
    // The size may have been changed by other work on this face since the glyph was laid out, so
    // it is set again before loading.
    impl_->setSize(face, std::clamp(pixelSize, 1, maxPixelSize));
    FT_Face ft = impl_->faces[static_cast<std::size_t>(face)].ft;
    if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return out;
    }
    // This bitmap belongs to the face's single glyph slot and is overwritten by the next glyph
    // loaded, hence the copy.
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = ft->glyph->bitmap_left;
    out.top = ft->glyph->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows lie `pitch` bytes apart, which can differ from the width because of padding; the
        // copy is packed without gaps.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x) {
            // One-bit bitmaps hold eight pixels a byte, the leftmost in the highest bit: x = 10 is
            // bit 5 of byte 1. They are widened to 0 or 255 so that callers see one format.
            std::uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0)
                                     : row[x];
            out.coverage[static_cast<std::size_t>(y * out.width + x)] = value;
        }
    }
    return out;
}

} // namespace app
