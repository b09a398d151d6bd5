// The game keeps what it makes from its assets (cooked scene files, sounds, textures) in the
// cache folder of its data folder. Whatever state that folder is in, a run plays the same.
#include "support/TempFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Played {
    std::string out;
    std::string err;
};

// A short run of the cultivator level in `data`, which keeps only its cache between runs: the
// stored settings start afresh each time.
Played playLevel(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename() != "cache") {
            fs::remove_all(entry.path());
        }
    }
    fs::path out = data / "out.txt";
    fs::path err = data / "err.txt";
    std::string command = "env -u DISPLAY '" PLOWDAY_APP_PATH
                          "' --headless --scene 6 --frames 120 --data-dir '" +
                          data.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return {testsupport::readBytes(out), testsupport::readBytes(err)};
}

std::vector<fs::path> cachedFiles(const fs::path& data) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data / "cache")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(RunCache, FreshKeptAndDamagedCachesPlayTheSameAndDamageIsMended) {
    testsupport::TempFolder data("run-cache");
    Played fresh = playLevel(data.path);
    ASSERT_NE(fresh.out.find("ran 120 frames"), std::string::npos) << fresh.out << fresh.err;
    std::vector<fs::path> files = cachedFiles(data.path);
    for (const char* kind : {"yaml-", "sound-", "texture-"}) {
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const fs::path& f) {
            return f.filename().string().starts_with(kind);
        })) << kind;
    }
    std::vector<std::string> whole;
    for (const fs::path& f : files) {
        whole.push_back(testsupport::readBytes(f));
    }

    Played kept = playLevel(data.path);
    EXPECT_EQ(kept.out, fresh.out);
    EXPECT_EQ(kept.err.find("Cached file"), std::string::npos) << kept.err;

    // Every other file cut in half, the rest with a byte changed.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string bytes = whole[i];
        if (i % 2 == 0) {
            bytes.resize(bytes.size() / 2);
        } else {
            bytes[bytes.size() - 1] ^= 0x5a;
        }
        testsupport::writeBytes(files[i], bytes);
    }
    Played damaged = playLevel(data.path);
    EXPECT_EQ(damaged.out, fresh.out);
    EXPECT_NE(damaged.err.find("Cached file"), std::string::npos) << damaged.err;
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(testsupport::readBytes(files[i]), whole[i]) << files[i] << " made again";
    }
}

} // namespace
