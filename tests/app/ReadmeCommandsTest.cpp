// The README's commands, run as a user types them at the top of the checkout, so a moved
// executable or a broken script fails the test run. scripts/play builds and runs build/; from
// another build folder it would build that one anew, so there these tests are skipped.
#include "support/TempFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path checkout = fs::path(PLOWDAY_ASSET_DIR).parent_path();

struct Said {
    int exitCode = -1;
    std::string out;
};

// The command in a shell at the top of the checkout, without a display.
Said runAtTop(const std::string& command) {
    testsupport::TempFolder logs("readme");
    fs::path out = logs.path / "out";
    std::string line = "cd '" + checkout.string() + "' && env -u DISPLAY " + command + " > '" +
                       out.string() + "' 2>&1";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testsupport::readBytes(out)};
}

class ReadmeCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code error;
        if (!fs::equivalent(PLOWDAY_APP_PATH, checkout / "build" / "plowday", error)) {
            GTEST_SKIP() << "this build is not build/, the one scripts/play runs";
        }
    }
};

// The build has just finished (scripts/test builds before it tests), so the script's build step
// finds nothing to do.
TEST_F(ReadmeCommandsTest, PlayRunsTheGameHeadless) {
    testsupport::TempFolder data("readme-data");
    Said said = runAtTop("scripts/play --headless --scene 0 --frames 100 --data-dir '" +
                         data.path.string() + "'");
    EXPECT_EQ(said.exitCode, 0) << said.out;
    EXPECT_NE(said.out.find("scene 0Splash\n"), std::string::npos) << said.out;
    EXPECT_NE(said.out.find("ran 100 frames"), std::string::npos) << said.out;
}

TEST_F(ReadmeCommandsTest, ThePathsItNamesRun) {
    for (const char* command : {"build/plowday --help", "build/tools/plowday-levelbot --help",
                                "build/bench/plowday_bench --help"}) {
        Said said = runAtTop(command);
        EXPECT_EQ(said.exitCode, 0) << command << "\n" << said.out;
    }
}

} // namespace
