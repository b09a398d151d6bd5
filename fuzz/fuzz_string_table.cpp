// The string table (assets/localization/strings.yaml): faults must be SceneErrors.
#include "engine/core/FieldValue.hpp"
#include "packages/localization/StringTable.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Parses straight from memory under a fixed file name. A SceneError counts as a proper refusal; an
// exception of another type escapes and ends the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        packages::StringTable::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                     "strings.yaml");
    } catch (const engine::SceneError&) {
    }
    return 0;
}
