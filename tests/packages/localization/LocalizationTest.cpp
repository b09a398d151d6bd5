/*
 * Checks how the language is chosen, stored and read back, and how texts are looked up with their
 * fallbacks. A service built on a folder reads the stored choice in its constructor and writes the
 * file in setLanguage, so a restart is imitated by building another one on the same folder;
 * without a folder the choice stays in memory. Log messages belong to the expected behaviour and
 * are checked beside the results.
 */
#include "packages/localization/Localization.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "support/TempFolder.hpp"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using packages::kLanguages;
using packages::Localization;
using packages::StringTable;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// "play" exists in all four languages, while "back" lacks Arabic and Urdu and so serves as the
// case that falls back to English.
std::shared_ptr<const StringTable> strings() {
    return std::make_shared<StringTable>(StringTable::parse(R"(
play:
  en: Play
  hi: खेलें
  ar: العب
  ur: کھیلیں
back:
  en: Back
  hi: वापस
)",
                                                            "strings.yaml"));
}

class LocalizationTest : public ::testing::Test {
protected:
    // Reset before and after, because the process-wide service would otherwise carry a language,
    // folder or table from one test into another.
    LocalizationTest() { engine::statics::resetAll(); }
    ~LocalizationTest() override { engine::statics::resetAll(); }

    fs::path stored() const { return dir.path / Localization::kFileName; }

    testsupport::TempFolder dir;
    // Captures from the start of the fixture, so a test interested in one step's messages clears
    // it first.
    LogCapture log;
};

// The settings list maps a language name to its entry by the first of these substrings (exact
// case) that the name holds; every language must land on its own entry.
TEST_F(LocalizationTest, EachLanguageNamePassesTheSettingsListRuleForItsEntry) {
    const std::array<std::string_view, 4> rules{"English (United States)", "Hindi",
                                                "Arabic (Egypt)", "Urdu"};
    const std::array<bool, 4> rightToLeft{false, false, true, true};
    Localization service;
    EXPECT_EQ(service.currentLanguage(), "English (United States)");
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        SCOPED_TRACE(std::string(kLanguages[i].name));
        std::size_t entry = 0;
        // The first rule found in the name wins. "Urdu (Pakistan)" misses the first three and
        // stops at 3; a name that fits no rule ends at 4, which matches no index and fails the
        // check.
        while (entry < rules.size() && kLanguages[i].name.find(rules[entry]) == std::string::npos) {
            ++entry;
        }
        EXPECT_EQ(entry, i);
        ASSERT_TRUE(service.setLanguage(kLanguages[i].name));
        EXPECT_EQ(service.currentLanguage(), kLanguages[i].name);
        EXPECT_EQ(service.rightToLeft(), rightToLeft[i]);
    }
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(LocalizationTest, TheChoiceOutlastsARestart) {
    {
        Localization first(dir.path);
        EXPECT_EQ(first.currentLanguage(), "English (United States)");
        EXPECT_FALSE(fs::exists(stored())); // nothing chosen, nothing written
        EXPECT_TRUE(first.setLanguage("Urdu (Pakistan)"));
    }
    // The first service is gone by now, so only the file can have carried the choice over.
    Localization second(dir.path);
    EXPECT_EQ(second.currentLanguage(), "Urdu (Pakistan)");
    EXPECT_TRUE(second.rightToLeft());
    EXPECT_TRUE(second.setLanguage("Hindi (India)"));
    EXPECT_EQ(readBytes(stored()), "Hindi (India)\n");
    EXPECT_EQ(Localization(dir.path).currentLanguage(), "Hindi (India)");
    // The file holds Hindi at this point, so choosing the default must replace that too and not be
    // skipped as needless.
    EXPECT_TRUE(second.setLanguage("English (United States)"));
    EXPECT_EQ(Localization(dir.path).currentLanguage(), "English (United States)");
    EXPECT_EQ(log.entries().size(), 0u);
    // Nothing may remain beside the stored file once a choice has been written.
    EXPECT_FALSE(fs::exists(dir.path / "language.txt.new"));
}

