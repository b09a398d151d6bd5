#pragma once

#include "engine/core/FieldValue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class DiskCache;
}

// YAML files read once per version of their text: the values yaml::parse makes are kept in a
// compact binary form, "cooked", which reads several times faster than the YAML. The YAML stays
// the source: a text never read before, or whose cooked form is missing or damaged, is parsed
// (and its faults reported) as always, then cooked for the next time.
namespace engine::cooked {

// Bumped with any change to the form below; older cooked files are made again.
constexpr std::uint32_t formatVersion = 1;

// A value, depth first: its kind (a byte), its line (4 bytes), then a scalar's text, a list's
// items or a map's entries (each key, then its value); counts and lengths take 4 bytes. Every
// place a value was written is "file:line", so the file's name is left out and given back when
// read. Values placed otherwise (none that yaml::parse makes) cannot be cooked: nullopt.
std::optional<std::string> encode(const FieldValue& value, const std::string& file);
// The values again, placed in `file`. Bytes that are not a whole cooked form within the bounds
// of yaml::parse (depth, number of values) throw std::runtime_error, never more.
FieldValue decode(std::string_view bytes, const std::string& file);

// yaml::parse(text, file) through `cache`, where the text's cooked form is kept under its hash
// as "yaml-<hash>.bin".
FieldValue parse(std::string_view text, const std::string& file, const DiskCache& cache);

} // namespace engine::cooked
