/*
 * Tests the overlay drawn over a shown ad and the input it keeps from the game, running the ad
 * SDKs, the SDL input mapper and the engine together. show() steps the engine until an ad is up,
 * and frame() passes window events through the mapper before one engine step. The outcome is read
 * from two sides: reports() collects what the SDK callbacks said, and pings() counts the clicks
 * that got through to the game's button. The layout and the watched part are checked directly,
 * without input.
 */
#include "app/AdOverlay.hpp"

#include "app/AdPreview.hpp"
#include "app/InputMapper.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ClickEntry.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTypes.hpp"
#include "packages/ads/AdNetwork.hpp"
#include "packages/ads/VideoAds.hpp"
#include "support/EngineFixture.hpp"

#include <string>
#include <vector>

namespace {

namespace ads = packages::ads;
using ads::AdKind;
using app::AdChoice;
using engine::Vec2;
using engine::ui::DrawItem;
using engine::ui::DrawKind;
using testing::ElementsAre;
using testing::IsEmpty;

// The mapper, the input and the event helpers below all use this size; if they disagreed, presses
// would land beside their targets.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

// What the SDKs report when a shown ad ends.
std::vector<std::string>& reports() {
    // The handlers are plain functions with no state of their own, so they write to one shared
    // list. It outlives each test, and the fixture clears it.
    static std::vector<std::string> list;
    return list;
}
void interstitialClosed(ads::InterstitialAd&) {
    reports().push_back("closed");
}
// The reward's content is ignored; what the tests compare is that it is reported, and before the
// close.
void videoRewarded(ads::RewardedVideoAd&, const ads::Reward&) {
    reports().push_back("rewarded");
}
void videoClosed(ads::RewardedVideoAd&) {
    reports().push_back("closed");
}

// Takes a pixel with rows counted from the bottom, as the interface layout has them.
SDL_Event mouseButton(Uint32 type, Vec2 pixel) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // Window rows count from the top.
    e.button.x = static_cast<int>(pixel.x);
    // Row 0 becomes 719 and row 719 becomes 0.
    e.button.y = screenHeight - 1 - static_cast<int>(pixel.y);
    return e;
}

// SDL gives finger positions as fractions of the window, counted from the top: a pixel at y = 180
// becomes 1 - 0.25 = 0.75. The fixed id makes a down and an up belong to the same finger.
SDL_Event finger(Uint32 type, Vec2 pixel) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = pixel.x / screenWidth;
    e.tfinger.y = 1 - pixel.y / screenHeight;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    return e;
}

// Both SDKs fill as the "both" profile has it, on a 1280 x 720 screen whose interface is one
// button over all of it: the game's, pinging its probe when clicked.
class AdOverlayTest : public testsupport::EngineTest {
protected:
    AdOverlayTest() {
        engine::ui::registerUiTypes();
        // Has to come before a test loads an ad, since the profile decides how the SDKs fill.
        ads::applyProfile(*ads::profileByName("both"));
        reports().clear();
        engine.input().setScreenSize(screenWidth, screenHeight);
        mapper.setSizes(screenWidth, screenHeight, screenWidth, screenHeight);
    }

    // The button's anchors stretch it over the whole canvas, so a press that slips past the
    // overlay shows up as a ping wherever it lands.
    void makeGameButton() {
        engine::GameObject& canvas = make("Canvas");
        canvas.addComponent<engine::ui::Canvas>();
        engine::GameObject& o = make("Everywhere", &canvas);
        auto& rect = o.addComponent<engine::ui::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        o.addComponent<engine::ui::Image>();
        probe(o, "game");
        // The click calls the probe by component and method name; pings() looks for the resulting
        // "game.Ping".
        engine::ui::ClickEntry ping;
        ping.call.target = &o;
        ping.call.component = "Probe";
        ping.call.method = "Ping";
        o.addComponent<engine::ui::Button>().onClick.push_back(ping);
    }

    // Shows an ad of the kind through its SDK as soon as that has one; what the SDK reports at
    // the ad's end goes to reports().
    ads::ShownAd show(AdKind kind) {
        switch (kind) {
        case AdKind::Interstitial:
            // The ad objects are kept in the fixture because their handlers fire after this
            // function has returned. The video SDK has no such object and takes its handler with
            // the call that shows the ad.
            interstitial = ads::InterstitialAd::create("unit-i");
            interstitial->onAdClosed.attach(&interstitialClosed);
            interstitial->loadAd({});
            stepUntil([&] { return interstitial->isLoaded(); });
            interstitial->show();
            break;
        case AdKind::NetworkRewardedVideo:
            video = ads::RewardedVideoAd::create();
            video->onAdRewarded.attach(&videoRewarded);
            video->onAdClosed.attach(&videoClosed);
            video->loadAd({}, "unit-v");
            stepUntil([&] { return video->isLoaded(); });
            video->show();
            break;
        case AdKind::VideoSdk:
            ads::video::initialize("9418260", true);
            stepUntil([] { return ads::video::isReady(ads::video::rewardedPlacement); });
            ads::video::show(ads::video::rewardedPlacement, {[](ads::video::ShowResult r) {
                                 reports().push_back(r == ads::video::ShowResult::Finished
                                                         ? "finished"
                                                         : "skipped");
                             }});
            break;
        }
        auto shown = ads::shownAd();
        EXPECT_TRUE(shown && shown->kind == kind);
        return shown.value_or(ads::ShownAd{kind, "", 0});
    }

