// The tractor's tyre tracks after a hard turn, seen in a real window under Xvfb. The picture
// stays in <build>/tests/app-screenshots/skids for a person to look at.
#include "PngRead.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(SkidMarksWindowTest, AHandbrakeTurnLeavesDarkTracksOnTheYard) {
    fs::path pictures = fs::current_path() / "app-screenshots" / "skids";
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    fs::path data = pictures / "data";
    fs::path log = pictures / "run.log";
    int display = 100 + static_cast<int>(::getpid() % 800) * 4;
    std::string command =
        "ALSOFT_DRIVERS=none xvfb-run -a -n " + std::to_string(display) +
        " -s '-screen 0 1920x1080x24' '" PLOWDAY_LEVELBOT_PATH "' --script skids --pictures '" +
        pictures.string() + "' --data-dir '" + data.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << log;
    fs::remove_all(data);

    apptest::Image shot = apptest::readPng(pictures / "skid-marks.png");
    ASSERT_FALSE(shot.empty());
    // Tyre tracks: near-black rubber over the yard's light earth, on the ground behind the
    // tractor's tyres, between the turn buttons and the pedals.
    int dark = 0;
    for (int y = 545; y < 715; ++y) {
        for (int x = 505; x < 785; ++x) {
            const std::uint8_t* p = shot.at(x, y);
            dark += p[0] < 90 && p[1] < 80 && p[2] < 70 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 3000) << "tyre tracks on the ground";
}

} // namespace
