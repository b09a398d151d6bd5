#pragma once

#include <string>
#include <string_view>
#include <vector>

// Opening web and store pages with the system. A page address is a prefix (a build setting)
// followed by a value that is checked first; only http, https and the store's own scheme are
// opened. Recording mode, the default, only notes each address; the app switches to system mode,
// which hands it to xdg-open (started without a shell). Main thread only.
namespace packages::platform {

// The scheme of the phone's store app.
inline constexpr std::string_view storeScheme = "storeapp";

enum class UrlValue {
    // Letters, digits, dots and underscores.
    PackageId,
    // Letters, digits, "+", "-", "_" and dots.
    DeveloperName,
    // Digits.
    DeveloperId,
};

enum class UrlMode { Record, System };

bool isValidUrlValue(std::string_view value, UrlValue kind);

// Opens prefix + value; a bad value is logged and nothing is opened. True when it was opened.
bool openPage(std::string_view prefix, std::string_view value, UrlValue kind);
// Opens an address whose scheme is allowed; others are logged and not opened.
bool openUrl(std::string_view url);

void setUrlMode(UrlMode mode);
UrlMode urlMode();
// Every address opened (or, in recording mode, that would have been), in order.
const std::vector<std::string>& openedUrls();

} // namespace packages::platform
