/*
 * Exercises readTextFile and splitLines against real files in a temporary folder. The fixture
 * gives each test its own folder, and write() puts bytes there unchanged, so what is read can be
 * compared byte for byte. A refused read gives nullopt, with the reason going to the log or into
 * an optional string. The line tests need no files and run without the fixture.
 */
#include "engine/core/TextFile.hpp"

#include "engine/core/Log.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The folder carries the running test's name, so tests of this fixture do not touch one another's
// files.
class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("plowday_textfile_") + info->name());
        // A run that stopped before TearDown may have left files here; they would make mkfifo or
        // create_symlink fail.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        auto path = folder_ / name;
        // Binary mode keeps "\r\n" as two bytes on platforms that translate line ends. The unnamed
        // stream closes at the end of the statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder_;
};

} // namespace

TEST_F(TextFile, ReadsEveryByteAsStored) {
    using namespace std::string_literals;
    // The s suffix keeps the text after the embedded \0; a plain literal converted to a string
    // would end there.
    const std::string bytes =
        "Title\r\ncom.example.one\r\n\xE0\xA4\x95\xE0\xA4\xBF\n\0tail\n\nno final feed"s;
    auto path = write("games.txt", bytes);
    LogCapture capture;
    EXPECT_EQ(engine::readTextFile(path), bytes);
    EXPECT_EQ(engine::readTextFile(write("empty.txt", "")), "");
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(TextFile, MissingFileOrFolderLogsTheNameAndGivesNothing) {
    // The folder itself exists but has no text to give, so it must fail just as a missing file
    // does.
    for (const auto& path : {folder_ / "missing.txt", folder_}) {
        LogCapture capture;
        EXPECT_EQ(engine::readTextFile(path), std::nullopt);
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.containsSubstring(LogLevel::Error, path.string())) << path;
    }
}

// A FIFO would block the game at start and /dev/zero never ends: only regular files are read,
// and only up to the size limit.
TEST_F(TextFile, OnlyRegularFilesWithinTheLimitAreRead) {
    const auto fifo = folder_ / "language.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = folder_ / "zero.txt";
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto huge = folder_ / "huge.txt";
    std::ofstream(huge).close();
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(huge, engine::maxTextFileBytes + 1); // sparse: no disk used
    const auto fits = folder_ / "fits.txt";
    std::ofstream(fits) << "Hindi (India)\n";

    const std::pair<std::filesystem::path, const char*> refused[] = {
        {fifo, "not a regular file"},
        {zero, "not a regular file"},
        {huge, "larger than"},
    };
    for (const auto& [path, why] : refused) {
        SCOPED_TRACE(path.string());
        std::string whyNot;
        EXPECT_EQ(engine::readTextFile(path, &whyNot), std::nullopt);
        EXPECT_NE(whyNot.find(why), std::string::npos) << whyNot;
    }
    EXPECT_EQ(engine::readTextFile(fits), "Hindi (India)\n");
}

TEST(TextFileLines, CutAtLineFeedsOnlyAndCountEveryPiece) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    };
    // A text with n line feeds gives n + 1 pieces: "one\ntwo\n" has two and ends in an empty third
    // piece, and the empty text still gives one. A carriage return stays in its piece.
    const Case cases[] = {
        {"", {""}},
        {"\n", {"", ""}},
        {"one", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\ntwo\n", {"one", "two", ""}},
        {"a\r\nb\r\n", {"a\r", "b\r", ""}},
        {"a\rb", {"a\rb"}},
        {"a\n\nb", {"a", "", "b"}},
        {"  \n\t", {"  ", "\t"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::splitLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
}
