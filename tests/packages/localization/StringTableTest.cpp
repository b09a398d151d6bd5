/*
 * Exercises the localization text table from two sides. The first tests parse small YAML strings
 * in memory and check lookups and error messages. The later ones load a table from an asset
 * folder: registering the localization assets reads the file, and the result is then reached
 * through Localization::current(). That result is static state, so those tests share a fixture
 * that resets it around each run. The last two load the game's own table and check its keys,
 * scripts and English wording.
 */
#include "packages/localization/StringTable.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/scene/Assets.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using packages::kLanguages;
using packages::Localization;
using packages::StringTable;

namespace {

// Column indices into a row of texts. They must keep the order of kLanguages, because the tests
// below index both with the same number.
constexpr std::size_t hi = 1;
constexpr std::size_t ar = 2;
constexpr std::size_t ur = 3;

// Turns a parse failure into its message so that it can be compared as text. Only SceneError is
// caught, so another exception type fails the calling test. A parse that succeeds gives "no
// error", which matches none of the expected messages.
std::string parseError(const std::string& yaml) {
    try {
        StringTable::parse(yaml, "strings.yaml");
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "no error";
}

TEST(StringTableTest, ReadsEachKeysTextsByLanguageColumn) {
    StringTable table = StringTable::parse(R"(
# a comment
quitQuestion:
  en: "Do you really want to quit?"
  ur: کیا آپ واقعی باہر نکلنا چاہتے ہیں؟
"yes": {en: "Yes", hi: हाँ, ar: نعم}
)",
                                           "strings.yaml");
    EXPECT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(*table.find("quitQuestion", packages::kEnglish), "Do you really want to quit?");
    EXPECT_EQ(*table.find("quitQuestion", ur), "کیا آپ واقعی باہر نکلنا چاہتے ہیں؟");
    // Only English is required, so a language left out of an entry parses without complaint and
    // gives null here.
    EXPECT_EQ(table.find("quitQuestion", hi), nullptr);
    EXPECT_EQ(*table.find("yes", ar), "نعم");
    EXPECT_EQ(table.find("no", packages::kEnglish), nullptr);
    // One past the last column: the lookup must answer null instead of reading beyond the row.
    EXPECT_EQ(table.find("yes", kLanguages.size()), nullptr);
    // An empty file is a valid table without entries, not a fault.
    EXPECT_TRUE(StringTable::parse("", "strings.yaml").entries().empty());
}

TEST(StringTableTest, AFaultNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    const Case cases[] = {
        {"- play\n- back\n", "strings.yaml:1: expected a map of text keys"},
        {"play: Play\n", "strings.yaml:1: expected the texts of 'play' by language"},
        {"play:\n  en: Play\n  fr: Jouer\n", "strings.yaml:3: unknown key 'fr'"},
        {"play:\n  hi: खेलें\n", "strings.yaml:1: the English text (en) of 'play' is missing"},
        {"play:\n  en: Play\nback:\n  en: ''\n", "strings.yaml:4: expected a text"},
        {"play:\n  en: [Play]\n", "strings.yaml:2: expected a text"},
        {"play:\n  en: Play\nplay:\n  en: Go\n", "strings.yaml:3: the key 'play' appears twice"},
        {"play: {en: Play\n", "strings.yaml:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        EXPECT_NE(parseError(c.yaml).find(c.message), std::string::npos) << parseError(c.yaml);
    }
}

// Resets the statics on both sides of a test, so that no table passes from one test to the next.
// The log capture is a member, so it is already listening when the constructor body runs and still
// listening during the reset in the destructor.
class TableAssetTest : public ::testing::Test {
protected:
    TableAssetTest() { engine::statics::resetAll(); }
    ~TableAssetTest() override { engine::statics::resetAll(); }
    LogCapture log;
};

TEST_F(TableAssetTest, ABadTableIsLoggedWithItsLineAndEveryTextShowsItsKey) {
    testsupport::TempFolder folder;
    testsupport::writeBytes(folder.path / "localization" / "strings.yaml",
                            "play:\n  en: Play\n  xx: Jouer\n");
    // The table file has to be on disk by now, because the registration below reads it and logs
    // its faults at once.
    engine::Assets assets(folder.path);
    packages::registerLocalizationAssets(assets);
    EXPECT_TRUE(log.containsSubstring(LogLevel::Error, "strings.yaml:3: unknown key 'xx'"));
    EXPECT_EQ(Localization::current().strings(), nullptr);
    // One bad line drops the whole table. The entry has a valid English text, "Play", yet the
    // lookup falls back to the key, "play".
    EXPECT_EQ(Localization::current().text("play"), "play");
}

// Code points of UTF-8 text (the table's own texts are valid UTF-8).
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // count as ASCII.
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Example: E0 A4 B9 has length 3 and starts as 0, then becomes 0x24, then
        // 0x939, a Devanagari letter.
        char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
        // The size check stops a sequence cut off at the end from reading past the string.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

bool isLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDevanagari(char32_t c) {
    return c >= 0x0900 && c <= 0x097F;
}
// Urdu's additional letters lie in this block too, so the test cannot tell Arabic from Urdu.
bool isArabicScript(char32_t c) {
    return c >= 0x0600 && c <= 0x06FF;
}

// Keeps ASCII digits only, in order. A translation that wrote 60 in native digits would give an
// empty string and differ from the English "60".
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

TEST_F(TableAssetTest, TheGamesTableHasEveryTextInAllFourLanguagesInTheirOwnScripts) {
    engine::Assets assets(PLOWDAY_ASSET_DIR);
    packages::registerLocalizationAssets(assets);
    // A warning or an information message fails this as well, not just an error.
    EXPECT_EQ(log.entries().size(), 0u);
    const StringTable* table = Localization::current().strings();
    ASSERT_NE(table, nullptr);

    const std::regex lowerCamel("[a-z][a-zA-Z0-9]*");
    for (const auto& [key, texts] : table->entries()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::regex_match(key, lowerCamel));
        for (std::size_t language = 0; language < kLanguages.size(); ++language) {
            // Has to be an ASSERT: the next line dereferences the text.
            ASSERT_TRUE(texts[language]) << kLanguages[language].name;
            const std::string& text = *texts[language];
            EXPECT_EQ(text.find('%'), std::string::npos);
            EXPECT_EQ(digitsOf(text), digitsOf(*texts[packages::kEnglish]));
            std::vector<char32_t> points = codePoints(text);
            auto any = [&](bool (*test)(char32_t)) {
                return std::any_of(points.begin(), points.end(), test);
            };
            if (language == packages::kEnglish) {
                EXPECT_TRUE(std::all_of(points.begin(), points.end(),
                                        [](char32_t c) { return c >= 0x20 && c < 0x7F; }));
            } else {
                // A single letter of the language's own script is enough, so shared punctuation
                // and digits may stand beside it, but one Latin letter fails the text.
                EXPECT_FALSE(any(isLatinLetter)) << text;
                EXPECT_TRUE(any(language == hi ? isDevanagari : isArabicScript)) << text;
            }
        }
    }
}

TEST_F(TableAssetTest, TheGamesTableHoldsTheInterfaceTexts) {
    engine::Assets assets(PLOWDAY_ASSET_DIR);
    packages::registerLocalizationAssets(assets);
    const StringTable* table = Localization::current().strings();
    ASSERT_NE(table, nullptr);
    // Pins the English wording by key. The loop looks up just these keys, so the table may hold
    // more without failing, while a renamed key or a changed text fails.
    const std::pair<const char*, const char*> texts[] = {
        {"play", "Play"},
        {"garage", "Garage"},
        {"settings", "Settings"},
        {"sound", "Sound"},
        {"controls", "Controls"},
        {"tilt", "Tilt"},
        {"steering", "Steering"},
        {"buttons", "Buttons"},
        {"language", "Language"},
        {"rateUs", "Rate us"},
        {"moreGames", "More games"},
        {"quit", "Quit"},
        {"yes", "Yes"},
        {"no", "No"},
        {"back", "Back"},
        {"next", "Next"},
        {"buy", "Buy"},
        {"select", "Select"},
        {"watchVideo", "Watch video"},
        {"getCoins", "Get coins"},
        {"locked", "Locked"},
        {"levelComplete", "Level complete!"},
        {"levelFailed", "Level failed"},
        {"pause", "Pause"},
        {"resume", "Resume"},
        {"restart", "Restart"},
        {"menu", "Menu"},
        {"timeUpOffer", "Time is up! Watch a video to get 60 more seconds."},
        {"missionStartEngine", "Start the engine and drive to the cultivator."},
        {"missionPloughField",
         "Drive to the field, lower the cultivator and plough the whole field."},
        {"missionFieldPloughed",
         "Field ploughed! Take the tractor back to the shed and leave the cultivator there."},
        {"missionCultivatorUnhitched", "Cultivator unhitched. Park the tractor."},
        {"noVideo", "No video is ready yet. Please try again later."},
        {"notEnoughCoins", "Not enough coins."},
        {"wheat", "Wheat"},
        {"corn", "Corn"},
        {"rice", "Rice"},
        {"cotton", "Cotton"},
        {"redTractor", "Red tractor"},
        {"greenTractor", "Green tractor"},
        {"orangeTractor", "Orange tractor"},
        {"blueTractor", "Blue tractor"},
        {"loading", "Loading..."},
    };
    for (const auto& [key, english] : texts) {
        const std::string* text = table->find(key, packages::kEnglish);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_EQ(*text, english);
    }
}

} // namespace
