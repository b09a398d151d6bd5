/*
 * Links a dropdown to the localization package in both directions. At start the current language's
 * name is turned into a list position; a later choice goes the other way, from the position
 * through gameLanguage to setLanguage.
 */
#include "game/frontend/menu/selectLanguage.hpp"

#include "game/level/shared/SceneObjects.hpp"
#include "packages/localization/Localization.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view owner = "selectLanguage";

// The list position of the current language, by a part of its name; the first match counts.
std::optional<int> positionOf(std::string_view language) {
    // The order is the result: a name containing "Hindi" gives 1, so these parts must follow the
    // order of the list's options.
    constexpr std::array<std::string_view, 4> parts{"English (United States)", "Hindi",
                                                    "Arabic (Egypt)", "Urdu"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (language.find(parts[i]) != language.npos) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace

void selectLanguage::reflect(engine::TypeBuilder<selectLanguage>& t) {
    t.field("gameLanguage", &selectLanguage::gameLanguage)
        .field("langdropDown", &selectLanguage::langdropDown)
        .method("ChooseLanguage", &selectLanguage::ChooseLanguage);
}

void selectLanguage::start() {
    engine::ui::Dropdown* list = langdropDown.get();
    if (!list) {
        reportUnset(owner, "langdropDown");
        return;
    }
    // A language matching none of the parts leaves the list at the value it already has.
    if (auto position = positionOf(packages::Localization::current().currentLanguage())) {
        list->setValue(*position);
    }
}

void selectLanguage::ChooseLanguage() {
    engine::ui::Dropdown* list = langdropDown.get();
    if (!list) {
        reportUnset(owner, "langdropDown");
        return;
    }
    int index = list->value();
    // The list can have more options than gameLanguage has names; an index outside the vector
    // changes nothing.
    if (index >= 0 && index < static_cast<int>(gameLanguage.size())) {
        packages::Localization::current().setLanguage(gameLanguage[index]);
    }
}

} // namespace game
