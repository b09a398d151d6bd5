/*
 * Builds the step lists that play the horse-cart levels from the intro to the complete panel, or
 * to the fail panel when the player gives up. horseLevel only queues drives, taps, waits and
 * checks; their conditions look at the scene when the script gets to them. One builder serves both
 * levels, with a HorseRoute giving the waypoints and a Purchase choosing what happens at the shop.
 * The order matters, since later steps look for panels, arrows and zones that earlier ones bring
 * up.
 */
#include "levelbot/HorseLevels.hpp"

#include "engine/core/Transform.hpp"
#include "engine/runtime/Engine.hpp"
#include "packages/ads/ShownAd.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <memory>

namespace levelbot {

namespace {

Step shows(std::string path) {
    return check([path] { return shown(path); }, path + " shown");
}

Step hides(std::string path) {
    return check([path] { return !shown(path); }, path + " hidden");
}

int coins() {
    return engine::Engine::current().settings().getInt("v_Cash");
}

// Long enough for the screen to come back from black after a stage's fade.
constexpr float fadeSeconds = 1;

// Where the lane enters the village, metres west of the farmyard.
constexpr float villageEdge = -125;

// Ends the drives to the cart, to the shop and to the barn door. The controls go once the trigger
// is reached, so the bot need not press on to its last waypoint.
bool drivingUiGone() {
    return !shown("DrivingUI");
}

} // namespace

const HorseRoute& seedStoreRoute() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const HorseRoute route{
        .toShop = {{22, 5}, {14, 0}, {-20, 0}, {-40, 0.5f}, {-64, 1}},
        .toBarn = {{-40, 0}, {-10, 0}, {12, -2}, {24, -3}},
        .limit = 60,
    };
    return route;
}

const HorseRoute& marketRoute() {
    // The point at x = -120 lies just before villageEdge and the one at -165 beyond it, so
    // horseLevel has waypoints on both sides of the line where the village picture is taken.
    static const HorseRoute route{
        .toShop = {{22, 5}, {14, 0}, {-20, 0}, {-120, 0}, {-165, 0}, {-192, 0}},
        .toBarn = {{-170, 0}, {-120, 0}, {-20, 0}, {12, -2}, {24, -3}},
        .limit = 90,
        .throughVillage = true,
    };
    return route;
}

