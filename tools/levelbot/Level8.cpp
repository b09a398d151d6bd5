/*
 * Plays the harvest, loading, corn-picking and selling levels. Each part is a function that
 * appends its steps to a Script, and the public functions at the end join these parts: the wheat
 * level runs the harvest, waits for the next scene and goes on with the loading, while the corn
 * versions first set the crop and enter the scene again. hitchTrolley and unhitchAndPark are the
 * common beginning and end of the two trolley jobs. Steps find objects by path when they run,
 * which lets one script carry on across a scene change.
 */
#include "levelbot/Level8.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"

#include <cstdlib>
#include <vector>

namespace levelbot {

namespace {

// Looks the object up at each call, so a condition built on it follows the text as it changes.
std::string textOf(const std::string& path) {
    engine::GameObject* o = engine::Engine::current().find(path);
    engine::ui::Text* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "";
}

int percent() {
    return std::atoi(textOf("HUD/GamePlayGUI/Progress").c_str());
}

Step shows(std::string path) {
    return check([path] { return shown(path); }, path + " shown");
}

Step hides(std::string path) {
    return check([path] { return !shown(path); }, path + " hidden");
}

Step pictureOf(Pictures picture, std::string name) {
    return act([picture, name] {
        if (picture) {
            picture(name);
        }
    });
}

// Counts hires, not pickers: the first picker is there before any hire, so a value of 1 means the
// second is at work. cornSteps compares with exactly 1 and then 2, so the count has to be 0 before
// the first hire.
int hiredPickers() {
    return engine::Engine::current().settings().getInt("pickerNum");
}

bool inScene(std::string_view name) {
    return engine::Engine::current().scenes().activeSceneName() == name;
}

// Lanes up and down the crop, three columns apart, so every turn is a wide one.
std::vector<DrivingBot::Point> harvestLanes() {
    // The columns are 3.6 apart and taken out of order, so the turns are 10.8 and 7.2 wide by
    // turns instead of 3.6. north is read before either push, when the size is 0, 2, 4 and so on.
    // At size 0, x = 45.8 runs from 84 to 133; at size 2, x = 56.6 runs from 133 back to 84; at
    // size 4 the next lane runs north again.
    std::vector<DrivingBot::Point> lanes;
    for (float x : {45.8f, 56.6f, 49.4f, 60.2f, 53.0f, 63.8f}) {
        bool north = lanes.size() % 4 == 0;
        lanes.push_back({x, north ? 84.0f : 133.0f});
        lanes.push_back({x, north ? 133.0f : 84.0f});
    }
    return lanes;
}

// The first dialog, the engine, and the tractor driven into the parked trolley in the shed: the
// rigs swap and the go-to-land panel shows.
void hitchTrolley(Script& s, DrivingBot& bot) {
    // The waypoints are those of driveToTheImplement, but the dialogs here sit under LevelUI, so
    // that helper cannot serve. It ends with the go-to-land panel open, and both callers tap it
    // next.
    s.then("the intro hands over", waitShown("LevelUI/FirstDlg", 14))
        .then("first dialog", tap("LevelUI/FirstDlg/OkBtn"))
        .then("the attach arrows", shows("Arrows/Attach"))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        .then("to the trolley in the shed", bot.driveThrough({{6, 0}, {22, 5}, {22, 16}}, 15, 40,
                                                             [] { return !shown("DrivingUI"); }))
        .then("the swap", waitShown("LevelUI/GoToLandPanel", 5))
        .then("the trolley rig", shows("TractorTrolly_Combined"))
        .then("the parked trolley gone", hides("ParkedTrolley"));
}

// From the trolley left in the zone before the shed to the tractor parked in the garage.
void unhitchAndPark(Script& s, DrivingBot& bot, std::vector<DrivingBot::Point> toGarage,
                    Pictures picture, std::string completePicture) {
    // Expects the drive before it to have ended with the detach button showing. The tractor is
    // stopped and held in the zone for 1.1 seconds before the tap. toGarage comes from the caller
    // because the two jobs leave the trolley from opposite directions.
    s.then("stand", bot.stop())
        .then("the detach button", waitShown("HUD/GamePlayGUI/DetachBtn", 1))
        .then("held in the zone", wait(1.1f))
        .then("detach", tap("HUD/GamePlayGUI/DetachBtn"))
        .then("go-to-garage dialog", tap("LevelUI/GoGaragePanel/OkBtn"))
        .then("the finish armed", shows("Finish"))
        .then("the park arrows", shows("Arrows/Park"))
        .then("into the garage", bot.driveThrough(std::move(toGarage), 15, 60,
                                                  [] { return shown("HUD/Panels/CompletePanel"); }))
        .then("the complete panel", waitShown("HUD/Panels/CompletePanel", 1))
        .then("picture", pictureOf(picture, completePicture));
}

void harvestSteps(Script& s, DrivingBot& bot, Pictures picture) {
    auto harvested = [] { return shown("HUD/Dialogs/ComeBackPanel"); };
    // The field is driven in two goes, with the picture at 50 percent between them, and the second
    // starts the lanes from the beginning. The 0.4 second wait lets the come-back panel fade in
    // before its picture, and the 0.1 second one lets that picture be drawn before the tap closes
    // the panel. The last drive ends when the play HUD goes, with no complete panel expected,
    // since the wheat level hops on to the loading scene from there.
    s.then("the intro hands over", waitShown("LevelUI/FirstDlg", 14))
        .then("the harvester", shows("Harvester"))
        .then("first dialog", tap("LevelUI/FirstDlg/OkBtn"))
        .then("the harvest arrows", shows("Arrows/Harvest"))
        .then("the lower button", shows("HUD/GamePlayGUI/LowerBtn"))
        .then("engine on", tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", wait(1.1f))
        .then("up the farm road to the field",
              bot.driveThrough({{0, 20}, {3, 95}, {15, 104}, {32, 100}, {40, 85}}, 25, 60))
        .then("header down", tap("HUD/GamePlayGUI/LowerBtn"))
        .then("the raise button", shows("HUD/GamePlayGUI/RaiseBtn"))
        .then("the far camera", tap("DrivingUI/CameraBtn"))
        .then("half the wheat", bot.driveThrough(
                                    harvestLanes(), 14, 120, [] { return percent() >= 50; }, 3))
        .then("picture", pictureOf(picture, "harvesting"))
        .then("the rest of the wheat",
              bot.driveThrough(harvestLanes(), 14, 200, harvested, 3, true))
        .then("the field harvested",
              check([] { return textOf("HUD/GamePlayGUI/Progress") == "100%"; },
                    "the progress at 100%"))
        .then("the crop field gone", hides("WheatCropField"))
        .then("the panel faded in", wait(0.4f))
        .then("picture", pictureOf(picture, "harvested"))
        .then("the picture drawn", wait(0.1f))
        .then("come-back dialog", tap("HUD/Dialogs/ComeBackPanel/OkBtn"))
        .then("the finish armed", shows("Finish"))
        .then("the park arrows", shows("Arrows/Park"))
        .then("the header buttons put away", hides("HUD/GamePlayGUI/RaiseBtn"))
        .then(
            "back to the yard",
            bot.driveThrough({{40, 108}, {26, 108}, {12, 102}, {3, 92}, {3, 20}, {-6, 9}, {-12, 6}},
                             25, 90, [] { return !shown("HUD/GamePlayGUI"); }));
}

void loadSteps(Script& s, DrivingBot& bot, Pictures picture) {
    hitchTrolley(s, bot);
    // Both drives with a job at the end stop on their panel, LoadedPanel at the heap and
    // StoredPanel at the barn. The bags are checked after each: shown once loaded, hidden once
    // stored.
    s.then("go-to-land dialog", tap("LevelUI/GoToLandPanel/OkBtn"))
        .then("the field arrows", shows("Arrows/ToField"))
        .then(
            "to the heap in the field",
            bot.driveThrough({{22, 2}, {10, 2}, {3, 20}, {3, 95}, {15, 104}, {32, 107}, {58, 108}},
                             25, 90, [] { return shown("LevelUI/LoadedPanel"); }))
        .then("the loaded panel", waitShown("LevelUI/LoadedPanel", 2))
        .then("the trolley loaded", shows("TractorTrolly_Combined/Trolly/Bags"))
        .then("the panel faded in", wait(0.4f))
        .then("picture", pictureOf(picture, "trolley-loaded"))
        .then("the picture drawn", wait(0.1f))
        .then("loaded dialog", tap("LevelUI/LoadedPanel/OkBtn"))
        .then("the store arrows", shows("Arrows/ToStore"))
        .then("the heap gone", hides("WheatPile"))
        .then(
            "to the barn",
            bot.driveThrough({{50, 100}, {30, 104}, {12, 102}, {3, 92}, {3, 10}, {12, 2}, {24, -1}},
                             25, 90, [] { return shown("LevelUI/StoredPanel"); }))
        .then("the stored panel", waitShown("LevelUI/StoredPanel", 2))
        .then("the trolley empty", hides("TractorTrolly_Combined/Trolly/Bags"))
        .then("stored dialog", tap("LevelUI/StoredPanel/OkBtn"))
        .then("the store closed", hides("StoreUnload"))
        .then("the detach arrows", shows("Arrows/Detach"))
        .then("to the shed", bot.driveThrough({{34, 0}, {38, 6}, {32, 9.5f}, {14, 9}}, 15, 60,
                                              [] { return shown("HUD/GamePlayGUI/DetachBtn"); }));
    // The trolley is brought to the shed heading west, from {32, 9.5} to {14, 9}, so the garage
    // lies ahead and the way there can go straight on through {6, 8}.
    unhitchAndPark(s, bot, {{6, 8}, {-14, 4}, {-22, 9}, {-22, 17}}, picture, "load-complete");
}

void cornSteps(Script& s, Pictures picture) {
    // No driving here: everything goes through taps and waits. The hire with coins is checked at
    // once, but the one with a video gets up to 5 seconds to count. The same camera button is
    // tapped five times, for cameras 1 to 4 and then the tour. The level ends by itself when the
    // countdown runs out, hence the long limit of 200 seconds.
    s.then("the corn intro", waitShown("LevelUI/FirstDlg", 8))
        .then("the corn text", shows("LevelUI/FirstDlg/MessageCorn"))
        .then("first dialog", tap("LevelUI/FirstDlg/OkCorn"))
        .then("no harvester", hides("Harvester"))
        .then("no engine button", waitUntil([] { return !shown("HUD/GamePlayGUI/EngineOnBtn"); }, 2,
                                            "the engine button hidden"))
        .then("the first picker", waitUntil([] { return shown("Picker1"); }, 1, "Picker1"))
        .then("the hire dialog", shows("LevelUI/HireDlg"))
        .then("the first picker sets to work", wait(1))
        .then("hire with coins", tap("LevelUI/HireDlg/BuyBtn"))
        .then("the second picker at work", check([] { return hiredPickers() == 1; }, "one hire"))
        .then("hire with a video", tap("LevelUI/HireDlg/WatchBtn"))
        .then("the video watched", waitUntil([] { return hiredPickers() == 2; }, 5, "two hires"))
        .then("camera 1", tap("LevelUI/CornCamBtn"))
        .then("the camera glides", wait(3))
        .then("picture", pictureOf(picture, "pickers"))
        .then("the picture drawn", wait(0.1f))
        .then("camera 2", tap("LevelUI/CornCamBtn"))
        .then("camera 3", tap("LevelUI/CornCamBtn"))
        .then("camera 4", tap("LevelUI/CornCamBtn"))
        .then("the tour", tap("LevelUI/CornCamBtn"))
        .then("the countdown runs out", waitShown("HUD/Panels/CompletePanel", 200));
}

void sellSteps(Script& s, DrivingBot& bot, Pictures picture) {
    hitchTrolley(s, bot);
    // The way to the village is cut in two so that the picture is taken on the road, before the
    // shop is reached. The first drive has no end condition and runs to its last point at x = -78;
    // the second ends when the sold panel shows.
    s.then("go-to-land dialog", tap("LevelUI/GoToLandPanel/OkBtn"))
        .then("the granary arrows", shows("Arrows/ToStore"))
        .then("to the granary", bot.driveThrough({{20, 3}, {12, -1}, {16, -4}, {30, -4}}, 12, 40,
                                                 [] { return shown("LevelUI/LoadedPanel"); }))
        .then("the loaded panel", waitShown("LevelUI/LoadedPanel", 2))
        .then("the trolley loaded", shows("TractorTrolly_Combined/Trolly/Bags"))
        .then("loaded dialog", tap("LevelUI/LoadedPanel/OkBtn"))
        .then("the shop arrows", shows("Arrows/ToShop"))
        .then("into the village",
              bot.driveThrough({{40, -2}, {40, 8}, {20, 6}, {0, 2}, {-40, 0}, {-78, 0}}, 25, 120))
        .then("picture", pictureOf(picture, "village-shop"))
        .then("to the village shop", bot.driveThrough({{-90, 0}, {-104, 0}}, 15, 30,
                                                      [] { return shown("LevelUI/SoldPanel"); }))
        .then("the sold panel", waitShown("LevelUI/SoldPanel", 2))
        .then("the trolley empty", hides("TractorTrolly_Combined/Trolly/Bags"))
        .then("sold dialog", tap("LevelUI/SoldPanel/OkBtn"))
        .then("the detach arrows", shows("Arrows/Detach"))
        .then("back to the shed",
              bot.driveThrough({{-114, 4}, {-108, 9}, {-90, 3}, {-40, 2}, {0, 6}, {14, 9}, {31, 9}},
                               25, 120, [] { return shown("HUD/GamePlayGUI/DetachBtn"); }));
    // Here the trolley comes back from the village heading east, from {14, 9} to {31, 9}, with the
    // garage behind it. The first points, {40, 6} and {36, -1}, bring the tractor round before it
    // heads west.
    unhitchAndPark(s, bot, {{40, 6}, {36, -1}, {20, 1}, {0, 3}, {-14, 4}, {-22, 9}, {-22, 17}},
                   picture, "sold");
}

// Corn chosen on the crop screen, and the scene entered again with it.
void chooseCorn(Script& s) {
    // The crop is set before the scene is loaded, so that the level starts with it already chosen.
    // Loading the active scene by its own name plays the intro again, and the short wait gives the
    // new scene time to come up before the next steps look for its dialog.
    s.then("corn chosen", act([] {
               engine::Engine& engine = engine::Engine::current();
               engine.settings().setString("Crop", "Corn");
               engine.scenes().loadScene(engine.scenes().activeSceneName());
           }))
        .then("the scene again", wait(0.05f));
}

} // namespace

Script level8Wheat(DrivingBot& bot, Pictures picture) {
    Script s;
    harvestSteps(s, bot, picture);
    // The harvest ends with its HUD put away, not with the new scene in place. Without this wait
    // the loading steps could begin looking for the intro while the harvest scene was still
    // active.
    s.then("the hop",
           waitUntil([] { return inScene("13Level8LoadWheat"); }, 2, "the load-wheat scene"))
        .then("a frame", wait(0.05f));
    loadSteps(s, bot, picture);
    return s;
}

Script level8Harvest(DrivingBot& bot, Pictures picture) {
    Script s;
    harvestSteps(s, bot, picture);
    return s;
}

Script level8Load(DrivingBot& bot, Pictures picture) {
    Script s;
    loadSteps(s, bot, picture);
    return s;
}

// The bot is left unnamed because picking corn needs no driving; the parameter keeps the signature
// in line with the other levels.
Script level8Corn(DrivingBot&, Pictures picture) {
    Script s;
    cornSteps(s, picture);
    return s;
}

Script level9(DrivingBot& bot, Pictures picture) {
    Script s;
    sellSteps(s, bot, picture);
    return s;
}

Script level8CornChosen(DrivingBot&, Pictures picture) {
    Script s;
    chooseCorn(s);
    cornSteps(s, picture);
    return s;
}

Script level9CornChosen(DrivingBot& bot, Pictures picture) {
    Script s;
    // Must come before sellSteps: it loads the scene again, which would throw away whatever had
    // been hitched or driven by then.
    chooseCorn(s);
    sellSteps(s, bot, picture);
    return s;
}

} // namespace levelbot
