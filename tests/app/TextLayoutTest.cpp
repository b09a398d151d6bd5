/*
 * Checks how a string becomes placed glyphs: FontSet::layout picks fonts, sets the direction,
 * shapes letters and breaks lines, and TextCache keeps layouts and puts glyphs into an atlas. The
 * tests on script and direction find a glyph by its cluster, the byte offset of its character in
 * the UTF-8 text, and compare positions or font families. The atlas tests pass a layout's face and
 * glyph index on to glyph(), until the atlas is full and beginFrame() makes room again.
 */
#include "app/TextLayout.hpp"

#include "app/TextCache.hpp"
#include "packages/localization/Languages.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Depends on the order of kLanguages: the tests expect index 3 to choose Nastaliq and to run right
// to left.
const packages::Language& urduLanguage = packages::kLanguages[3];

class TextLayoutTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so a plain member would build the font
    // set again every time.
    static app::FontSet& fonts() {
        static app::FontSet set;
        return set;
    }

    // A fatal failure here keeps the test body from running, so no test indexes into glyphs that
    // an empty font set could not supply.
    void SetUp() override { ASSERT_FALSE(fonts().empty()) << "the Noto fonts are not installed"; }

    // The glyph showing the character at that byte offset, from a one-line layout.
    static const app::PlacedGlyph* glyphAt(const app::TextLayout& laid, std::uint32_t offset) {
        for (const app::TextLine& line : laid.lines) {
            for (const app::PlacedGlyph& g : line.glyphs) {
                // Clusters count bytes, not characters. A character merged into the cluster of an
                // earlier one is not found by its own offset, and the result is then null.
                if (g.cluster == offset) {
                    return &g;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(TextLayoutTest, NumbersInArabicKeepTheirOrderLeftOfTheWordsBeforeThem) {
    // "the level 12": right to left, so the number read last stands at the left end.
    std::string word = "المستوى";
    std::string text = word + " 12";
    app::TextLayout laid = fonts().layout(text, 32, 0);
    ASSERT_EQ(laid.lines.size(), 1u);
    // size() counts bytes: the seven Arabic letters take two each, so the space is at 14, "1" at
    // 15 and "2" at 16.
    auto one = static_cast<std::uint32_t>(word.size() + 1);
    const app::PlacedGlyph* g1 = glyphAt(laid, one);
    const app::PlacedGlyph* g2 = glyphAt(laid, one + 1);
    ASSERT_NE(g1, nullptr);
    ASSERT_NE(g2, nullptr);
    EXPECT_LT(g1->x, g2->x) << "12 must read left to right";
    // Comparing with the right-hand digit puts the word right of the whole number. The space, at
    // cluster 14, is left out of the comparison.
    for (const app::PlacedGlyph& g : laid.lines[0].glyphs) {
        if (g.cluster < word.size()) {
            EXPECT_GT(g.x, g2->x) << "the Arabic word must stand right of the number";
        }
    }
    // Digits belong to no script of their own, so they take the font of the Arabic text around
    // them.
    EXPECT_EQ(fonts().familyName(g1->face), "Noto Sans Arabic");
}

TEST_F(TextLayoutTest, EachScriptGetsItsOwnFont) {
    struct Case {
        std::string text;
        std::uint32_t offset; // of the character looked at
        std::string family;
    };
    // The space at the end is part of the prefix, so arabic.size() is the byte offset of the "P"
    // that follows.
    std::string arabic = "احصد القمح ";
    std::vector<Case> cases{
        {"Harvest", 0, "Noto Sans"},
        {"गेहूँ", 0, "Noto Sans Devanagari"},
        {"احصد", 0, "Noto Sans Arabic"},
        {arabic + "Plowday", static_cast<std::uint32_t>(arabic.size()), "Noto Sans"},
        // Urdu's own letters (here the tteh of the verb) set the paragraph in Nastaliq.
        {"گندم کاٹیں", 0, "Noto Nastaliq Urdu"},
    };
    for (const Case& c : cases) {
        app::TextLayout laid = fonts().layout(c.text, 24, 0);
        const app::PlacedGlyph* g = glyphAt(laid, c.offset);
        ASSERT_NE(g, nullptr) << c.text;
        EXPECT_EQ(fonts().familyName(g->face), c.family) << c.text;
    }
}

TEST_F(TextLayoutTest, LanguageChoosesTheArabicScriptFontAndNastaliqLinesAreTaller) {
    std::string text = "القمح";
    app::TextLayout arabic = fonts().layout(text, 30, 0);
    app::TextLayout urdu = fonts().layout(text, 30, 0, urduLanguage);
    ASSERT_FALSE(urdu.lines[0].glyphs.empty());
    EXPECT_EQ(fonts().familyName(urdu.lines[0].glyphs[0].face), "Noto Nastaliq Urdu");
    EXPECT_EQ(fonts().familyName(arabic.lines[0].glyphs[0].face), "Noto Sans Arabic");
    // Nastaliq sets its words on a slope and needs taller lines, which a row height taken from the
    // pixel size alone would cut off.
    EXPECT_GT(urdu.height(), arabic.height());
    EXPECT_GT(urdu.height(), fonts().layout("Wheat", 30, 0).height() * 1.5f);
}

TEST_F(TextLayoutTest, TheInterfaceLanguageSetsDirectionAndUrduWhateverTheLettersSay) {
    // The game's name, then "farm": Latin first, so its letters alone would run left to right.
    std::string text = "Plowday مزرعة";
    // Byte offset of the first Arabic letter: seven Latin letters and a space, one byte each.
    constexpr std::uint32_t farm = 8;
    struct Case {
        std::optional<packages::Language> language;
        bool rightToLeft;
        std::string arabicFamily;
    };
    // Languages 0 and 1 keep the line left to right, 2 and 3 turn it round, and only the last one
    // also changes the font of the Arabic letters.
    for (const Case& c : {
             Case{std::nullopt, false, "Noto Sans Arabic"},
             Case{packages::kLanguages[0], false, "Noto Sans Arabic"},
             Case{packages::kLanguages[1], false, "Noto Sans Arabic"},
             Case{packages::kLanguages[2], true, "Noto Sans Arabic"},
             Case{urduLanguage, true, "Noto Nastaliq Urdu"},
         }) {
        SCOPED_TRACE(c.language ? c.language->name : "no language");
        app::TextLayout laid = fonts().layout(text, 24, 0, c.language);
        const app::PlacedGlyph* p = glyphAt(laid, 0);
        const app::PlacedGlyph* arabic = glyphAt(laid, farm);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(arabic, nullptr);
        // The word read first stands on the right in a right-to-left line, so "P" is right of the
        // Arabic word exactly when the line runs that way.
        EXPECT_EQ(p->x > arabic->x, c.rightToLeft);
        EXPECT_EQ(fonts().familyName(arabic->face), c.arabicFamily);
        EXPECT_EQ(fonts().familyName(p->face), "Noto Sans") << "Latin keeps its own font";
    }
}

TEST_F(TextLayoutTest, CacheLaysTextsOutInTheLanguageItWasGiven) {
    app::TextCache cache(fonts());
    std::string text = "Plowday مزرعة";
    // This reference is still used after the language changes and another layout is added, so the
    // cache must not move or drop the layouts it holds.
    const app::TextLayout& guessed = cache.layout(text, 24, 0);
    cache.setLanguage(urduLanguage);
    const app::TextLayout& urdu = cache.layout(text, 24, 0);
    // Text, size and width are the same in both calls, so the language must be part of what a kept
    // layout is found by. Going back to no language finds the first layout again.
    EXPECT_NE(&urdu, &guessed);
    EXPECT_GT(glyphAt(urdu, 0)->x, glyphAt(urdu, 8)->x);
    EXPECT_EQ(fonts().familyName(glyphAt(urdu, 8)->face), "Noto Nastaliq Urdu");
    cache.setLanguage(std::nullopt);
    EXPECT_EQ(&cache.layout(text, 24, 0), &guessed);
}

TEST_F(TextLayoutTest, DevanagariIsShapedNotSetLetterByLetter) {
    // "क्ष" is three characters drawn as one conjunct.
    app::TextLayout laid = fonts().layout("क्ष", 30, 0);
    ASSERT_EQ(laid.lines.size(), 1u);
    // Asking for fewer than three, not exactly one, leaves the font free to build the conjunct
    // from two glyphs.
    EXPECT_LT(laid.lines[0].glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAtSpacesToFitTheWidth) {
    std::string text = "Drive the tractor to the field and plough it all";
    app::TextLayout one = fonts().layout(text, 20, 0);
    ASSERT_EQ(one.lines.size(), 1u);
    // No line may be wider than a third of the whole, so at least three lines are needed.
    float width = one.width() / 3;
    app::TextLayout wrapped = fonts().layout(text, 20, width);
    EXPECT_GE(wrapped.lines.size(), 3u);
    // Shows that each break swallows a single space: four lines would hold three glyphs fewer than
    // the unbroken line.
    std::size_t glyphs = 0;
    for (const app::TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, width);
        EXPECT_GT(line.height, 0);
        glyphs += line.glyphs.size();
    }
    // Only the spaces at the breaks are gone.
    EXPECT_EQ(glyphs + wrapped.lines.size() - 1, one.lines[0].glyphs.size());

    app::TextLayout paragraphs = fonts().layout("Fuel\n\nWater", 20, 0);
    ASSERT_EQ(paragraphs.lines.size(), 3u);
    EXPECT_TRUE(paragraphs.lines[1].glyphs.empty());
    EXPECT_GT(paragraphs.lines[1].height, 0) << "an empty line still takes its height";
    // "Fuel" takes bytes 0 to 3 and the newlines 4 and 5, so "W" is at 6: clusters count from the
    // start of the whole text, not of the line.
    EXPECT_EQ(paragraphs.lines[2].glyphs[0].cluster, 6u);

    app::TextLayout longWord = fonts().layout("Cultivator", 20, 5);
    EXPECT_EQ(longWord.lines.size(), 1u) << "a word wider than the box stays whole";
}

TEST_F(TextLayoutTest, BrokenUtf8AndOddSizesStillLayOut) {
    // Size 0 is raised to 1. The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence
    // that the end of the string cuts short, so each is replaced on its own: 2 letters + 2
    // replacements = 4 glyphs.
    app::TextLayout laid = fonts().layout("ok\xff\xc3", 0, 0);
    EXPECT_EQ(laid.pixelSize, 1);
    ASSERT_EQ(laid.lines.size(), 1u);
    EXPECT_EQ(laid.lines[0].glyphs.size(), 4u) << "each broken byte shows as one U+FFFD";
    EXPECT_EQ(fonts().layout("x", 100000, 0).pixelSize, app::FontSet::maxPixelSize);
    EXPECT_EQ(fonts().layout("", 20, 0).width(), 0);
}

TEST_F(TextLayoutTest, AtlasHoldsEachGlyphOnceWithItsCoverage) {
    app::TextCache cache(fonts());
    const app::TextLayout& laid = cache.layout("A B", 40, 0);
    EXPECT_EQ(&laid, &cache.layout("A B", 40, 0)) << "layouts are kept";
    const app::PlacedGlyph& a = laid.lines[0].glyphs[0];
    const app::PlacedGlyph& space = laid.lines[0].glyphs[1];
    // The revision must rise when a glyph is added and stay put when a known one is asked for,
    // since a change means another upload of the texture.
    std::uint64_t before = cache.atlas()->revision;

    const app::AtlasGlyph* placed = cache.glyph(a.face, a.index, 40);
    ASSERT_NE(placed, nullptr);
    EXPECT_GT(placed->width, 10);
    EXPECT_GT(placed->top, 20) << "a capital stands well above the baseline";
    EXPECT_GT(cache.atlas()->revision, before);
    // Ink over more than a sixth of the cell tells a drawn letter from a blank or nearly blank one
    // without fixing the font's stroke width.
    int opaque = 0;
    for (int y = 0; y < placed->height; ++y) {
        for (int x = 0; x < placed->width; ++x) {
            opaque += cache.atlas()->pixel(placed->x + x, placed->y + y).a > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, placed->width * placed->height / 6);
    // The letter's shape is in alpha alone; red stays at 1 even near the cell's edge, so edges do
    // not darken.
    EXPECT_EQ(cache.atlas()->pixel(placed->x + 1, placed->y).r, 1.0f) << "white ink";

    std::uint64_t after = cache.atlas()->revision;
    EXPECT_EQ(cache.glyph(a.face, a.index, 40), placed);
    EXPECT_EQ(cache.atlas()->revision, after) << "no second upload for a known glyph";
    // A space has no ink but still gets an entry, of width 0. Null is the answer for a glyph that
    // found no room, as the next test shows.
    const app::AtlasGlyph* blank = cache.glyph(space.face, space.index, 40);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, 0);
}

TEST_F(TextLayoutTest, FullAtlasStartsAfreshAtTheNextFrame) {
    app::TextCache cache(fonts());
    const app::TextLayout& laid =
        cache.layout("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 256, 0);
    bool ranFull = false;
    for (const app::PlacedGlyph& g : laid.lines[0].glyphs) {
        // Once one glyph has found no room, the short circuit stops asking for more.
        ranFull = ranFull || cache.glyph(g.face, g.index, 256) == nullptr;
    }
    ASSERT_TRUE(ranFull) << "62 letters and digits at 256 pixels do not fit";
    // Making room in the middle of a frame would give away places that quads already built for
    // that frame point to.
    cache.beginFrame();
    // The layout outlives the reset: its faces and glyph indices stay good, and only the places in
    // the atlas are given out anew.
    const app::PlacedGlyph& last = laid.lines[0].glyphs.back();
    EXPECT_NE(cache.glyph(last.face, last.index, 256), nullptr);
}

} // namespace