// route.toShop needs at least three points: the first leads out of the shed, the second and third
// are the trotting stretch, and the remaining drive starts again at the third. With throughVillage
// set, at least one point must also lie west of villageEdge, or the last drive to the shop is left
// without waypoints.
Script horseLevel(DrivingBot& bot, const HorseRoute& route, Purchase purchase,
                  std::function<void(const std::string&)> picture) {
    // The picture is drawn at the end of the frame: the next steps wait a frame for it.
    auto pictureOf = [picture](std::string name) {
        return act([picture, name] {
            if (picture) {
                picture(name);
            }
        });
    };
    auto aFrame = [] { return wait(0.02f); };
    // Asks for the current vehicle at each call instead of keeping a pointer, since the ridden
    // horse gives way to the cart during the script. With no vehicle the speed counts as 0, so the
    // trotting condition stays false.
    auto cartSpeed = [] {
        packages::vehicle::Vehicle* v = packages::vehicle::current();
        return v ? v->speed() : 0.0f;
    };

    Script s;
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("no engine, no lights", hides("HUD/GamePlayGUI/EngineOnBtn"))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("the attach arrows", shows("Arrows/Attach"))
        // The driving controls go the moment the horse walks in between the shafts.
        .then("to the cart in the shed",
              bot.driveThrough({{8, -2}, {20, 2}, {22, 12}}, 12, 40, drivingUiGone))
        .then("the swap", waitShown("HUD/Dialogs/GoToLandPanel", 5))
        .then("the horse put to the cart", shows("HorseCart_Horse"))
        .then("the rider gone", hides("Rider_Horse"))
        .then("the parked cart gone", hides("ParkedCart"))
        .then("the gate open", hides("GateBarrier"))
        .then("go-to-shop dialog", tap("HUD/Dialogs/GoToLandPanel/OkBtn"))
        .then("the shop arrows", shows("Arrows/ToStore"))
        .then("out of the shed", bot.driveThrough({route.toShop.front()}, 10, 15))
        .then("trotting", bot.driveThrough({route.toShop[1], route.toShop[2]}, 16, 20,
                                           [=] { return cartSpeed() > 12; }))
        .then("picture", pictureOf("trotting"))
        .then("drawn", aFrame());
    // Begins with the last point of the trotting stretch again: that drive can end on its speed
    // condition before the point is reached.
    std::vector<DrivingBot::Point> rest(route.toShop.begin() + 2, route.toShop.end());
    if (route.throughVillage) {
        auto inVillage = [] {
            packages::vehicle::Vehicle* v = packages::vehicle::current();
            return v && v->transform().position().x < villageEdge;
        };
        s.then("into the village", bot.driveThrough(rest, 25, route.limit, inVillage))
            .then("picture", pictureOf("village"))
            .then("drawn", aFrame());
        // Drops the waypoints already passed, or the bot would turn back east for them. For the
        // market, rest holds x = -20, -120, -165 and -192; with villageEdge at -125 the last two
        // remain.
        std::erase_if(rest, [](DrivingBot::Point p) { return p.x >= villageEdge; });
    }
    s.then("to the shop", bot.driveThrough(rest, 25, route.limit, drivingUiGone))
        .then("the buy dialog", waitShown("HUD/Dialogs/BuySeedsDlg", 2))
        .then("the fade back in", wait(fadeSeconds))
        .then("picture", pictureOf("buy-dialog"))
        .then("drawn", aFrame());

    if (purchase == Purchase::CloseTheDialog) {
        s.then("close the dialog", tap("HUD/Dialogs/BuySeedsDlg/CloseBtn"))
            .then("the fail panel", waitShown("HUD/Panels/FailPanel", 1))
            .then("the dialog gone", hides("HUD/Dialogs/BuySeedsDlg"));
        return s;
    }
    // Adds just the first round, one buy and one video. The purchase itself is left to the common
    // steps after this block, which a plain Buy goes straight to.
    if (purchase == Purchase::WatchThenBuy) {
        // Shared by two steps that run after this block has been left, so a plain local would not
        // live long enough. The balance is read before the video: 120 coins then must be 620 once
        // the offer has closed.
        auto before = std::make_shared<int>(0);
        s.then("buy", tap("HUD/Dialogs/BuySeedsDlg/BuyBtn"))
            .then("the video offer", shows("HUD/Dialogs/NoCashVideoPanel"))
            .then("coins", act([before] { *before = coins(); }))
            .then("watch", tap("HUD/Dialogs/NoCashVideoPanel/WatchBtn"))
            .then("the video", waitUntil([] { return packages::ads::shownAd().has_value(); }, 5,
                                         "a video shown"))
            .then("watched to its end", act([] { packages::ads::finishShownAd(); }))
            .then("the offer closes",
                  waitUntil([] { return !shown("HUD/Dialogs/NoCashVideoPanel"); }, 2,
                            "the video offer hidden"))
            .then("500 coins",
                  check([before] { return coins() == *before + 500; }, "500 coins more"));
    }
    // The closing condition, the buy dialog gone, tells when the purchase has gone through. From
    // here the bags mark the load: shown before the drive to the barn, hidden once the unload
    // panel is up.
    s.then("buy, watching while short",
           buyWatchingWhileShort("HUD/Dialogs/BuySeedsDlg/BuyBtn", "HUD/Dialogs/NoCashVideoPanel",
                                 "HUD/Dialogs/NoCashVideoPanel/WatchBtn",
                                 [] { return !shown("HUD/Dialogs/BuySeedsDlg"); }))
        .then("paid", check([] { return coins() >= 0; }, "no debt"))
        .then("the load on the cart", shows("HorseCart_Horse/Cart/Bags"))
        .then("come-back dialog", tap("HUD/Dialogs/ComeBackPanel/OkBtn"))
        .then("the barn open", shows("BarnUnload"))
        .then("the barn arrows", shows("Arrows/ToBarn"))
        .then("to the barn door", bot.driveThrough(route.toBarn, 25, route.limit, drivingUiGone))
        .then("the unload panel", waitShown("HUD/BarnDialogs/UnloadPanel", 2))
        .then("the load gone", hides("HorseCart_Horse/Cart/Bags"))
        .then("the fade back in", wait(fadeSeconds))
        .then("picture", pictureOf("unloading"))
        .then("drawn", aFrame())
        .then("unload dialog", tap("HUD/BarnDialogs/UnloadPanel/OkBtn"))
        .then("the shed open", shows("DetachZone"))
        .then("the detach arrows", shows("Arrows/Detach"))
        // In forwards: the cart's bed reaches the zone and the unhitch button shows.
        .then("into the shed", bot.driveThrough({{24, 3}, {22, 9}, {22, 20}}, 10, 30,
                                                [] { return shown("HUD/GamePlayGUI/DetachBtn"); }))
        .then("stand", bot.stop())
        .then("held in the zone", wait(1.1f))
        .then("unhitch", tap("HUD/GamePlayGUI/DetachBtn"))
        .then("the cart left", shows("ShedCart"))
        .then("the farmer down", shows("StandingFarmer"))
        .then("go-to-stable dialog", tap("HUD/Dialogs/GoGaragePanel/OkBtn"))
        .then("the finish armed", shows("Finish"))
        .then("the park arrows", shows("Arrows/Park"))
        .then("out of the shed", bot.reverse(10, 20))
        .then("into the stable", bot.driveThrough({{10, 4}, {-20, 6}, {-42, 9}, {-42, 17}}, 18, 40,
                                                  [] { return shown("HUD/Panels/CompletePanel"); }))
        .then("the complete panel", waitShown("HUD/Panels/CompletePanel", 1))
        .then("picture", pictureOf("complete"));
    return s;
}

Script level3(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    return horseLevel(bot, seedStoreRoute(), Purchase::Buy, std::move(picture));
}

Script level6(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    return horseLevel(bot, marketRoute(), Purchase::Buy, std::move(picture));
}

} // namespace levelbot
