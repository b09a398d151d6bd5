#pragma once

#include "levelbot/DrivingBot.hpp"
#include "levelbot/Script.hpp"

#include <functional>
#include <string>
#include <vector>

namespace levelbot {

// Where a horse-cart level sends the cart: the way from the implement shed to the shop's
// trigger, and from there back to the barn door.
struct HorseRoute {
    std::vector<DrivingBot::Point> toShop;
    std::vector<DrivingBot::Point> toBarn;
    float limit; // game seconds for each of the two drives
    // The way to the shop runs through the village: a picture of it on the way in.
    bool throughVillage = false;
};

// "7Level3HorseSeeds": the seed store on the village lane.
const HorseRoute& seedStoreRoute();
// "10Level6HorseMarket": the market at the lane's far end.
const HorseRoute& marketRoute();

// What the player does at the shop's buy dialog.
enum class Purchase {
    Buy,            // buy, watching the video offered for each 500 coins short
    WatchThenBuy,   // too few: buy, watch the video offered for 500 coins, buy again
    CloseTheDialog, // give up: the level fails
};

// A horse-cart level played from its start as a player does with the on-screen controls: the
// first dialog, the ride to the cart in the implement shed, the cart driven to the shop, the
// purchase, the load unloaded at the barn door, the cart left in the shed and the horse taken to
// its stable, to the complete panel (or, closing the buy dialog, to the fail panel). `picture`
// is told the moments worth a picture ("trotting", "village" on the way through it,
// "buy-dialog", "unloading", "complete").
Script horseLevel(DrivingBot& bot, const HorseRoute& route, Purchase purchase,
                  std::function<void(const std::string&)> picture = {});

Script level3(DrivingBot& bot, std::function<void(const std::string&)> picture = {});
Script level6(DrivingBot& bot, std::function<void(const std::string&)> picture = {});

} // namespace levelbot
