#pragma once

#include "engine/core/TypeBuilder.hpp"

#include <array>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The names scene and asset files write for an enum's values, in declaration order. Specialise
// with `static constexpr std::array names{std::pair{E::A, std::string_view("A")}, ...};`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

// An enum field is written as one of its names, exactly as listed.
template <NamedEnum E>
struct FieldTraits<E> {
    static void read(E& out, const FieldValue& v, FieldContext&) {
        std::array<std::string_view, EnumNames<E>::names.size()> known;
        for (std::size_t i = 0; i < known.size(); ++i) {
            const auto& [value, name] = EnumNames<E>::names[i];
            if (v.isScalar() && v.scalar == name) {
                out = value;
                return;
            }
            known[i] = name;
        }
        fielddetail::fail(v, fmt::format("one of {}", fmt::join(known, ", ")) +
                                 (v.isScalar() ? ", not '" + v.scalar + "'" : ""));
    }
};

} // namespace engine
