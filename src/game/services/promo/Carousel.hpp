#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <array>
#include <string>
#include <vector>

namespace game {

// Where the strip stands for each page: 892 shows page 0, 0 page 1, -892 page 2.
inline constexpr float firstPageX = 892;
inline constexpr float lastPageX = -892;

// The quit pop-up: while it is shown, its strip of three promoted games' banners slides from
// page to page on a 9 s cycle of the game clock, with the current game's icon, title and review
// count under it and a gray dot for the current page. Its buttons quit, close, open the
// developer page or open the current game's store page.
class UISdkInterstitial : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> content;
    float distance = firstPageX;
    // Units per second of real time.
    float bounceFri = 3000;
    float time = 0;
    engine::Ref<engine::ui::Image> dot1;
    engine::Ref<engine::ui::Image> dot2;
    engine::Ref<engine::ui::Image> dot3;
    std::vector<engine::Ref<engine::ui::RawImage>> pop_image;
    engine::Ref<engine::ui::RawImage> pop_icon;
    engine::Ref<engine::ui::Text> pop_name;
    engine::Ref<engine::ui::Text> pop_pinglun;
    std::array<std::string, 3> pinglunNum;

    static engine::StaticRef<UISdkInterstitial> _instance;
    // The page shown, written by both carousels.
    static engine::ProcessStatic<int> _index;

    static void reflect(engine::TypeBuilder<UISdkInterstitial>& t);

    static UISdkInterstitial* Instance();
    // A fresh review count, 1000 to 4999.
    static std::string GetPinglunNum();

    void OpenBigURL();
    void OpenCurBannerUrl(engine::GameObject* clicked);
    void QuitGame_BtnYes();
    void QuitGame_BtnNo();
    void OnBtnCloseClick(engine::GameObject* clicked);
    void QuitGame_BtnMoreGame();
    void OnDownloadClick();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    engine::Routine Init();
    void UpdateScroll();
    void UpdateCurGamePage();
    void placeStrip();
    void markPage(int page);
};

// A second carousel for the same three-page layout, easing between pages on a 10 s cycle with
// black dots; it writes the shared page index too.
class ScrollViewController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> content;
    float distance = firstPageX;
    // The velocity of the easing, carried from frame to frame.
    float bounceFri = 0;
    float time = 0;
    engine::Ref<engine::ui::Image> dot1;
    engine::Ref<engine::ui::Image> dot2;
    engine::Ref<engine::ui::Image> dot3;

    static void reflect(engine::TypeBuilder<ScrollViewController>& t);

protected:
    void start() override;
    void update() override;

private:
    void placeStrip();
    void markPage(int page);
};

// One step of critically damped easing from `current` toward `target` over about `smoothTime`
// seconds; `velocity` carries over between steps. It never passes its target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

} // namespace game
