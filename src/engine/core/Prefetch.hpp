#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Asks the cache for every line of [from, from + size), to be read a little later. Any address
// will do: a prefetch never faults.
inline void prefetch(const void* from, std::size_t size) {
    constexpr std::uintptr_t line = 64;
    std::uintptr_t first = reinterpret_cast<std::uintptr_t>(from) & ~(line - 1);
    std::uintptr_t last = reinterpret_cast<std::uintptr_t>(from) + size - 1;
    for (std::uintptr_t at = first; at <= last; at += line) {
        __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
}

} // namespace engine
