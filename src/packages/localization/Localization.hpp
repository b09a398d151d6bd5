#pragma once

#include "packages/localization/Languages.hpp"
#include "packages/localization/StringTable.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace packages {

// The interface language and its texts. The game uses the process-wide service, current(); the
// chosen language is kept in a small file of its own in the data folder, read at start and
// written at every change, so it outlasts the run. A change through the process-wide service
// switches every localized text of the running engine at once (see LocalizedTexts.hpp). Main
// thread only.
class Localization {
public:
    static constexpr std::string_view kFileName = "language.txt";

    // English, kept in memory only.
    Localization() = default;
    // The language stored in dataDir/kFileName (English when there is none yet); a stored value
    // that is no language of the game is logged and English is used.
    explicit Localization(const std::filesystem::path& dataDir);

    // The process-wide service. Until start() it keeps its choice in memory only; statics::resetAll
    // returns it to that state, without a string table.
    static Localization& current();
    // The process-wide service keeps its choice in that folder from now on and takes the language
    // stored there; its string table stays.
    static void start(const std::filesystem::path& dataDir);
    // start() in engine::SettingsStore::defaultDataDir(), next to the stored settings.
    static void start();

    const Language& language() const { return kLanguages[language_]; }
    // The full name, e.g. "Hindi (India)".
    std::string_view currentLanguage() const { return language().name; }
    // The current language's text runs right to left (Arabic and Urdu).
    bool rightToLeft() const { return language().rightToLeft; }

    // Takes the language with exactly this name (one of kLanguages) and stores the choice. Another
    // name is logged and changes nothing (false).
    bool setLanguage(std::string_view name);

    // The key's text in the current language; failing that its English text; failing that the key
    // itself. Each key that falls back is logged once. The reference holds until the table is
    // replaced or the service is started anew.
    const std::string& text(std::string_view key) const;

    // Differs after every change that may change what text() gives (a language, a table, a
    // start), and between services: a reader that keeps texts looks again when it differs.
    std::uint64_t version() const { return version_; }

    void setStrings(std::shared_ptr<const StringTable> strings);
    const StringTable* strings() const { return strings_.get(); }

    // The file that keeps the choice; empty when it is kept in memory only.
    const std::filesystem::path& storageFile() const { return file_; }

private:
    void readStored();
    void store() const;
    // The process-wide service shows a change on every localized text.
    void changed();
    static std::uint64_t newVersion();

    std::size_t language_ = kEnglish;
    std::filesystem::path file_;
    std::shared_ptr<const StringTable> strings_;
    std::uint64_t version_ = newVersion();
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace packages
