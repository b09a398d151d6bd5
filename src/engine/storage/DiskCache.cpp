/*
 * Keeps computed byte strings on disk as checksummed files and hands them back only when they
 * still match what was asked for. Writing puts a header before the payload in a temporary file,
 * then renames it; reading loads the file, checks that header field by field and strips it. Both
 * paths share one layout, so the order in which fields are appended and the offsets at which they
 * are checked must change together. Failures end in a log line or an empty result.
 */
#include "engine/storage/DiskCache.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <atomic>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> mark = {'P', 'L', 'O', 'W', 'C', 'A', 'C', 'H'};

// The mark, the version, the key, the payload's length and its checksum.
constexpr std::size_t headerSize = 8 + 4 + 8 + 8 + 8;

// `by` must stay within 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t rotate(std::uint64_t x, int by) {
    return (x << by) | (x >> (64 - by));
}

// Each step can be undone (a xor with a shifted copy, a multiply by an odd number), so two
// different inputs never give the same result.
std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

template <class T>
void put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
T get(const std::string& in, std::size_t at) {
    T value;
    // A copy rather than a pointer cast, since the key at offset 12 is not aligned for eight
    // bytes. The caller makes sure that `at` plus the size of T lies inside `in`.
    std::memcpy(&value, in.data() + at, sizeof(T));
    return value;
}

std::string header(std::uint32_t version, std::uint64_t key, std::string_view payload) {
    std::string out(mark.data(), mark.size());
    put(out, version);
    put(out, key);
    put(out, static_cast<std::uint64_t>(payload.size()));
    put(out, contentHash(payload));
    return out;
}

// What is wrong with a cached file's contents, or empty when it is sound.
std::string faultOf(const std::string& bytes, std::uint32_t version, std::uint64_t key) {
    // The size test comes first: the fixed offsets below and the subtraction of headerSize rely on
    // it.
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), mark.data(), mark.size()) != 0) {
        return "not a cache file";
    }
    if (auto v = get<std::uint32_t>(bytes, 8); v != version) {
        return fmt::format("of version {}, not {}", v, version);
    }
    if (get<std::uint64_t>(bytes, 12) != key) {
        return "made for another key";
    }
    if (get<std::uint64_t>(bytes, 20) != bytes.size() - headerSize) {
        return "cut short or too long";
    }
    if (get<std::uint64_t>(bytes, 28) != contentHash(std::string_view(bytes).substr(headerSize))) {
        return "damaged";
    }
    return {};
}

} // namespace

// Eight bytes at a time, each word mixed in by a multiply and a rotation, and a final avalanche.
std::uint64_t contentHash(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t k1 = 0x9e3779b185ebca87ULL;
    constexpr std::uint64_t k2 = 0xc2b2ae3d27d4eb4fULL;
    // The length goes in because the tail is padded with zeros: "a" and "a" followed by a zero
    // byte have equal tails and differ only here.
    std::uint64_t h = seed ^ (bytes.size() * k1);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = rotate(h ^ (word * k2), 31) * k1;
    }
    // The last 0 to 7 bytes, lowest first: of 11 bytes the loop takes 8, and the other 3 land at
    // shifts 0, 8 and 16.
    std::uint64_t tail = 0;
    for (std::size_t j = 0; i + j < bytes.size(); ++j) {
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + j])) << (8 * j);
    }
    return mix(h ^ (tail * k2));
}

fs::path DiskCache::fileOf(std::string_view kind, std::uint64_t key) const {
    // Key 42 of kind "x" gives "x-000000000000002a.bin". The version is not in the name, so a new
    // format replaces the old file.
    return folder_ / fmt::format("{}-{:016x}.bin", kind, key);
}

std::optional<std::string> DiskCache::read(std::string_view kind, std::uint32_t version,
                                           std::uint64_t key) const {
    if (!keeps()) {
        return std::nullopt;
    }
    fs::path file = fileOf(kind, key);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt; // not made yet
    }
    std::error_code error;
    auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keeps only what was really read, so a short read fails the length check instead of passing
    // zeros on as payload.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (std::string fault = faultOf(bytes, version, key); !fault.empty()) {
        log::warning(
            fmt::format("Cached file '{}' is {}; it is made again.", file.string(), fault));
        return std::nullopt;
    }
    // An empty payload comes back as an empty string, distinct from the nullopt of a miss.
    bytes.erase(0, headerSize);
    return bytes;
}

void DiskCache::write(std::string_view kind, std::uint32_t version, std::uint64_t key,
                      std::string_view payload) const {
    if (!keeps()) {
        return;
    }
    static std::atomic<unsigned> writes{0};
    fs::path file = fileOf(kind, key);
    // Unique to this process and write, so that two writers never share a temporary file.
    fs::path temporary = file;
    // The suffix extends the full path, so both names share a folder and the rename never crosses
    // file systems.
    temporary += fmt::format(".{}-{}.tmp", getpid(), writes++);
    std::error_code error;
    fs::create_directories(folder_, error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string head = header(version, key, payload);
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        // Closing flushes the buffer, so a full disk shows up in the test below, before the
        // rename.
        out.close();
        if (!out) {
            log::warning(fmt::format("Cannot keep '{}' in the cache folder '{}'.",
                                     file.filename().string(), folder_.string()));
            fs::remove(temporary, error);
            return;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        log::warning(fmt::format("Cannot keep '{}' in the cache folder '{}': {}",
                                 file.filename().string(), folder_.string(), error.message()));
        fs::remove(temporary, error);
    }
}

} // namespace engine
