/*
 * Gives a test its own directory under the system's temporary folder, removed with the object that
 * made it, and reads and writes whole files as byte strings.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace testsupport {

// A fresh folder per test, removed afterwards.
struct TempFolder {
    std::filesystem::path path;

    explicit TempFolder(const std::string& purpose = "test") {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter keeps
        // apart several folders made within one process.
        path = std::filesystem::temp_directory_path() /
               ("plowday-" + purpose + "-" + std::to_string(getpid()) + "-" +
                std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports a failure instead of throwing, because an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the file's folders as needed.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace testsupport
