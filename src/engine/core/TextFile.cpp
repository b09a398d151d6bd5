#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {} // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* whyNot) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (whyNot) {
            *whyNot = std::move(reason);
        } else {
            log::error("Cannot read text file \"" + path.string() + "\": " + reason);
        }
        return std::nullopt;
    };
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return fail("it is a folder");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail(std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return fail("read failed");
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
