/*
 * Turns a YAML map of text keys into one array of optional texts per key, its places in the order
 * of kLanguages, and finds texts by key and language index. parse fills a local table and throws
 * at a fault, so a caller never gets a half-read one.
 */
#include "packages/localization/StringTable.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/scene/YamlValues.hpp"

#include <algorithm>

namespace packages {

StringTable StringTable::parse(std::string_view yaml, const std::string& file) {
    static const engine::yaml::Keys columns = [] {
        engine::yaml::Keys keys;
        for (const Language& language : kLanguages) {
            keys.push_back(language.column);
        }
        return keys;
    }();
    engine::FieldValue root = engine::yaml::parse(yaml, file);
    StringTable table;
    for (const auto& [key, value] : engine::yaml::entries(&root, "a map of text keys")) {
        engine::yaml::checkMap(value, "the texts of '" + key + "' by language", columns);
        Texts& texts = table.entries_[key];
        for (const auto& [column, text] : value.entries) {
            // The column's position is also its language index. checkMap has to refuse unknown
            // columns first: for one, find would give columns.size(), one past the last place.
            auto at = std::find(columns.begin(), columns.end(), column) - columns.begin();
            texts[static_cast<std::size_t>(at)] = engine::yaml::text(text, "a text");
        }
        if (!texts[kEnglish]) {
            throw engine::SceneError(value.where,
                                     "the English text (en) of '" + key + "' is missing");
        }
    }
    return table;
}

const std::string* StringTable::find(std::string_view key, std::size_t language) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end() || language >= entry->second.size() || !entry->second[language]) {
        return nullptr;
    }
    // Points into this table, so it must not be used after the table is gone.
    return &*entry->second[language];
}

} // namespace packages