    template <class Done>
    void stepUntil(Done done) {
        // 120 steps are two seconds at 60 frames per second. The assertion below leaves only this
        // function, so show() still goes on after a failure.
        for (int f = 0; f < 120 && !done(); ++f) {
            step();
        }
        ASSERT_TRUE(done()) << "the SDK did not fill within two seconds";
    }

    // One window frame: the events through the mapper, then the engine.
    void frame(const std::vector<SDL_Event>& events) {
        // The events go in before the mapper's update and the engine step, so a down and an up
        // passed together count as a tap within one frame.
        for (const SDL_Event& e : events) {
            mapper.handle(e, engine.input());
        }
        mapper.update(1.0f / 60, engine.input());
        step();
    }

    // Asks the real layout for the button, so the input tests keep working when the buttons move.
    static Vec2 centreOf(AdKind kind, AdChoice choice) {
        for (const app::AdButton& b :
             app::adOverlayLayout(kind, screenWidth, screenHeight).buttons) {
            if (b.choice == choice) {
                return b.rect.center();
            }
        }
        ADD_FAILURE() << "no such button";
        return {0, 0};
    }

    int pings() {
        int n = 0;
        for (const std::string& e : take()) {
            // The comparison adds 1 for a match and 0 for other entries.
            n += e == "game.Ping";
        }
        return n;
    }

    app::InputMapper mapper;
    std::shared_ptr<ads::InterstitialAd> interstitial;
    std::shared_ptr<ads::RewardedVideoAd> video;
};

// What each kind of ad should show. Labels and choices run in parallel, from the left button to
// the right.
struct KindCase {
    AdKind kind;
    const char* title;
    std::vector<std::string> labels;
    std::vector<AdChoice> choices;
};

const std::vector<KindCase> kindCases{
    {AdKind::Interstitial, "Ad", {"Close"}, {AdChoice::Close}},
    {AdKind::NetworkRewardedVideo,
     "Video ad",
     {"Skip", "Watch to the end"},
     {AdChoice::Skip, AdChoice::WatchToEnd}},
    {AdKind::VideoSdk,
     "Video ad",
     {"Skip", "Watch to the end"},
     {AdChoice::Skip, AdChoice::WatchToEnd}},
};

