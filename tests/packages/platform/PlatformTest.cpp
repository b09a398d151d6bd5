/*
 * Covers the platform choice, the flags for the app and the opening of web addresses. These
 * settings are static, so each test starts from a reset and relies on the defaults: Android, no
 * flags set, and addresses recorded instead of opened. The last test switches to system mode and
 * lets a small script take the place of xdg-open.
 */
#include "packages/platform/Platform.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "packages/platform/OpenUrl.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace packages::platform;

namespace {

class Platform : public ::testing::Test {
protected:
    Platform() { engine::statics::resetAll(); }
};

TEST_F(Platform, AndroidUnlessChosenOtherwiseAndFlagsForTheApp) {
    EXPECT_TRUE(isAndroid());
    EXPECT_EQ(platformByName("android"), PlatformKind::Android);
    EXPECT_EQ(platformByName("other"), PlatformKind::Other);
    // Names are matched with their case, and an unknown name gives no platform instead of a
    // default.
    EXPECT_FALSE(platformByName("Android"));
    setPlatform(PlatformKind::Other);
    EXPECT_FALSE(isAndroid());
    EXPECT_FALSE(quitRequested());
    requestQuit();
    setScreenNeverSleeps(true);
    EXPECT_TRUE(quitRequested());
    EXPECT_TRUE(screenNeverSleeps());
    engine::statics::resetAll();
    EXPECT_TRUE(isAndroid());
    EXPECT_FALSE(quitRequested());
    EXPECT_FALSE(screenNeverSleeps());
}

TEST_F(Platform, UrlValuesAreChecked) {
    struct Case {
        std::string_view value;
        UrlValue kind;
        bool valid;
    };
    // Each kind has its own character set. A hyphen is refused in a package id but accepted in a
    // developer name, which also takes a plus sign though no space or slash. A developer id is
    // digits only, so even a minus sign fails.
    for (Case c :
         {Case{"com.quillmoor.plowday", UrlValue::PackageId, true},
          Case{"com.a_b.C9", UrlValue::PackageId, true},
          Case{"com.a-b", UrlValue::PackageId, false},
          Case{"com.a&x=1", UrlValue::PackageId, false}, Case{"", UrlValue::PackageId, false},
          Case{"Pemrik+Game+Studio", UrlValue::DeveloperName, true},
          Case{"a-b_c.d", UrlValue::DeveloperName, true},
          Case{"Pemrik Game", UrlValue::DeveloperName, false},
          Case{"a/../b", UrlValue::DeveloperName, false},
          Case{"2617350946265127453", UrlValue::DeveloperId, true},
          Case{"26173a", UrlValue::DeveloperId, false}, Case{"-1", UrlValue::DeveloperId, false}}) {
        EXPECT_EQ(isValidUrlValue(c.value, c.kind), c.valid) << c.value;
    }
}

TEST_F(Platform, PagesAreRecordedNotOpenedAndBadOnesAreLoggedAndDropped) {
    engine::LogCapture log;
    EXPECT_EQ(urlMode(), UrlMode::Record);
    EXPECT_TRUE(openPage("https://store.example/details?id=", "com.a.b", UrlValue::PackageId));
    EXPECT_FALSE(openPage("https://store.example/details?id=", "com.a;rm", UrlValue::PackageId));
    EXPECT_TRUE(openUrl("storeapp://details?id=com.a.b"));
    // The scheme is accepted in capitals, and the address is recorded exactly as it was given.
    EXPECT_TRUE(openUrl("HTTP://store.example/"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "no scheme",
                            "https://a.example/x y", "https://a.example/\n"}) {
        EXPECT_FALSE(openUrl(bad)) << bad;
    }
    EXPECT_THAT(openedUrls(),
                ::testing::ElementsAre("https://store.example/details?id=com.a.b",
                                       "storeapp://details?id=com.a.b", "HTTP://store.example/"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "'com.a;rm'"));
    // One error for each refusal: the bad package id and the five bad addresses.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 6);
}

// System mode starts xdg-open without a shell: a stand-in on PATH gets the address as its one
// argument, shell characters and all.
TEST_F(Platform, SystemModeHandsTheAddressToXdgOpenAsOneArgument) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("plowday-open-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path seen = dir / "seen";
    {
        // The enclosing block closes the script before it is started; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(dir / "xdg-open");
        // Writes the argument count and the first argument to a temporary name, then renames it.
        // The file the test waits for thus appears only when it is complete.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".tmp'\n"
               << "mv '" << seen.string() << ".tmp' '" << seen.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Put in front, so that this script is found before an installed xdg-open.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    setUrlMode(UrlMode::System);
    bool opened = openUrl("https://a.example/$(touch${IFS}hacked);x=1&y='2'");
    // Restored before the ASSERT, which would leave the test early and keep the changed PATH for
    // later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    // The script runs in its own process, so its result is polled for, 500 times 10 ms or about 5
    // seconds at most.
    for (int i = 0; i < 500 && !fs::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(seen);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count. A shell would have run the touch command and split the
    // address at the semicolon and the ampersand.
    EXPECT_EQ(text, "1|https://a.example/$(touch${IFS}hacked);x=1&y='2'");
    fs::remove_all(dir);
}

} // namespace
