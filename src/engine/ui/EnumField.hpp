#pragma once

#include "engine/core/TypeBuilder.hpp"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace ui {

// The names a scene file writes for an enum's values. Specialise with
// `static constexpr std::array names{std::pair{E::A, std::string_view("A")}, ...};`.
template <class E>
struct EnumNames;

} // namespace ui

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    ui::EnumNames<E>::names;
};

// An enum field is written as the name of one of its values.
template <NamedEnum E>
struct FieldTraits<E> {
    static void read(E& out, const FieldValue& v, FieldContext&) {
        const std::string& s = fielddetail::scalar(v, "a name");
        std::string known;
        for (const auto& [value, name] : ui::EnumNames<E>::names) {
            if (s == name) {
                out = value;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        fielddetail::fail(v, "one of " + known + ", not '" + s + "'");
    }
};

} // namespace engine
