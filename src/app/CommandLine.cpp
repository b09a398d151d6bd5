/*
 * Registers the game's options with CLI11 and turns their text into the fields of Options. Plain
 * values are bound to their fields, some with a check that returns an empty string for a good
 * value and the refusal otherwise. Sizes, languages and ad kinds go through callbacks that convert
 * the text and throw CLI::ValidationError when they cannot. The languages and ad kinds named in
 * the help come from the same tables their lookups search, so a new table entry shows up in both.
 */
#include "app/CommandLine.hpp"

#include "app/AdPreview.hpp"
#include "engine/core/Format.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "packages/ads/AdScript.hpp"
#include "packages/localization/Languages.hpp"
#include "packages/platform/Platform.hpp"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <system_error>
#include <vector>

namespace app {
namespace {

// "a, b, c": the values an option takes, for its help and its refusals.
template <typename Names>
std::string joined(const Names& names) {
    // The separator is added only once the list has text, so none stands at either end and an
    // empty range gives an empty string.
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) {
            list += ", ";
        }
        list += name;
    }
    return list;
}

} // namespace

std::optional<std::string_view> languageNamed(std::string_view text) {
    for (const packages::Language& language : packages::kLanguages) {
        // The comparison is exact, case included. A match by code still returns the full name, so
        // callers have one form to deal with.
        if (text == language.name || text == language.column) {
            return language.name;
        }
    }
    return std::nullopt;
}

std::string assetFolderProblem(const std::filesystem::path& folder) {
    // With an error_code these calls answer false instead of throwing when a path cannot be
    // examined, so such a folder ends in an ordinary refusal.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return folder.string() + " is no folder";
    }
    if (!std::filesystem::is_regular_file(folder / "scenes" / "build.yaml", error)) {
        return folder.string() + " holds no scenes/build.yaml: it is no assets folder of the game";
    }
    return {};
}

std::filesystem::path dataDirectory(const Options& options) {
    return options.dataDir.empty() ? engine::SettingsStore::defaultDataDir()
                                   : std::filesystem::path(options.dataDir);
}

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    // Signs, spaces and empty parts are refused here, whatever parseInt32 would make of them. A
    // second x falls into the height and fails as well: "1280x720x2" leaves "720x2".
    auto digitsOnly = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::string_view w = text.substr(0, x);
    std::string_view h = text.substr(x + 1);
    if (!digitsOnly(w) || !digitsOnly(h)) {
        return std::nullopt;
    }
    auto width = engine::format::parseInt32(w);
    auto height = engine::format::parseInt32(h);
    // A number parseInt32 could not give fails like one out of range, so "0x720" and "16385x720"
    // both yield nothing.
    auto fits = [](std::optional<std::int32_t> v) {
        return v && *v >= 1 && *v <= largestWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

void addOptions(CLI::App& cli, Options& options) {
    // Has to be set before --assets is registered, because capture_default_str copies the field's
    // value into the help at that moment.
    options.assetDir = PLOWDAY_ASSET_DIR;
    cli.footer("Keys: arrows or W A S D drive (gas, brake and reverse, steering), space the "
               "handbrake, Q and E tilt the phone, R the engine on or off, L the headlights, C "
               "the camera view, Escape the back key.");
    // The option is kept so that those needing a window can exclude it: CLI11 then refuses
    // --headless together with --screenshot, --fullscreen or --size.
    auto* headless = cli.add_flag("--headless", options.headless, "run without a window");
    cli.add_option("--scene", options.scene, "scene to open, by build index or name")
        ->capture_default_str();
    cli.add_option("--frames", options.frames,
                   "frames to run (headless: 600; with --screenshot: 60; otherwise until the "
                   "window closes)")
        ->check(CLI::Range(1L, maxFrames));
    cli.add_option("--frame-time", options.frameTime,
                   "seconds per frame, for runs that repeat exactly (headless: 1/60; otherwise "
                   "real time)")
        ->check([](const std::string& text) {
            // CLI11 reads "nan" and "inf" as numbers; the game's clock must never see them.
            char* end = nullptr;
            // strtod stops at the first character it cannot use, so end must have moved and must
            // stand on the terminator: an empty text and "0.5s" are both refused. The bounds 0 and
            // maxFrameTime themselves are allowed.
            double seconds = std::strtod(text.c_str(), &end);
            bool fine = end != text.c_str() && *end == '\0' && std::isfinite(seconds) &&
                        seconds >= 0 && seconds <= maxFrameTime;
            return fine ? std::string()
                        : fmt::format("expected a number of seconds from 0 to {}", maxFrameTime);
        });
    cli.add_option("--data-dir", options.dataDir, "folder of the stored settings");
    // CLI11 runs a check on values it is given, not on the captured default, so the built-in
    // folder is not examined here.
    cli.add_option("--assets", options.assetDir, "the assets folder")
        ->capture_default_str()
        ->check([](const std::string& folder) { return assetFolderProblem(folder); });
    cli.add_option("--screenshot", options.screenshot,
                   "save the last frame as this PNG file, then exit")
        ->excludes(headless);
    cli.add_flag("--fullscreen", options.fullscreen, "fill the screen")->excludes(headless);
    // A callback, since one text fills two fields. Both are written only after the whole text has
    // parsed, so a refused size leaves the defaults untouched.
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               auto size = parseSize(text);
               if (!size) {
                   throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, e.g. 1280x720");
               }
               options.width = size->first;
               options.height = size->second;
           },
           "window size in pixels (1280x720)")
        ->excludes(headless);

    std::vector<std::string_view> codes;
    std::vector<std::string_view> names;
    for (const packages::Language& language : packages::kLanguages) {
        codes.push_back(language.column);
        names.push_back(language.name);
    }
    std::string languages = joined(codes) + " (or the full name: " + joined(names) + ")";
    // The callback runs during parsing, after addOptions has returned, so it holds its own copy of
    // the languages text. options is held by reference and must outlive the parse; the same goes
    // for the other callbacks and bound fields.
    cli.add_option_function<std::string>(
        "--language",
        [&options, languages](const std::string& text) {
            std::optional<std::string_view> name = languageNamed(text);
            if (!name) {
                throw CLI::ValidationError("--language", "expected one of " + languages);
            }
            options.language = std::string(*name);
        },
        "switch the interface language, kept in language.txt for the runs after: " + languages);

    std::string profiles = joined(packages::ads::profileNames());
    // gameSetup dereferences the result of profileByName, so a name has to pass this check before
    // it gets there. The same holds for --platform and platformByName.
    cli.add_option("--ads", options.ads, "how the simulated ad SDKs behave: " + profiles)
        ->capture_default_str()
        ->check([profiles](const std::string& name) {
            return packages::ads::profileByName(name) ? std::string()
                                                      : "expected one of " + profiles;
        });
    std::vector<std::string_view> kindNames;
    for (const auto& [name, kind] : adKindNames) {
        kindNames.push_back(name);
    }
    std::string kinds = joined(kindNames);
    cli.add_option_function<std::string>(
        "--show-ad",
        [&options, kinds](const std::string& name) {
            options.showAd = adKindByName(name);
            if (!options.showAd) {
                throw CLI::ValidationError("--show-ad", "expected one of " + kinds);
            }
        },
        "show an ad of this kind as soon as its SDK has one: " + kinds);
    cli.add_option("--platform", options.platform, "android, or other for a non-phone platform")
        ->capture_default_str()
        ->check([](const std::string& name) {
            return packages::platform::platformByName(name) ? std::string()
                                                            : "expected one of android, other";
        });
}

} // namespace app
