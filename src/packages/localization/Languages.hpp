#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace packages {

// An interface language: its full name (what the settings list and the stored choice use), its
// column in the string table and the direction its text runs in.
struct Language {
    std::string_view name;
    std::string_view column;
    bool rightToLeft = false;
};

// English first: it is the default and the fallback of every missing text.
inline constexpr std::array kLanguages{
    Language{"English (United States)", "en", false},
    Language{"Hindi (India)", "hi", false},
    Language{"Arabic (Egypt)", "ar", true},
    Language{"Urdu (Pakistan)", "ur", true},
};

inline constexpr std::size_t kEnglish = 0;

// The index in kLanguages of the language with exactly this name.
constexpr std::optional<std::size_t> languageIndex(std::string_view name) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace packages