TEST_F(AdOverlayTest, ItemsCoverTheScreenWithTitleWatchTimeAndTheKindsButtons) {
    for (const KindCase& c : kindCases) {
        ads::ShownAd ad = show(c.kind);
        // Landscape and portrait, since the layout has to fit both.
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            SCOPED_TRACE(std::string(c.title) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            engine::ui::Rect screen{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
            std::vector<DrawItem> items(1); // the toast, say: the overlay goes over it
            app::appendAdOverlay(items, ad, ad.shownAt + 0.5, w, h);
            // Stops here if too little was drawn, as the panel is read by index next. Item 0 is
            // the one that was there before.
            ASSERT_GT(items.size(), 2u);

            const DrawItem& panel = items[1];
            EXPECT_EQ(panel.kind, DrawKind::Image);
            EXPECT_EQ(panel.rect, screen);
            // Nearly black and nearly opaque, so the game hardly shows through.
            EXPECT_LT(panel.color.r + panel.color.g + panel.color.b, 0.3f);
            EXPECT_GT(panel.color.a, 0.9f);

            std::vector<std::string> texts;
            const DrawItem* watched = nullptr;
            for (std::size_t i = 2; i < items.size(); ++i) {
                const DrawItem& item = items[i];
                EXPECT_GE(item.rect.min.x, 0);
                EXPECT_GE(item.rect.min.y, 0);
                EXPECT_LE(item.rect.max.x, static_cast<float>(w));
                EXPECT_LE(item.rect.max.y, static_cast<float>(h));
                // The texts are gathered in drawing order: the title first, then the button
                // labels. The filled image is the bar for the watched time.
                if (item.kind == DrawKind::Text) {
                    texts.push_back(item.text);
                    EXPECT_GT(item.fontPixels, 0);
                } else if (item.imageType == engine::ui::ImageType::Filled) {
                    watched = &item;
                }
            }
            std::vector<std::string> expected{c.title};
            expected.insert(expected.end(), c.labels.begin(), c.labels.end());
            EXPECT_EQ(texts, expected);
            ASSERT_NE(watched, nullptr);
            EXPECT_EQ(watched->fillMethod, engine::ui::FillMethod::Horizontal);
            EXPECT_FLOAT_EQ(watched->fillAmount, 0.25f) << "half a second of two";

            app::AdOverlayLayout layout = app::adOverlayLayout(c.kind, w, h);
            ASSERT_EQ(layout.buttons.size(), c.choices.size());
            for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
                // Rows count upwards, so the checks below put the buttons lowest, then the bar,
                // then the title. Both the centre and the lowest corner of a button must count as
                // a hit.
                const engine::ui::Rect& r = layout.buttons[i].rect;
                EXPECT_EQ(layout.buttons[i].choice, c.choices[i]);
                EXPECT_EQ(app::adChoiceAt(c.kind, r.center(), w, h), c.choices[i]);
                EXPECT_EQ(app::adChoiceAt(c.kind, r.min, w, h), c.choices[i]) << "corner";
                EXPECT_LT(r.max.y, layout.bar.min.y) << "buttons below the bar";
                if (i > 0) {
                    EXPECT_LT(layout.buttons[i - 1].rect.max.x, r.min.x) << "side by side";
                }
            }
            EXPECT_GT(layout.bar.min.y, 0);
            EXPECT_LT(layout.bar.max.y, layout.titleBox.min.y);
            // The title and a spot near the screen's corner belong to no button, so a press there
            // chooses nothing.
            EXPECT_EQ(app::adChoiceAt(c.kind, layout.titleBox.center(), w, h), std::nullopt);
            EXPECT_EQ(app::adChoiceAt(c.kind, {2, 2}, w, h), std::nullopt);
        }
        // The ad has to be gone before the next kind is shown.
        ads::closeShownAd();
        step();
    }
    // A screen without width gets no items at all.
    std::vector<DrawItem> none;
    app::appendAdOverlay(none, ads::ShownAd{AdKind::Interstitial, "", 0}, 0, 0, 720);
    EXPECT_TRUE(none.empty());
}

// The ad comes up at 10 and takes two seconds to watch: 11 is half way. Times before the start
// give 0, and times after the end stay at 1.
TEST_F(AdOverlayTest, WatchedPartRunsOverTheWatchTimeOfUnscaledTime) {
    ads::ShownAd ad{AdKind::VideoSdk, "rewardedVideo", 10};
    EXPECT_EQ(app::watchedPart(ad, 9), 0);
    EXPECT_EQ(app::watchedPart(ad, 10), 0);
    EXPECT_FLOAT_EQ(app::watchedPart(ad, 11), 0.5f);
    EXPECT_EQ(app::watchedPart(ad, 10 + ads::shownAdSeconds), 1);
    EXPECT_EQ(app::watchedPart(ad, 100), 1);
}

// Each case taps one button and names the reports expected, in order. Watching a network video to
// the end reports the reward and then the close; skipping it reports the close alone.
TEST_F(AdOverlayTest, APressOnAButtonEndsTheAdThatWayAndNeverReachesTheGame) {
    makeGameButton();
    struct Case {
        AdKind kind;
        AdChoice choice;
        bool byFinger;
        std::vector<std::string> reported;
    };
    for (const Case& c : {
             Case{AdKind::Interstitial, AdChoice::Close, false, {"closed"}},
             Case{AdKind::NetworkRewardedVideo, AdChoice::Skip, false, {"closed"}},
             Case{AdKind::NetworkRewardedVideo, AdChoice::WatchToEnd, true, {"rewarded", "closed"}},
             Case{AdKind::VideoSdk, AdChoice::Skip, true, {"skipped"}},
             Case{AdKind::VideoSdk, AdChoice::WatchToEnd, false, {"finished"}},
         }) {
        // Packs both enums into one number for the failure message: kind 2 with choice 1 reads 21.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.choice));
        show(c.kind);
        // Drops what the probe logged while the ad was loading, so that the count below concerns
        // this tap only.
        take();
        Vec2 at = centreOf(c.kind, c.choice);
        if (c.byFinger) {
            frame({finger(SDL_FINGERDOWN, at), finger(SDL_FINGERUP, at)});
        } else {
            frame({mouseButton(SDL_MOUSEBUTTONDOWN, at), mouseButton(SDL_MOUSEBUTTONUP, at)});
        }
        // The ad must be gone within the frame of the tap, and that frame's input must show the
        // game neither a mouse press nor a touch.
        EXPECT_FALSE(ads::shownAd());
        EXPECT_FALSE(engine.input().mouseButtonDown(0));
        EXPECT_THAT(engine.input().touches(), IsEmpty());
        // One more frame, in which a late callback or a stray click would still turn up before the
        // checks.
        step();
        EXPECT_EQ(reports(), c.reported);
        EXPECT_EQ(pings(), 0);
        reports().clear();
    }
    // With the ad gone, presses are the game's again.
    Vec2 middle{640, 360};
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, middle), mouseButton(SDL_MOUSEBUTTONUP, middle)});
    EXPECT_EQ(pings(), 1);
}

