#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Far above any text asset, scene or stored choice the game has.
inline constexpr std::size_t maxTextFileBytes = 64 * 1024 * 1024;

// The whole file as it is stored: every byte kept (carriage returns, line feeds, UTF-8). A file
// that is missing, a folder, not a regular file (a FIFO, a device), larger than maxTextFileBytes
// or unreadable gives nullopt, with the reason in `whyNot` when the caller asks for it, else
// logged as an error naming the file.
std::optional<std::string> readTextFile(const std::filesystem::path& path,
                                        std::string* whyNot = nullptr);

// The text cut at every line feed and at nothing else: a carriage return stays part of its line,
// every piece counts (empty ones too), so a final line feed gives one more, empty, line and an
// empty text is one empty line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace engine
