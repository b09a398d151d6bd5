// The build list (assets/scenes/build.yaml), read from a file as the game does: faults are
// logged and the list refused, never thrown.
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    static engine::Engine e;
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("plowday-fuzz-build-" + std::to_string(getpid()) + ".yaml");
    quiet.clear();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    e.scenes().loadBuildList(file);
    return 0;
}
