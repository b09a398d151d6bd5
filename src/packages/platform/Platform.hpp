#pragma once

#include <optional>
#include <string_view>

// What the game asks of the phone it runs on. The game build stands in for an Android phone, so
// the platform is Android unless a run chooses another (--platform other); the app applies the
// screen-sleep setting and ends its loop once a quit was asked for. The platform may be read
// from any thread; everything else is for the main thread.
namespace packages::platform {

enum class PlatformKind { Android, Other };

void setPlatform(PlatformKind kind);
PlatformKind platform();
bool isAndroid();
// "android" or "other".
std::optional<PlatformKind> platformByName(std::string_view name);

void requestQuit();
bool quitRequested();

void setScreenNeverSleeps(bool neverSleeps);
bool screenNeverSleeps();

} // namespace packages::platform
