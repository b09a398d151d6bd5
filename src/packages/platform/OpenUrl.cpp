/*
 * Checks addresses, notes them and, in System mode, starts xdg-open for them. openPage checks the
 * value alone, joins it to the prefix and goes on to openUrl, which checks the characters and
 * scheme of the whole address, adds it to the opened list and then looks at the mode. The mode and
 * the list are shared by the whole process.
 */
#include "packages/platform/OpenUrl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace packages::platform {
namespace {

engine::ProcessStatic<UrlMode> mode{UrlMode::Record};
engine::ProcessStatic<std::vector<std::string>> opened{std::vector<std::string>{}};

// For example, a-b passes as a DeveloperName but not as a PackageId, and 42 passes as any of the
// three kinds.
bool allowedChar(unsigned char c, UrlValue kind) {
    if (std::isdigit(c)) {
        return true;
    }
    switch (kind) {
    case UrlValue::PackageId:
        return std::isalpha(c) || c == '.' || c == '_';
    case UrlValue::DeveloperName:
        return std::isalpha(c) || c == '.' || c == '_' || c == '+' || c == '-';
    case UrlValue::DeveloperId:
        return false;
    }
    return false;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool allowedScheme(std::string_view url) {
    // Refuses the space, control characters and DEL anywhere in the address.
    if (std::any_of(url.begin(), url.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return false;
    }
    auto colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    // Lowercased before comparing, so HTTPS passes like https.
    std::string scheme = lower(url.substr(0, colon));
    return scheme == "http" || scheme == "https" || scheme == storeScheme;
}

// xdg-open with the address as its one argument; the child is reaped off the main thread.
bool launch(const std::string& url) {
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno. Success
    // means the program was started, not that a page was shown.
    int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        engine::log::error("Could not open " + url + ": " + std::strerror(failed));
        return false;
    }
    // An ended child stays a zombie until it is waited for. The loop waits again when a signal
    // interrupts it, and pid is copied because launch returns without waiting for this thread.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

bool isValidUrlValue(std::string_view value, UrlValue kind) {
    // all_of is true for an empty range, so emptiness is tested on its own.
    return !value.empty() && std::all_of(value.begin(), value.end(),
                                         [kind](unsigned char c) { return allowedChar(c, kind); });
}

bool openPage(std::string_view prefix, std::string_view value, UrlValue kind) {
    if (!isValidUrlValue(value, kind)) {
        engine::log::error("Not opening a page for the bad value '" + std::string(value) + "'.");
        return false;
    }
    return openUrl(std::string(prefix) + std::string(value));
}

bool openUrl(std::string_view url) {
    std::string address(url);
    if (!allowedScheme(address)) {
        engine::log::error("Not opening '" + address +
                           "': only web and store addresses without blanks are opened.");
        return false;
    }
    opened->push_back(address);
    return mode.get() == UrlMode::Record || launch(address);
}

void setUrlMode(UrlMode m) {
    mode = m;
}

UrlMode urlMode() {
    return mode;
}

const std::vector<std::string>& openedUrls() {
    return opened;
}

} // namespace packages::platform
