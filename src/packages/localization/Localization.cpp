/*
 * Keeps the chosen interface language, looks texts up in it and stores the choice as one line in a
 * file. Building a service from a directory reads that file, and setLanguage writes it when the
 * choice changes. Changes of language or string table end in changed(), which takes a new version
 * and refreshes the texts of a running engine if this is the current service.
 */
#include "packages/localization/Localization.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "packages/localization/LocalizedTexts.hpp"

#include <fmt/format.h>
#include <fstream>
#include <system_error>

namespace packages {
namespace {

// Enough of a damaged file's contents to recognise it in the log.
constexpr std::size_t quotedBytes = 60;

// Control characters (a terminal escape, a NUL) and the backslash written as escapes, so that a
// damaged file's bytes cannot garble or cut short the log line quoting them.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; as unsigned they are copied, so UTF-8 text stays whole.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

Localization::Localization(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {
    readStored();
}

Localization& Localization::current() {
    static engine::ProcessStatic<Localization> service{Localization{}};
    return service.get();
}

void Localization::start(const std::filesystem::path& dataDir) {
    Localization& service = current();
    // The assignment below replaces the whole object, so the table is held here and put back
    // before changed() refreshes the texts.
    std::shared_ptr<const StringTable> strings = service.strings_;
    service = Localization(dataDir);
    service.strings_ = std::move(strings);
    service.changed();
}

void Localization::start() {
    start(engine::SettingsStore::defaultDataDir());
}

bool Localization::setLanguage(std::string_view name) {
    std::optional<std::size_t> index = languageIndex(name);
    if (!index) {
        std::string message = "'";
        message += name;
        message += "' is not an interface language of the game; the language stays ";
        message += currentLanguage();
        message += ".";
        engine::log::warning(message);
        return false;
    }
    // Choosing the language already in use succeeds without writing the file or taking a new
    // version.
    if (*index != language_) {
        language_ = *index;
        store();
        changed();
    }
    return true;
}

// The reference points into the string table or into reported_, so it must not be kept across
// setStrings, which replaces the one and clears the other.
const std::string& Localization::text(std::string_view key) const {
    if (const std::string* found = strings_ ? strings_->find(key, language_) : nullptr) {
        return *found;
    }
    // With English chosen this repeats the lookup that just failed, so the key itself is shown.
    const std::string* english = strings_ ? strings_->find(key, kEnglish) : nullptr;
    auto reported = reported_.find(key);
    // A key is logged once, and a change of language does not clear the record: a text reported
    // missing in Hindi is not reported again in Arabic.
    if (reported == reported_.end()) {
        reported = reported_.emplace(key).first;
        engine::log::warning(english ? "The text '" + *reported + "' has no " +
                                           std::string(currentLanguage()) +
                                           " version; the English one is shown."
                                     : "There is no text '" + *reported + "'; its key is shown.");
    }
    return english ? *english : *reported;
}

void Localization::setStrings(std::shared_ptr<const StringTable> strings) {
    strings_ = std::move(strings);
    reported_.clear();
    changed();
}

void Localization::readStored() {
    std::error_code error;
    // With an error code, a path that cannot be examined counts as no stored choice instead of
    // throwing.
    if (!std::filesystem::exists(file_, error)) {
        return;
    }
    std::optional<std::string> contents = engine::readTextFile(file_);
    if (!contents) {
        return;
    }
    // store() ends the line with a newline, while languageIndex matches the exact name, so the
    // contents are trimmed first.
    std::string_view name = engine::format::trimBlanks(*contents);
    if (std::optional<std::size_t> index = languageIndex(name)) {
        language_ = *index;
        return;
    }
    engine::log::warning(file_.string() + " holds '" + escaped(name.substr(0, quotedBytes)) +
                         "', which is no interface language of the game; English is used.");
}

// Written whole to a new file that then takes the old one's place, so a run that ends midway
// leaves the previous choice.
void Localization::store() const {
    // Without a file path the choice lives in memory only.
    if (file_.empty()) {
        return;
    }
    std::filesystem::path fresh = file_;
    fresh += ".new";
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    bool written = false;
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << currentLanguage() << '\n';
        // Closed before the test, because buffered output may fail only when it is flushed.
        out.close();
        written = static_cast<bool>(out);
    }
    if (written) {
        std::filesystem::rename(fresh, file_, error);
    }
    // A directory that could not be created shows up as a failed write. After a good write, error
    // holds the result of the rename, which clears it on success.
    if (!written || error) {
        std::filesystem::remove(fresh, error);
        engine::log::error("The interface language could not be stored in " + file_.string() +
                           "; " + std::string(currentLanguage()) + " holds for this run only.");
    }
}

std::uint64_t Localization::newVersion() {
    // Shared by all instances, so the version also moves on when start() replaces the service: 1,
    // 2, 3 and so on, without repeats.
    static std::uint64_t last = 0;
    return ++last;
}

void Localization::changed() {
    version_ = newVersion();
    // An instance other than the current service takes a new version but leaves the displayed
    // texts alone.
    if (this == &current() && engine::Engine::exists()) {
        localizeAllTexts(engine::Engine::current());
    }
}

} // namespace packages
