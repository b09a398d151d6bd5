// Particles in a real window under Xvfb: the level bot drives the plain tractor briskly up the
// gravel yard and keeps a picture on the move, in <build>/tests/app-screenshots/wheel-dust for a
// person to look at.
#include "PngRead.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Pixels within [x0, x1) x [y0, y1) (from the top-left) that pass the test.
template <class Test>
int count(const apptest::Image& image, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = image.at(x, y);
            n += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return n;
}

TEST(ParticleWindowTest, DustTrailsBehindTheRearWheelsOfAMovingTractor) {
    fs::path pictures = fs::current_path() / "app-screenshots" / "wheel-dust";
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    fs::path log = pictures / ("run-" + std::to_string(::getpid()) + ".log");
    std::string command = "ALSOFT_DRIVERS=none xvfb-run -a -s '-screen 0 1280x720x24' '" +
                          std::string(PLOWDAY_LEVELBOT_PATH) +
                          "' --script wheel-dust --pictures '" + pictures.string() + "' > '" +
                          log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    fs::remove(log);

    apptest::Image shot = apptest::readPng(pictures / "wheel-dust.png");
    ASSERT_FALSE(shot.empty());
    // The yard is a warm sand (about 234, 202, 153); the dust over it is paler and greyer, dense
    // in the middle of each puff and thinning to the yard at its rim.
    auto dust = [](int r, int g, int b) { return r > 215 && g > 208 && b > 170 && b < 215; };
    auto rim = [](int r, int g, int b) { return r > 215 && g > 200 && b > 157 && b <= 170; };
    auto yard = [](int r, int g, int b) { return r > 220 && g > 190 && b > 140 && b < 160; };
    // Behind the tractor, between its rear wheels and the bottom of the screen.
    EXPECT_GT(count(shot, 500, 530, 780, 720, dust), 12000) << "the dust behind the wheels";
    EXPECT_GT(count(shot, 500, 530, 780, 720, rim), 2000) << "soft rims, not hard squares";
    // Beside the tractor the yard shows as it is: no dust where no wheel ran.
    EXPECT_LT(count(shot, 260, 340, 460, 500, dust), 50) << "no dust off the wheels' track";
    EXPECT_GT(count(shot, 260, 340, 460, 500, yard), 20000) << "the bare yard beside it";
}

} // namespace
