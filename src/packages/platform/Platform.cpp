/*
 * Holds the chosen platform, the quit request and the screen setting as process-wide values behind
 * plain functions; the platform starts as Android and returns to it at a statics reset.
 */
#include "packages/platform/Platform.hpp"

#include "engine/core/Statics.hpp"

#include <atomic>

namespace packages::platform {
namespace {

// Atomic: the Java bridge asks from the UI thread too.
struct Current {
    std::atomic<PlatformKind> kind{PlatformKind::Android};
    Current() {
        engine::statics::registerReset([this] { kind = PlatformKind::Android; });
    }
};

Current current;
engine::ProcessStatic<bool> quit{false};
engine::ProcessStatic<bool> neverSleep{false};

} // namespace

void setPlatform(PlatformKind kind) {
    current.kind = kind;
}

PlatformKind platform() {
    return current.kind;
}

bool isAndroid() {
    return platform() == PlatformKind::Android;
}

// Names match exactly, so Android with a capital letter gives nullopt, as does an empty name.
std::optional<PlatformKind> platformByName(std::string_view name) {
    if (name == "android") {
        return PlatformKind::Android;
    }
    if (name == "other") {
        return PlatformKind::Other;
    }
    return std::nullopt;
}

void requestQuit() {
    quit = true;
}

bool quitRequested() {
    return quit;
}

void setScreenNeverSleeps(bool neverSleeps) {
    neverSleep = neverSleeps;
}

bool screenNeverSleeps() {
    return neverSleep;
}

} // namespace packages::platform
