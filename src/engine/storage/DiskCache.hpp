#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 64-bit hash of bytes, the same on every platform and run; `seed` starts a different series.
// For naming and checking cached files, not for anything an attacker chooses.
std::uint64_t contentHash(std::string_view bytes, std::uint64_t seed = 0);

// Files the game makes from its own assets (cooked scene files, synthesised sounds) kept between
// runs, so that the next start skips making them. One entry is one file,
// <folder>/<kind>-<key in 16 hex digits>.bin: a header (a mark, the kind's format version, the
// key, the payload's length and checksum) and the payload. A file that does not match (damaged,
// cut short, of another version) is logged as a warning and read as missing: the caller makes the
// data again and writes it over. A write goes to a temporary file renamed into place, so no reader
// sees half a file, and a failed write only logs. A cache without a folder keeps nothing.
// Safe to use from several threads and processes at once.
class DiskCache {
public:
    DiskCache() = default;
    explicit DiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool keeps() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(std::string_view kind, std::uint64_t key) const;

    std::optional<std::string> read(std::string_view kind, std::uint32_t version,
                                    std::uint64_t key) const;
    void write(std::string_view kind, std::uint32_t version, std::uint64_t key,
               std::string_view payload) const;

private:
    std::filesystem::path folder_;
};

} // namespace engine
