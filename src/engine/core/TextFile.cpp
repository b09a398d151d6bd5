#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

void reportUnreadable(const std::filesystem::path& path, std::string_view reason) {
    log::error("Cannot read text file \"" + path.string() + "\": " + std::string(reason));
}

} // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        reportUnreadable(path, "it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reportUnreadable(path, std::strerror(errno));
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        reportUnreadable(path, "read failed");
        return std::nullopt;
    }
    return text;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace engine
