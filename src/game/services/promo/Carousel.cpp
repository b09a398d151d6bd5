/*
 * Moves a strip of three banners by counting up a timer in update() and turning it into a strip
 * offset, a highlighted dot and a page number. Both carousels write that page to the shared
 * UISdkInterstitial::_index; the pop-up reads it back to fill in the icon, title and review count
 * and to pick the game a click opens. Enabling the pop-up rolls new review counts and starts
 * Init(), which after a short wait takes the banners from MoreGames and returns the strip to page
 * 0. The pop-up slides at constant speed, while ScrollViewController eases through smoothDamp().
 */
#include "game/services/promo/Carousel.hpp"

#include "engine/core/Format.hpp"
#include "engine/core/Random.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/services/ZervaSdk.hpp"
#include "game/services/promo/MoreGames.hpp"
#include "packages/platform/Platform.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color gray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color black{0, 0, 0, 1};

// Seconds on the pop-up's timer: page 0 until 3, page 1 until 6, page 2 until 9, then the timer
// restarts from 0.
constexpr float popUpFirstPage = 3;
constexpr float popUpSecondPage = 6;
constexpr float popUpCycle = 9;
// ScrollViewController holds page 0 for 1 s, page 1 from 1 to 5 and page 2 from 5 to 10.
constexpr float scrollFirstPage = 1;
constexpr float scrollSecondPage = 5;
constexpr float scrollCycle = 10;
constexpr float scrollSmoothTime = 0.3f;
// The banners wait a moment after the panel shows.
constexpr float bannerDelay = 0.1f;

void paint(engine::Ref<engine::ui::Image>& dot, engine::Color color) {
    if (dot) {
        dot->color = color;
    }
}

// Takes pointers to the owner's references, so none is copied. A page outside 0 to 2 leaves the
// three dots white.
void paintDots(std::array<engine::Ref<engine::ui::Image>*, 3> dots, int page,
               engine::Color current) {
    for (int i = 0; i < 3; ++i) {
        paint(*dots[i], i == page ? current : white);
    }
}

void place(engine::Ref<engine::Transform>& content, float x) {
    if (content) {
        // The whole local position is written, so y and z go to 0 on each call.
        content->setLocalPosition({x, 0, 0});
    }
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step went beyond the target, or landed on it from above. Snapping there and
    // clearing the velocity stops the next step from carrying on past it.
    if ((target - current > 0) == (result > target)) {
        velocity = 0;
        return target;
    }
    return result;
}

engine::StaticRef<UISdkInterstitial> UISdkInterstitial::_instance;
engine::ProcessStatic<int> UISdkInterstitial::_index{0};

