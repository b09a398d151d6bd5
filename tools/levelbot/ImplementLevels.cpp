/*
 * Plays the levels that tow an implement over the field, all through the one builder
 * implementLevel. An Implement record holds what differs between them: the objects to look for,
 * whether the tank is filled on the way, and how deep to drive into the shed at the end. The
 * opening steps come from driveToTheImplement, shared with level 2; the builder then adds the
 * field work, the unhitching and the parking.
 */
#include "levelbot/ImplementLevels.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "levelbot/Level2.hpp"

#include <cstdlib>
#include <vector>

namespace levelbot {

namespace {

// The levels below fill this by position, and the first four fields are all strings, so reordering
// them would still compile while the steps looked for the wrong objects. New fields belong at the
// end, with a default.
struct Implement {
    std::string rig;
    // The object that shows the work while the rig is in the field.
    std::string effect;
    std::string effectPicture;
    // Shown over the field by the come-back button (the sprayer leaves the crop as it is).
    std::string worked;
    bool waterPoint = false;
    // How far into the shed the tractor drives for its implement to reach the zone.
    float shedDepth = 19.5f;
};

// atoi stops at the first character that is not a digit, so "42%" gives 42. Without the object or
// its text the result is 0, which keeps the condition of the first field drive false.
int percent() {
    engine::GameObject* o = engine::Engine::current().find("HUD/GamePlayGUI/Progress");
    engine::ui::Text* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? std::atoi(text->text.c_str()) : 0;
}

Step shows(std::string path) {
    return check([path] { return shown(path); }, path + " shown");
}

Script implementLevel(const Implement& level, DrivingBot& bot,
                      std::function<void(const std::string&)> picture) {
    auto pictureOf = [picture](std::string name) {
        return act([picture, name] {
            if (picture) {
                picture(name);
            }
        });
    };
    // The corners of one round, x from 29 to 61 and the other coordinate from 86 to 134. Both
    // field drives use the same list, and both ways in end inside it, at {38, 108}.
    std::vector<DrivingBot::Point> lap{{60, 86}, {61, 134}, {29, 134}, {29, 86}};

    Script s;
    // Has to come first: it ends with the go-to-land panel open, and the next step taps that
    // panel's button.
    driveToTheImplement(s, bot, level.rig);
    s.then("go-to-land dialog", tap("HUD/Dialogs/GoToLandPanel/OkBtn"));
    // The gate stays shut until the tank is filled, so the way to the field is split into two
    // drives with the filling in between. The first ends when the waterfall shows. That path names
    // the water tank's rig outright instead of using level.rig, so the branch fits that rig alone.
    if (level.waterPoint) {
        s.then("the arrows to the water point", shows("Arrows/ToWaterPoint"))
            .then("the gate shut", shows("FieldGateBlock"))
            .then("up the farm road to the water point",
                  bot.driveThrough({{14, 3}, {3, 20}, {1, 52}}, 20, 40,
                                   [] { return shown("TractorWaterTank_Combined/TankWaterfall"); }))
            .then("the pour", wait(1))
            .then("picture", pictureOf("tank-filling"))
            .then("filled", waitShown("WaterDialogs/FillPanel", 8))
            .then("fill dialog", tap("WaterDialogs/FillPanel/OkBtn"))
            .then("the gate open", check([] { return !shown("FieldGateBlock"); }, "gate gone"))
            .then("the arrows to the field", shows("Arrows/ToField"))
            .then("on into the field",
                  bot.driveThrough({{2, 70}, {3, 95}, {15, 99}, {30, 105}, {38, 108}}, 25, 60));
    } else {
        s.then("the field arrows", shows("Arrows/Field"))
            .then("up the farm road into the field",
                  bot.driveThrough({{14, 3}, {3, 20}, {3, 95}, {15, 99}, {30, 105}, {38, 108}}, 25,
                                   60));
    }
    // The effect is checked and pictured at 30 percent, while the rig is still at work; after the
    // come-back panel the moment would be past. There is no lowering step as in level2. An empty
    // worked name passes its check without a lookup, and the patches are counted only after the
    // dialog tap and a short wait.
    s.then("the progress", shows("HUD/GamePlayGUI/Progress"))
        .then("a third of the field", bot.driveThrough(
                                          lap, 16, 200, [] { return percent() >= 30; }, 4, true))
        .then("the work shows", shows(level.effect))
        .then("picture", pictureOf(level.effectPicture))
        .then("the rest of the field",
              bot.driveThrough(
                  lap, 16, 300, [] { return shown("HUD/Dialogs/ComeBackPanel"); }, 4, true))
        .then("come-back dialog", tap("HUD/Dialogs/ComeBackPanel/OkBtn"))
        .then("the worked field",
              check([worked = level.worked] { return worked.empty() || shown(worked); },
                    level.worked + " shown"))
        .then("the patches replaced", wait(0.05f))
        .then(
            "no patches left",
            check(
                [] {
                    return engine::Engine::current().findGameObjectsWithTag("waterFields").empty();
                },
                "no worked-ground patches"))
        .then("the detach arrows", shows("Arrows/Detach"))
        .then("back to the shed",
              bot.driveThrough(fieldToShed(level.shedDepth), 25, 90,
                               [] { return shown("HUD/GamePlayGUI/DetachBtn"); }))
        .then("stand", bot.stop())
        .then("the detach button", waitShown("HUD/GamePlayGUI/DetachBtn", 1))
        .then("held in the zone", wait(1.1f))
        .then("detach", tap("HUD/GamePlayGUI/DetachBtn"))
        .then("go-to-garage dialog", tap("HUD/Dialogs/GoGaragePanel/OkBtn"))
        .then("the finish armed", shows("Finish"))
        .then("out of the shed", bot.driveThrough({{22, 8}, {14, 2}}, 10, 30))
        .then("into the garage", bot.driveThrough({{-14, 4}, {-22, 9}, {-22, 17}}, 15, 40,
                                                  [] { return shown("HUD/Panels/CompletePanel"); }))
        .then("the complete panel", waitShown("HUD/Panels/CompletePanel", 1))
        .then("picture", pictureOf("complete"));
    return s;
}

} // namespace

Script level4(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    return implementLevel({"TractorSeedDrill_Combined", "TractorSeedDrill_Combined/DrillDust",
                           "dust", "SownSurface", false},
                          bot, std::move(picture));
}

// The one level here with a water point. Its shed depth of 21 takes the tractor 1.5 further in
// than the default 19.5 the other two use, so that the tank reaches the zone.
Script level5(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    return implementLevel({"TractorWaterTank_Combined", "TractorWaterTank_Combined/Sprinkle",
                           "watering", "WetSurface", true, 21},
                          bot, std::move(picture));
}

Script level7(DrivingBot& bot, std::function<void(const std::string&)> picture) {
    return implementLevel(
        {"TractorSprayer_Combined", "TractorSprayer_Combined/Mist", "mist", "", false}, bot,
        std::move(picture));
}

} // namespace levelbot