// The first half follows presses that began before the ad, the second half presses that begin
// while it is up.
TEST_F(AdOverlayTest, PressesBesideTheButtonsAreTheOverlaysAndHeldOnesLetGoWithoutAClick) {
    makeGameButton();
    // Held on the game's button when the ad comes up: let go, but not clicked.
    Vec2 middle{640, 600};
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, middle), finger(SDL_FINGERDOWN, {100, 100})});
    ASSERT_TRUE(engine.input().mouseButton(0));
    // The mouse button and the finger stay down through all the frames that this takes.
    show(AdKind::Interstitial);
    frame({mouseButton(SDL_MOUSEBUTTONUP, middle), finger(SDL_FINGERUP, {100, 100})});
    EXPECT_FALSE(engine.input().mouseButton(0));
    // The game sees the held finger end once, so it is not left with a touch that never finishes;
    // one step later the touch is gone.
    ASSERT_EQ(engine.input().touches().size(), 1u);
    EXPECT_EQ(engine.input().touches()[0].phase, engine::TouchPhase::Ended);
    step();
    EXPECT_THAT(engine.input().touches(), IsEmpty());

    // Beside the buttons: nothing happens, for the ad or the game.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    // `middle` and the finger's spot both have to miss the Close button, or the ad would end here.
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, middle), mouseButton(SDL_MOUSEBUTTONUP, middle),
           finger(SDL_FINGERDOWN, {20, 20}), finger(SDL_FINGERUP, {20, 20}), wheel});
    EXPECT_TRUE(ads::shownAd());
    EXPECT_FALSE(engine.input().mouseButtonDown(0));
    EXPECT_THAT(engine.input().touches(), IsEmpty());
    EXPECT_EQ(engine.input().getAxis("Mouse ScrollWheel"), 0);
    // Leaves a few frames for late clicks or callbacks. The count then covers the whole test,
    // including the release of the press held from before the ad.
    step(3);
    EXPECT_EQ(pings(), 0);
    EXPECT_THAT(reports(), IsEmpty());
}

// Escape plays the back key. It ends the ad as Close or Skip would, so no reward is reported.
TEST_F(AdOverlayTest, BackKeySkipsOrClosesTheAdAndOtherKeysStillReachTheGame) {
    for (const auto& [kind, reported] : {std::pair{AdKind::Interstitial, "closed"},
                                         std::pair{AdKind::NetworkRewardedVideo, "closed"},
                                         std::pair{AdKind::VideoSdk, "skipped"}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        show(kind);
        // W goes down in the same frame, to show that the overlay takes the back key alone and not
        // the whole keyboard.
        frame({key(SDL_KEYDOWN, SDL_SCANCODE_W), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
        EXPECT_FALSE(ads::shownAd());
        EXPECT_FALSE(engine.input().backKeyDown()) << "the game never sees the back key";
        EXPECT_TRUE(engine.input().keyDown(engine::Key::W));
        // Both keys are let go, so that the next kind starts with fresh presses.
        frame({key(SDL_KEYUP, SDL_SCANCODE_W), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
        EXPECT_THAT(reports(), ElementsAre(reported));
        reports().clear();
    }
}

TEST_F(AdOverlayTest, PreviewShowsOneAdOfItsKindOnceTheSdkHasOne) {
    EXPECT_EQ(app::adKindByName("network-video"), AdKind::NetworkRewardedVideo);
    // A name that is not in the table gives no kind.
    EXPECT_EQ(app::adKindByName("banner"), std::nullopt);
    for (const auto& [name, kind] : app::adKindNames) {
        SCOPED_TRACE(name);
        app::AdPreview preview(kind);
        int frames = 0;
        // afterFrame() follows each step, and the loop ends as soon as an ad is up, so `frames`
        // tells how long the SDK took to fill.
        for (; frames < 120 && !ads::shownAd(); ++frames) {
            step();
            preview.afterFrame();
        }
        ASSERT_TRUE(ads::shownAd());
        EXPECT_EQ(ads::shownAd()->kind, kind);
        EXPECT_GT(frames, 50) << "not before the SDK has filled, a second on";
        ads::finishShownAd();
        // 150 frames are two and a half seconds, longer than the wait allowed for the first ad, so
        // a second one would have had time to appear.
        for (int f = 0; f < 150; ++f) {
            step();
            preview.afterFrame();
            EXPECT_FALSE(ads::shownAd()) << "shown once";
        }
    }
}

} // namespace
