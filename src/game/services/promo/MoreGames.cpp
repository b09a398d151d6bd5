/*
 * Turns a text asset into three parallel lists of titles, package ids and descriptions, and serves
 * them by index, with matching textures, to the promotion panels. awake() parses the text and
 * settles which copy is the singleton; start() then hides the panels. A click on a game goes
 * through ClickUrl(), which opens the store page and records it in the settings, and ShowLocalAd()
 * reads those records to decide whether the pop-ad panel is still worth showing.
 */
#include "game/services/promo/MoreGames.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/services/ZervaSdk.hpp"
#include "packages/platform/JavaBridge.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"

namespace game {

namespace platform = packages::platform;

namespace {

// The games whose opening is remembered.
constexpr int rememberedGames = 3;

// Returns a copy, or a default value (null pointer, empty string) for an index below 0 or past the
// end, so the getters need no checks of their own.
template <class T>
T at(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : T{};
}

} // namespace

PromotedGames readPromotedGames(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        std::size_t end = text.find('\n', from);
        // When no line feed is left, npos is passed as the length and substr() cuts at the end of
        // the text. A final line feed therefore yields one more, empty line.
        lines.push_back(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) {
            break;
        }
        from = end + 1;
    }
    PromotedGames games;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        // Empty lines count here: "A\ncom.a\n" splits into three lines and is accepted, while
        // "A\ncom.a" has two and is refused.
        if (lines.size() < 3) {
            engine::log::error("contents has error.");
            continue;
        }
        switch (i % 3) {
        case 0:
            games.titles.emplace_back(line);
            break;
        case 1:
            // A dropped id leaves no gap, so later ids move down one index against their titles.
            // Indexes match across the lists only if each game supplies all its lines.
            if (line.find("com.") != std::string_view::npos) {
                games.packageIds.emplace_back(line);
            }
            break;
        default:
            games.descriptions.emplace_back(line);
            break;
        }
    }
    return games;
}

engine::StaticRef<MoreGames> MoreGames::_instance;
engine::ProcessStatic<int> MoreGames::count{0};

