/*
 * Checks app::writePng by reading its file back with readPng and by giving it wrong sizes and a
 * missing folder.
 */
#include "app/Png.hpp"

#include "PngRead.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The process id keeps test processes that run side by side out of each other's folder. Tests
// remove the folder when done, so each call makes it again if needed.
std::filesystem::path scratch(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("plowday-png-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(PngTest, WritesRgbaRowsFromTheTopThatReadBackExactly) {
    const int w = 3;
    const int h = 2;
    // Had colour been multiplied by alpha on the way, 200, 100, 50 at alpha 0 would come back
    // black.
    std::vector<std::uint8_t> pixels{
        255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255, // top row
        10,  20, 30, 40,  200, 100, 50, 0,   1, 2, 3,   128, // bottom row
    };
    auto file = scratch("two-rows.png");
    app::writePng(file, w, h, pixels);
    apptest::Image back = apptest::readPng(file);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.rgba, pixels);
    std::filesystem::remove_all(file.parent_path());
}

TEST(PngTest, WrongSizesAndUnwritablePlacesAreClearErrors) {
    std::vector<std::uint8_t> four(4, 255);
    auto file = scratch("bad.png");
    // 2 by 1 pixels need 8 bytes and get 4.
    EXPECT_THROW(app::writePng(file, 2, 1, four), std::runtime_error);
    EXPECT_THROW(app::writePng(file, 0, 0, {}), std::runtime_error);
    try {
        app::writePng(file.parent_path() / "no-such-folder" / "x.png", 1, 1, four);
        FAIL() << "a missing folder must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder/x.png"), std::string::npos);
    }
    // A refused call must not leave even an empty file.
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(file.parent_path());
}

} // namespace
