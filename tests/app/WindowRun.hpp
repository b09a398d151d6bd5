#pragma once

// The game and the level bot in a real window under Xvfb, for the window tests: runs, their
// screenshots and pixel counts. The pictures stay in <build>/tests/app-screenshots for a person
// to look at.
#include "PngRead.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace apptest {

namespace fs = std::filesystem;

inline fs::path screenshotDir() {
    fs::path dir = fs::current_path() / "app-screenshots";
    fs::create_directories(dir);
    return dir;
}

inline std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    Image shot; // empty without a screenshot
};

// The game under its own X server, with a data folder of its own; parallel tests search for a
// free display from different numbers. There is no sound card, so OpenAL is told to find none.
// A screenshot is written under a name of this process, then takes its place as `shot`.png.
inline GameRun runProgram(const std::string& program, const std::string& args,
                          const std::string& shot = {}) {
    fs::path dir = screenshotDir();
    std::string self = std::to_string(::getpid());
    fs::path out = dir / ("run-" + self + ".out");
    fs::path err = dir / ("run-" + self + ".err");
    fs::path data = dir / ("data-" + self);
    fs::path png = dir / (shot + "-" + self + ".png");
    int display = 100 + static_cast<int>(::getpid() % 800) * 4;
    std::string command = "ALSOFT_DRIVERS=none xvfb-run -a -n " + std::to_string(display) +
                          " -s '-screen 0 1920x1080x24' '" + program + "' " + args +
                          " --data-dir '" + data.string() + "'" +
                          (shot.empty() ? "" : " --screenshot '" + png.string() + "'") + " > '" +
                          out.string() + "' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(out);
    run.err = readAll(err);
    if (!shot.empty()) {
        run.shot = readPng(png);
        std::error_code ignored;
        fs::rename(png, dir / (shot + ".png"), ignored);
    }
    fs::remove(out);
    fs::remove(err);
    fs::remove_all(data);
    return run;
}

struct Pixel {
    int r, g, b;
};

inline Pixel pixel(const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

// Pixels within [x0, x1) x [y0, y1) (from the top-left) that pass the test.
inline int count(const Image& image, int x0, int y0, int x1, int y1,
                 const std::function<bool(Pixel)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += test(pixel(image, x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Runs a bot script in the window with its pictures kept in app-screenshots/<name>.
inline fs::path playWithPictures(const std::string& script) {
    fs::path pictures = screenshotDir() / script;
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    GameRun run = runProgram(PLOWDAY_LEVELBOT_PATH,
                             "--script " + script + " --pictures '" + pictures.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("bot: level played through"), std::string::npos) << run.out;
    return pictures;
}

} // namespace apptest
