// A damaged settings file: the store must open it (read, read-only, moved aside or in memory)
// without crashing, and stay usable.
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("plowday-fuzz-store-" + std::to_string(getpid()));
    quiet.clear();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / engine::SettingsStore::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto store = engine::SettingsStore::open(file);
    store->getInt("v_Cash");
    store->setInt("v_Cash", 5000);
    store->setString("Crop", "Corn");
    return store->getInt("v_Cash") == 5000 ? 0 : (__builtin_trap(), 0);
}
