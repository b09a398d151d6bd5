#include "levelbot/WheelDust.hpp"

#include "engine/core/Transform.hpp"
#include "packages/vehicle/Vehicle.hpp"

namespace levelbot {

Script wheelDust(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    // Well up the yard and at speed: a trail of dust as long as it lives.
    auto underWay = [] {
        const packages::vehicle::Vehicle* v = packages::vehicle::current();
        return v && v->transform().position().z > 12 && v->speed() > 15;
    };
    Script s;
    s.then("the intro hands over", waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        .then("up the yard", bot.driveThrough({{0, 10}, {1, 24}}, 25, 20, underWay))
        .then("picture", pictureOf(picture, "wheel-dust"))
        .then("stand", bot.stop());
    return s;
}

} // namespace levelbot
