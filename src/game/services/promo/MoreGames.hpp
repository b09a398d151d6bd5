#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Assets.hpp"
#include "game/services/BuildSettings.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The promoted-games list as read from its text: lines cut at line feeds only (a carriage return
// stays in its line), each non-empty line taking its role by its number modulo 3: title, package
// id (kept only when it holds "com."), description. The lists fill independently.
struct PromotedGames {
    std::vector<std::string> titles;
    std::vector<std::string> packageIds;
    std::vector<std::string> descriptions;
};

// A text of fewer than three lines is refused: "contents has error." is logged for each of its
// non-empty lines and the lists stay empty.
PromotedGames readPromotedGames(std::string_view text);

// The data source of the cross-promotion panels, on the root of the panel set: the promoted
// games with their icons and banners, their store pages, and the panels' small handlers. A
// persistent singleton; a later copy removes itself as it is created.
class MoreGames : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Texture>> icon_sprite;
    std::vector<std::shared_ptr<engine::Texture>> big_sprite;
    std::shared_ptr<engine::TextAsset> gameInfo;
    engine::Ref<engine::GameObject> moreGameObj;
    engine::Ref<engine::GameObject> quitGameObj;
    engine::Ref<engine::GameObject> popAdObj;
    std::vector<std::string> moregame_titles;
    std::vector<std::string> moregame_des;
    std::vector<std::string> moregame_url;

    static engine::StaticRef<MoreGames> _instance;
    // The number of titles read by the latest creation.
    static engine::ProcessStatic<int> count;
    static constexpr std::string_view pre_url = build::appDetailsPrefix;

    static void reflect(engine::TypeBuilder<MoreGames>& t);

    // The registered list; when none is, the first one in the loaded scenes, then registered.
    static MoreGames* Instance();

    void SetContents();
    // Opens the game's store page and remembers that it was opened.
    void ClickUrl(int _idx);
    void ClickSpecialUrl(int _idx);
    // Games 0 to 2 only: "url_<i>" = i + 1.
    void SaveClickUrlIdx(int _idx);
    bool AllClickUrl() const;
    // The pop-ad panel in place of the other two while a game of the first three was never
    // opened.
    void ShowLocalAd();
    void HideAllObjs();
    // This app's own store page, for a rating; on Android only.
    static void RateCurApp();
    void RateApp();
    void OpenMoreGames();
    void OpenMoreGamesFromQuit();
    void OpenQuitGame();
    void CloseQuitGame();
    void ClosePopAd();
    void CloseApp();
    void CloseMoreGames();
    void DownloadForFree();
    void DownGame();

    // By index; past the end of its list a getter gives nothing (an empty text, no texture).
    std::shared_ptr<engine::Texture> GetBannerIconTexture(int _idx) const;
    std::shared_ptr<engine::Texture> GetNormalIconTexture(int _idx) const;
    std::shared_ptr<engine::Texture> GetBannerTexture(int _idx) const;
    std::string GetBannerTitle(int _idx) const;
    std::string GetMoreGameTitle(int _idx) const;
    std::string GetMoreGameDes(int _idx) const;

protected:
    void awake() override;
    void start() override;
};

} // namespace game
