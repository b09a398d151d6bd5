/*
 * Writes payloads through a cache that keeps one file per kind and key, then reads them back,
 * directly or after the file has been spoiled. A read that cannot vouch for the file comes back
 * false, like one for a file that was never written. Trouble is reported as a warning, which a
 * LogCapture made before the call picks up, and a later write puts a good file in place.
 */
#include "engine/storage/DiskCache.hpp"

#include "engine/core/Log.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// Has to differ from the 2 that the "another version" case writes into the file, since the warning
// quotes both numbers.
constexpr std::uint32_t version = 3;
// File names show the key as 16 hex digits, so this one is padded to 000000001234abcd.
constexpr std::uint64_t key = 0x1234abcd;

TEST(DiskCache, KeepsWhatIsWrittenUnderItsKindAndKey) {
    testsupport::TempFolder folder("disk-cache");
    engine::DiskCache cache(folder.path / "cache");
    EXPECT_FALSE(cache.read("yaml", version, key)) << "nothing kept yet";
    // The length is given because the text holds a zero byte: 6 + 1 + 11 = 18. Without it the
    // string would end after "values".
    const std::string payload("values\0with a zero", 18);
    cache.write("yaml", version, key, payload);
    EXPECT_EQ(cache.fileOf("yaml", key), folder.path / "cache" / "yaml-000000001234abcd.bin");
    EXPECT_EQ(cache.read("yaml", version, key), payload);
    EXPECT_FALSE(cache.read("sound", version, key)) << "another kind";
    cache.write("yaml", version, key, "");
    // An empty payload is a hit: the result equals "" and is not the false of a miss.
    EXPECT_EQ(cache.read("yaml", version, key), "") << "written over, empty payloads too";
    for (const auto& entry : fs::directory_iterator(folder.path / "cache")) {
        EXPECT_EQ(entry.path().extension(), ".bin") << "no temporary file is left";
    }
}

// A file that does not match is read as missing, said in a warning, and the next write mends it.
TEST(DiskCache, DamagedCutShortOrOtherVersionFilesAreMissingUntilWrittenAgain) {
    const std::string payload = "the payload of a cached file";
    // `what` names the case in a failure, `spoil` changes the file's bytes in place, and `said` is
    // a part of the warning that must follow.
    struct Case {
        const char* what;
        void (*spoil)(std::string& bytes);
        const char* said;
    };
    // Changing the last byte keeps the length right, so only a check of the contents can notice
    // it. Setting byte 8 to 2 makes a file written as version 3 read as version 2.
    for (const Case& c : {
             Case{"a payload byte changed", [](std::string& b) { b.back() ^= 1; }, "damaged"},
             Case{"cut short", [](std::string& b) { b.resize(b.size() - 5); }, "cut short"},
             Case{"cut inside the header", [](std::string& b) { b.resize(10); }, "not a cache"},
             Case{"another version", [](std::string& b) { b[8] = 2; }, "of version 2, not 3"},
             Case{"no cache file at all", [](std::string& b) { b = "objects: []\n"; },
                  "not a cache"},
             Case{"an empty file", [](std::string& b) { b.clear(); }, "not a cache"},
         }) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("disk-cache");
        engine::DiskCache cache(folder.path);
        cache.write("sound", version, key, payload);
        fs::path file = cache.fileOf("sound", key);
        std::string bytes = testsupport::readBytes(file);
        c.spoil(bytes);
        testsupport::writeBytes(file, bytes);

        // The capture starts after the first write, so the warnings found below come from the
        // read.
        engine::LogCapture log;
        EXPECT_FALSE(cache.read("sound", version, key));
        EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, c.said));
        EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, file.string()));
        cache.write("sound", version, key, payload);
        EXPECT_EQ(cache.read("sound", version, key), payload);
    }
}

TEST(DiskCache, WithoutAFolderNothingIsKept) {
    engine::DiskCache none;
    EXPECT_FALSE(none.keeps());
    // Writing without a folder is allowed and does nothing, so callers need not ask keeps() first.
    none.write("yaml", version, key, "payload");
    EXPECT_FALSE(none.read("yaml", version, key));
}

// A folder that cannot be made costs the next run its head start, nothing more.
TEST(DiskCache, AFolderThatCannotBeMadeOnlyWarns) {
    testsupport::TempFolder folder("disk-cache");
    testsupport::writeBytes(folder.path / "file", "in the way");
    // The parent of this folder is a plain file, so creating it fails for every user, root
    // included.
    engine::DiskCache cache(folder.path / "file" / "cache");
    engine::LogCapture log;
    cache.write("yaml", version, key, "payload");
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Warning, "Cannot keep"));
    EXPECT_FALSE(cache.read("yaml", version, key));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// Names of cached files stay the same from run to run and machine to machine.
TEST(DiskCache, ContentHashIsFixedAndTellsTextsApart) {
    EXPECT_EQ(engine::contentHash("objects: []\n"), engine::contentHash("objects: []\n"));
    EXPECT_NE(engine::contentHash("objects: []\n"), engine::contentHash("objects: [ ]\n"));
    // The trailing zero byte counts: the hash goes by the length of the text and does not stop at
    // a terminator.
    EXPECT_NE(engine::contentHash("a"), engine::contentHash(std::string("a\0", 2)));
    EXPECT_NE(engine::contentHash("abc"), engine::contentHash("abc", 1));
    // A fixed number is needed here, because comparing two hashes of the same run would not notice
    // one that changes between runs.
    EXPECT_EQ(engine::contentHash("the same on every machine"), 0x720de7533c35cb0bULL);
}

} // namespace