TEST_F(LocalizationTest, AStoredValueThatIsNoLanguageIsLoggedAndEnglishIsUsed) {
    struct Case {
        std::string stored;
        std::string_view language;
        bool logged;
    };
    // Apart from blanks around it, the whole content must equal a supported name, case included:
    // "Hindi" alone or two names on two lines are refused. An empty file is logged, unlike a file
    // that does not exist. The last value holds a NUL, so its length of 11 is given; otherwise the
    // string would end after two bytes.
    const Case cases[] = {
        {"Arabic (Egypt)", "Arabic (Egypt)", false},
        {"  Arabic (Egypt)\r\n", "Arabic (Egypt)", false}, // blanks around it are no damage
        {"", "English (United States)", true},
        {"Klingon\n", "English (United States)", true},
        {"Hindi\n", "English (United States)", true},
        {"hindi (india)\n", "English (United States)", true},
        {"Urdu (Pakistan)\nHindi (India)\n", "English (United States)", true},
        {std::string("\xff\xfe\0\x01garbage", 11), "English (United States)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log.clear();
        writeBytes(stored(), c.stored);
        Localization service(dir.path);
        EXPECT_EQ(service.currentLanguage(), c.language);
        EXPECT_EQ(log.containsSubstring(LogLevel::Warning, stored().string()), c.logged);
        EXPECT_EQ(readBytes(stored()), c.stored); // reading never rewrites it
    }

    log.clear();
    fs::remove(stored());
    // A path that exists but cannot be read as a file is an error, where bad content is only a
    // warning.
    fs::create_directories(stored()); // a folder where the file belongs
    EXPECT_EQ(Localization(dir.path).currentLanguage(), "English (United States)");
    EXPECT_TRUE(log.containsSubstring(LogLevel::Error, stored().string()));
}

// A damaged file's bytes never reach the log raw: no terminal escapes, no NUL cutting it short.
TEST_F(LocalizationTest, ControlCharactersOfAStoredValueAreEscapedInTheLog) {
    // The length of 17 counts the NUL in the middle and the line end; without it the value would
    // stop after "[31m".
    writeBytes(stored(), std::string("Kl\x1b[31m\0ingon\\\x7f\r\n", 17));
    Localization service(dir.path);
    EXPECT_EQ(service.currentLanguage(), "English (United States)");
    // The line end is trimmed before the value is quoted. The backslash is doubled so that a real
    // one cannot be mistaken for the start of an escape.
    EXPECT_TRUE(log.containsSubstring(LogLevel::Warning, "'Kl\\x1b[31m\\x00ingon\\\\\\x7f'"));
    for (const auto& entry : log.entries()) {
        // Unsigned, because a plain char may be negative for bytes above 0x7f, and those would
        // then fail the comparison with 0x20.
        for (unsigned char c : entry.text) {
            EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "a raw control character in: " << entry.text;
        }
    }
}

TEST_F(LocalizationTest, AnUnsupportedNameIsLoggedAndChangesNothing) {
    Localization service(dir.path);
    ASSERT_TRUE(service.setLanguage("Hindi (India)"));
    // Near misses are refused as well: part of a name, another case, another country, and the
    // empty name. The language chosen before must survive each of them, in memory and in the file.
    for (std::string_view name : {"French (France)", "Hindi", "hindi (india)", "Urdu (India)",
                                  "English (United Kingdom)", ""}) {
        SCOPED_TRACE(std::string(name));
        log.clear();
        EXPECT_FALSE(service.setLanguage(name));
        EXPECT_EQ(service.currentLanguage(), "Hindi (India)");
        EXPECT_TRUE(log.containsSubstring(LogLevel::Warning, fmt::format("'{}'", name)));
    }
    EXPECT_EQ(readBytes(stored()), "Hindi (India)\n");
}

TEST_F(LocalizationTest, AChoiceThatCannotBeStoredIsReportedAndHoldsForTheRun) {
    writeBytes(dir.path / "plain", "a file, not a folder");
    // The parent is a plain file, so this folder can neither exist nor be created.
    fs::path unusable = dir.path / "plain" / "data";
    Localization service(unusable);
    // The result tells whether the language is supported, not whether it was stored; the failed
    // write shows only in the log.
    EXPECT_TRUE(service.setLanguage("Arabic (Egypt)"));
    EXPECT_EQ(service.currentLanguage(), "Arabic (Egypt)");
    EXPECT_TRUE(log.containsSubstring(LogLevel::Error, (unusable / "language.txt").string()));
    EXPECT_EQ(Localization(unusable).currentLanguage(), "English (United States)");
}

TEST_F(LocalizationTest, AMissingTextFallsBackToEnglishThenToItsKeyLoggedOncePerKey) {
    Localization service;
    // Without a table the key itself comes back, so a caller still has something to display.
    EXPECT_EQ(service.text("play"), "play"); // no table yet
    service.setStrings(strings());
    EXPECT_EQ(service.text("play"), "Play");
    ASSERT_TRUE(service.setLanguage("Arabic (Egypt)"));
    log.clear();
    EXPECT_EQ(service.text("play"), "العب");
    EXPECT_EQ(log.entries().size(), 0u);

    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(service.text("back"), "Back");
        EXPECT_EQ(service.text("missing"), "missing");
    }
    // Four lookups fell short but only two warnings came, one for each key.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.containsSubstring(LogLevel::Warning, "'back'"));
    EXPECT_TRUE(log.containsSubstring(LogLevel::Warning, "'missing'"));

    ASSERT_TRUE(service.setLanguage("Hindi (India)"));
    EXPECT_EQ(service.text("back"), "वापस");
    EXPECT_EQ(service.text("missing"), "missing");
    // Changing the language does not clear the record of reported keys: "missing" failed again in
    // Hindi without a third warning.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST_F(LocalizationTest, TheProcessWideServiceStartsFromItsFolderAndResetsToEnglishInMemory) {
    Localization& service = Localization::current();
    EXPECT_EQ(service.currentLanguage(), "English (United States)");
    EXPECT_TRUE(service.storageFile().empty());
    service.setStrings(strings());
    ASSERT_TRUE(service.setLanguage("Hindi (India)"));
    EXPECT_FALSE(fs::exists(stored())); // kept in memory only before the start

    writeBytes(stored(), "Urdu (Pakistan)\n");
    // The stored Urdu replaces the Hindi that was chosen in memory before the start.
    Localization::start(dir.path);
    // Starting refills the same object, so references taken earlier stay valid.
    EXPECT_EQ(&Localization::current(), &service);
    EXPECT_EQ(service.currentLanguage(), "Urdu (Pakistan)");
    EXPECT_EQ(service.storageFile(), stored());
    EXPECT_EQ(service.text("play"), "کھیلیں"); // the table stays
    ASSERT_TRUE(service.setLanguage("Arabic (Egypt)"));
    EXPECT_EQ(readBytes(stored()), "Arabic (Egypt)\n");

    // The reset also keeps the object and only empties it: language, folder and table go back to
    // their initial state, which is why the old reference can still be used below.
    engine::statics::resetAll();
    EXPECT_EQ(service.currentLanguage(), "English (United States)");
    EXPECT_TRUE(service.storageFile().empty());
    EXPECT_EQ(service.strings(), nullptr);
}

} // namespace
