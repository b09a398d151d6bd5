#pragma once

#include "packages/localization/Languages.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace packages {

// The interface texts by key, one text per language. The file (assets/localization/*.yaml) maps
// each key to its texts by language column:
//   levelComplete:
//     en: Level complete!
//     hi: स्तर पूरा हुआ!
// Every key needs its English text; the other columns may be missing. Texts are exact UTF-8.
class StringTable {
public:
    using Texts = std::array<std::optional<std::string>, kLanguages.size()>;

    // A fault (not YAML, a key twice, an unknown column, an empty text, no English) is an
    // engine::SceneError naming `file`, the line and what was expected.
    static StringTable parse(std::string_view yaml, const std::string& file);

    // The key's text in the language of that index into kLanguages, or nullptr.
    const std::string* find(std::string_view key, std::size_t language) const;

    const std::map<std::string, Texts, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, Texts, std::less<>> entries_;
};

} // namespace packages
