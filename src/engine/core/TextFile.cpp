/*
 * Reads a whole file into a string under a size cap, and cuts text into lines. Reading opens first
 * and then asks the open descriptor for type and size, so both describe the very file that is
 * read. Each failure goes through one helper, which hands the caller the reason or logs it.
 */
#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// Opened without blocking (a FIFO would wait for a writer for ever) and checked to be a regular
// file of bounded size before a byte is read; the read stops at the limit should the file grow.
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* whyNot) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (whyNot) {
            *whyNot = std::move(reason);
        } else {
            log::error("Cannot read text file \"" + path.string() + "\": " + reason);
        }
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return fail(errno == EISDIR ? "it is a folder" : std::strerror(errno));
    }
    // Made only once open has succeeded, so every later return closes a valid descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return fail(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return fail("it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return fail("it is not a regular file");
    }
    auto tooLarge = [&] {
        return fail("it is larger than " + std::to_string(maxTextFileBytes) + " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxTextFileBytes) {
        return tooLarge();
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any byte came; the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return fail(std::string("read failed: ") + std::strerror(errno));
        }
        if (n == 0) {
            return text;
        }
        // Checked before appending, so text never exceeds the limit; a file of exactly the limit
        // still passes.
        if (text.size() + static_cast<std::size_t>(n) > maxTextFileBytes) {
            return tooLarge();
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // What follows the last line feed, perhaps nothing: "a\nb\n" gives "a", "b" and "".
    lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace engine