void UISdkInterstitial::reflect(engine::TypeBuilder<UISdkInterstitial>& t) {
    t.field("content", &UISdkInterstitial::content)
        .field("distance", &UISdkInterstitial::distance)
        .field("time", &UISdkInterstitial::time)
        .field("dot1", &UISdkInterstitial::dot1)
        .field("dot2", &UISdkInterstitial::dot2)
        .field("dot3", &UISdkInterstitial::dot3)
        .field("pop_image", &UISdkInterstitial::pop_image)
        .field("pop_icon", &UISdkInterstitial::pop_icon)
        .field("pop_name", &UISdkInterstitial::pop_name)
        .field("pop_pinglun", &UISdkInterstitial::pop_pinglun)
        .method("OpenBigURL", &UISdkInterstitial::OpenBigURL)
        .method("OpenCurBannerUrl", &UISdkInterstitial::OpenCurBannerUrl)
        .method("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes)
        .method("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo)
        .method("OnBtnCloseClick", &UISdkInterstitial::OnBtnCloseClick)
        .method("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame)
        .method("OnDownloadClick", &UISdkInterstitial::OnDownloadClick);
}

UISdkInterstitial* UISdkInterstitial::Instance() {
    // Null until start() has run on a pop-up; unlike MoreGames::Instance(), this does not search
    // for one.
    return _instance.get();
}

std::string UISdkInterstitial::GetPinglunNum() {
    return engine::format::reviewCount(engine::Random::global().range(1000, 5000));
}

void UISdkInterstitial::start() {
    _instance = this;
}

void UISdkInterstitial::onEnable() {
    time = 0;
    // Rolled once per showing and kept per page, so a game's count stays the same when the cycle
    // comes round to it again.
    for (std::string& count : pinglunNum) {
        count = GetPinglunNum();
    }
    startRoutine(Init());
}

void UISdkInterstitial::onDisable() {
    _index = 0;
    time = 0;
}

engine::Routine UISdkInterstitial::Init() {
    co_await engine::seconds(bannerDelay);
    // Looked up after the wait, so a list registered meanwhile is still found. Without one the
    // banners stay as they are, but the strip is still reset below.
    if (MoreGames* games = MoreGames::Instance()) {
        for (std::size_t i = 0; i < pop_image.size(); ++i) {
            if (pop_image[i]) {
                pop_image[i]->texture = games->GetBannerTexture(static_cast<int>(i));
            }
        }
    }
    // onDisable() leaves distance where it was, so this is what brings a reopened pop-up back to
    // page 0's position.
    distance = firstPageX;
    _index = 0;
    placeStrip();
    markPage(0);
}

void UISdkInterstitial::update() {
    UpdateScroll();
}

void UISdkInterstitial::UpdateScroll() {
    const engine::Time& clock = engine::Engine::current().time();
    // The slide uses real time while the page timer uses the game clock, so a slide already under
    // way still finishes when the game clock stands still.
    float slide = clock.unscaledDeltaTime() * bounceFri;
    time += clock.deltaTime();
    // At 60 frames a second slide is 50, so 892 reaches 0 in 18 frames, about 0.3 s. The distance
    // test then turns this step off, and it stays off while the strip is at 0 or below.
    if (time > popUpFirstPage && distance > 0) {
        distance = std::max(distance - slide, 0.0f);
        markPage(1);
        _index = 1;
    }
    if (time > popUpSecondPage && time < popUpCycle) {
        distance = std::max(distance - slide, lastPageX);
        markPage(2);
        _index = 2;
    }
    // Jumps from -892 straight back to 892 without a slide. The timer restarts at exactly 0,
    // dropping the excess over 9 s.
    if (time > popUpCycle) {
        distance = firstPageX;
        markPage(0);
        time = 0;
        _index = 0;
    }
    placeStrip();
    UpdateCurGamePage();
}

void UISdkInterstitial::UpdateCurGamePage() {
    MoreGames* games = MoreGames::Instance();
    if (!games) {
        return;
    }
    // Read back from the shared index, so a page written by ScrollViewController would show here
    // too.
    int page = _index;
    if (pop_icon) {
        pop_icon->texture = games->GetBannerIconTexture(page);
    }
    if (pop_name) {
        pop_name->text = games->GetBannerTitle(page);
    }
    if (pop_pinglun && page >= 0 && page < static_cast<int>(pinglunNum.size())) {
        pop_pinglun->text = pinglunNum[page];
    }
}

void UISdkInterstitial::placeStrip() {
    place(content, distance);
}

void UISdkInterstitial::markPage(int page) {
    paintDots({&dot1, &dot2, &dot3}, page, gray);
}

void UISdkInterstitial::OpenBigURL() {
    if (MoreGames* games = MoreGames::Instance()) {
        // The index changes as soon as a slide begins, so a click during the slide opens the
        // incoming game.
        games->ClickSpecialUrl(_index);
    }
}

void UISdkInterstitial::OpenCurBannerUrl(engine::GameObject*) {
    OpenBigURL();
}

void UISdkInterstitial::QuitGame_BtnYes() {
    packages::platform::requestQuit();
}

void UISdkInterstitial::QuitGame_BtnNo() {
    gameObject().setActive(false);
}

void UISdkInterstitial::OnBtnCloseClick(engine::GameObject*) {
    gameObject().setActive(false);
}

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (ZervaSdk* sdk = ZervaSdk::Instance()) {
        sdk->OpenMoreGame();
    }
}

void UISdkInterstitial::OnDownloadClick() {}

void ScrollViewController::reflect(engine::TypeBuilder<ScrollViewController>& t) {
    t.field("content", &ScrollViewController::content)
        .field("distance", &ScrollViewController::distance)
        .field("time", &ScrollViewController::time)
        .field("dot1", &ScrollViewController::dot1)
        .field("dot2", &ScrollViewController::dot2)
        .field("dot3", &ScrollViewController::dot3);
}

void ScrollViewController::start() {
    distance = firstPageX;
    UISdkInterstitial::_index = 0;
    placeStrip();
    markPage(0);
}

void ScrollViewController::update() {
    float dt = engine::Engine::current().time().deltaTime();
    time += dt;
    // Unlike the pop-up's test this includes 0, so after arrival the step keeps running:
    // smoothDamp() returns 0 and clears the velocity, and page 1 stays marked.
    if (time > scrollFirstPage && distance >= 0) {
        distance = smoothDamp(distance, 0, bounceFri, scrollSmoothTime, dt);
        markPage(1);
        UISdkInterstitial::_index = 1;
    }
    // On its first frame the step above may also run; page 2 is written last and wins. Once
    // distance is negative the step above no longer applies.
    if (time > scrollSecondPage && time < scrollCycle) {
        distance = smoothDamp(distance, lastPageX, bounceFri, scrollSmoothTime, dt);
        markPage(2);
        UISdkInterstitial::_index = 2;
    }
    if (time > scrollCycle) {
        distance = firstPageX;
        markPage(0);
        time = 0;
        UISdkInterstitial::_index = 0;
    }
    placeStrip();
}

void ScrollViewController::placeStrip() {
    place(content, distance);
}

void ScrollViewController::markPage(int page) {
    paintDots({&dot1, &dot2, &dot3}, page, black);
}

} // namespace game