void MoreGames::reflect(engine::TypeBuilder<MoreGames>& t) {
    t.field("icon_sprite", &MoreGames::icon_sprite)
        .field("big_sprite", &MoreGames::big_sprite)
        .field("gameInfo", &MoreGames::gameInfo)
        .field("moreGameObj", &MoreGames::moreGameObj)
        .field("quitGameObj", &MoreGames::quitGameObj)
        .field("popAdObj", &MoreGames::popAdObj)
        .method("ClickUrl", &MoreGames::ClickUrl)
        .method("ClickSpecialUrl", &MoreGames::ClickSpecialUrl)
        .method("ShowLocalAd", &MoreGames::ShowLocalAd)
        .method("HideAllObjs", &MoreGames::HideAllObjs)
        .method("RateApp", &MoreGames::RateApp)
        .method("OpenMoreGames", &MoreGames::OpenMoreGames)
        .method("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit)
        .method("OpenQuitGame", &MoreGames::OpenQuitGame)
        .method("CloseQuitGame", &MoreGames::CloseQuitGame)
        .method("ClosePopAd", &MoreGames::ClosePopAd)
        .method("CloseApp", &MoreGames::CloseApp)
        .method("CloseMoreGames", &MoreGames::CloseMoreGames)
        .method("DownloadForFree", &MoreGames::DownloadForFree)
        .method("DownGame", &MoreGames::DownGame);
}

MoreGames* MoreGames::Instance() {
    // While nothing is registered, each call searches again, so callers must still handle null.
    if (!_instance) {
        _instance = engine::Engine::current().findObjectOfType<MoreGames>();
    }
    return _instance.get();
}

void MoreGames::awake() {
    // Runs before the duplicate check, so a copy about to be destroyed also updates the shared
    // count.
    SetContents();
    count = static_cast<int>(moregame_titles.size());
    // The comparison with this matters because Instance() may already have registered this very
    // object by searching before awake() ran.
    if (_instance && _instance.get() != this) {
        engine::Engine::current().destroyImmediate(gameObject());
        // Leaves at once, since this object must not be used after its own destruction.
        return;
    }
    _instance = this;
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void MoreGames::start() {
    _instance = this;
    HideAllObjs();
}

void MoreGames::SetContents() {
    // With no text asset an empty text is parsed, which replaces the three lists with empty ones
    // and logs nothing.
    PromotedGames games = readPromotedGames(gameInfo ? std::string_view(gameInfo->text) : "");
    moregame_titles = std::move(games.titles);
    moregame_des = std::move(games.descriptions);
    moregame_url = std::move(games.packageIds);
}

void MoreGames::ClickUrl(int _idx) {
    // Checked against the package ids, not the titles, because the lists can differ in length.
    if (_idx < 0 || _idx >= static_cast<int>(moregame_url.size())) {
        engine::log::warning("Promoted game " + std::to_string(_idx) +
                             " has no package id; no store page is opened.");
        return;
    }
    platform::openPage(pre_url, moregame_url[_idx], platform::UrlValue::PackageId);
    // Recorded without looking at any result of openPage(), so it marks the attempt to open the
    // page.
    SaveClickUrlIdx(_idx);
}

void MoreGames::ClickSpecialUrl(int _idx) {
    ClickUrl(_idx);
}

void MoreGames::SaveClickUrlIdx(int _idx) {
    if (_idx >= 0 && _idx < rememberedGames) {
        // The added 1 lets game 0 pass the "below 1 means not opened" test in AllClickUrl(): games
        // 0, 1 and 2 store 1, 2 and 3.
        engine::Engine::current().settings().setInt(keys::url(_idx), _idx + 1);
    }
}

bool MoreGames::AllClickUrl() const {
    for (int i = 0; i < rememberedGames; ++i) {
        if (engine::Engine::current().settings().getInt(keys::url(i)) < 1) {
            return false;
        }
    }
    return true;
}

void MoreGames::ShowLocalAd() {
    // Once the first three games have all been opened, the panels are left exactly as they are.
    if (AllClickUrl()) {
        return;
    }
    if (popAdObj) {
        popAdObj->setActive(true);
    }
    if (moreGameObj) {
        moreGameObj->setActive(false);
    }
    if (quitGameObj) {
        quitGameObj->setActive(false);
    }
}

void MoreGames::HideAllObjs() {
    // Walks pointers to the references to avoid copying them; an unset panel is skipped.
    for (const auto* panel : {&moreGameObj, &quitGameObj, &popAdObj}) {
        if (*panel) {
            (*panel)->setActive(false);
        }
    }
}

void MoreGames::RateCurApp() {
    if (!platform::isAndroid()) {
        return;
    }
    // The package name is asked of the running app through Java: the current activity, then its
    // application context, then getPackageName().
    std::string packageName;
    try {
        platform::JavaClass player(platform::playerClassName);
        platform::JavaObject activity = platform::asObject(player.getStatic("currentActivity"));
        platform::JavaObject context = platform::asObject(activity.call("getApplicationContext"));
        packageName = platform::asString(context.call("getPackageName"));
    } catch (const platform::JavaException& e) {
        engine::log::error(std::string("The app's package name could not be read: ") + e.what());
        // Stops here so that no store page is requested with an empty package name.
        return;
    }
    platform::openPage(pre_url, packageName, platform::UrlValue::PackageId);
}

void MoreGames::RateApp() {
    RateCurApp();
}

void MoreGames::OpenMoreGames() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->OpenMoreGame();
    }
}

void MoreGames::OpenMoreGamesFromQuit() {
    OpenMoreGames();
}

void MoreGames::OpenQuitGame() {
    // Takes the same route as the more-games button; quitGameObj is not touched.
    OpenMoreGames();
}

void MoreGames::CloseQuitGame() {
    if (quitGameObj) {
        quitGameObj->setActive(false);
    }
}

void MoreGames::ClosePopAd() {
    if (popAdObj) {
        popAdObj->setActive(false);
    }
}

void MoreGames::CloseApp() {
    platform::requestQuit();
}

// The grid's close button hides the panel through its own click list.
void MoreGames::CloseMoreGames() {}

void MoreGames::DownloadForFree() {
    engine::log::info("download for free!");
}

void MoreGames::DownGame() {
    engine::log::info("download game!");
}

std::shared_ptr<engine::Texture> MoreGames::GetBannerIconTexture(int _idx) const {
    // Banner and list icons come from the same textures; the large banners have their own list,
    // big_sprite.
    return at(icon_sprite, _idx);
}

std::shared_ptr<engine::Texture> MoreGames::GetNormalIconTexture(int _idx) const {
    return at(icon_sprite, _idx);
}

std::shared_ptr<engine::Texture> MoreGames::GetBannerTexture(int _idx) const {
    return at(big_sprite, _idx);
}

std::string MoreGames::GetBannerTitle(int _idx) const {
    return at(moregame_titles, _idx);
}

std::string MoreGames::GetMoreGameTitle(int _idx) const {
    return at(moregame_titles, _idx);
}

std::string MoreGames::GetMoreGameDes(int _idx) const {
    return at(moregame_des, _idx);
}

} // namespace game
