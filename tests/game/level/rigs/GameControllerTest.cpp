/*
 * Tests how the controller shows and hides the parts of each rig in a level built here as YAML
 * text, with one hidden object per field. A probe on each object records when it is shown or
 * hidden, so a test can empty the record with take, run one operation and compare the exact order
 * through changes. Two rigs carry real vehicles, which lets tests check which one becomes current
 * and what the dashboard is bound to. Others cover the delayed hiding of the driving UI at scene
 * start and rigs with a part missing.
 */
#include "game/level/rigs/GameController.hpp"

#include "RigFixture.hpp"
#include "packages/vehicle/Dashboard.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <string>
#include <vector>

using game::GameController;

namespace {

// Every object field of GameController.
const std::vector<std::string> slots{"drivingUI",       "Tractor",           "TractorCam",
                                     "TractorDriver",   "tractorTrolly",     "tractorTrollyCam",
                                     "TracTrolyDriver", "tractorCultivator", "tractorCultivatorCam",
                                     "TracCultDriver",  "tractorSprayer",    "tractorSprayerCam",
                                     "TracSprayDriver", "tractorWaterTank",  "tractorWaterTankCam",
                                     "TracWaterDriver", "tractorSeedDrill",  "tractorSeedDrillCam",
                                     "TracDrillDriver", "harvester",         "harvesterCam",
                                     "HarvesterDriver", "horseCart",         "farmerOnCart",
                                     "horseDriver",     "horseCam"};

// A level with every rig part as a hidden object named as its field, each recording when it is
// shown or hidden; the two tractor rigs carry vehicles with their three models, and a hidden
// dashboard sits under the driving UI. `except` is left out of the controller's fields.
std::string levelScene(const std::string& except = "") {
    std::string yaml = "objects:\n  - name: Level\n    components:\n"
                       "      - type: GameController\n        fields:\n";
    for (const std::string& s : slots) {
        // Only the reference is left out. The object itself is still created below, so tests can
        // go on looking it up by name.
        if (s != except) {
            yaml += "          " + s + ": " + s + "\n";
        }
    }
    for (const std::string& s : slots) {
        bool vehicle = s == "Tractor" || s == "tractorCultivator";
        // Objects start hidden, so the first time one is shown is recorded as an onEnable.
        yaml += "  - name: " + s + "\n    active: false\n    components:\n" +
                "      - {type: Probe, fields: {label: " + s + "}}\n";
        if (vehicle) {
            // Gravity is off so that the body does not fall while the tests run frames.
            yaml += "      - {type: Rigidbody, fields: {useGravity: false}}\n"
                    "      - {type: BoxCollider}\n"
                    "      - type: Vehicle\n"
                    "        fields: {greenCar: " +
                    s + "/green, blueCar: " + s + "/blue, openCar: " + s +
                    "/open}\n"
                    "    children: [{name: green}, {name: blue}, {name: open}]\n";
        }
        if (s == "drivingUI") {
            // The dashboard is inactive in its own right, so it stays hidden even when the driving
            // UI above it is shown.
            yaml += "    children:\n      - name: Dash\n        active: false\n"
                    "        components: [{type: Dashboard}]\n";
        }
    }
    return yaml;
}

class GameControllerTest : public rigtest::RigTest {
protected:
    // Runs no frame, so each test decides when the scene starts and can change objects before
    // that.
    void open(const std::string& except = "") {
        load(levelScene(except));
        controller = object("Level").getComponent<GameController>();
        ASSERT_NE(controller, nullptr);
    }
    // The shows and hides recorded since the last call, as "name.onEnable" / "name.onDisable".
    std::vector<std::string> changes() {
        std::vector<std::string> out;
        for (const std::string& e : take()) {
            // Whatever else the probes record is dropped, so it cannot upset the comparison of
            // shows and hides.
            if (e.ends_with(".onEnable") || e.ends_with(".onDisable")) {
                out.push_back(e);
            }
        }
        return out;
    }

    GameController* controller = nullptr;
};

std::vector<std::string> shows(std::vector<std::string> names) {
    for (auto& n : names) {
        n += ".onEnable";
    }
    return names;
}
std::vector<std::string> hides(std::vector<std::string> names) {
    for (auto& n : names) {
        n += ".onDisable";
    }
    return names;
}
// Joins expected lists in the order in which the events must come.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(GameControllerTest, EachOperationShowsAndHidesItsObjectsInOrderAndNothingElse) {
    struct Case {
        const char* name;
        // A pointer to the operation lets one loop run every case on the same controller.
        void (GameController::*operation)();
        std::vector<std::string> before; // shown first
        std::vector<std::string> expected;
    };
    // The showing cases start with everything hidden, apart from what the cart needs, and the
    // hiding cases with every slot shown. An operation that touched one object too many would
    // therefore leave an extra event. The order counts as well: the lists are compared element by
    // element.
    const std::vector<Case> cases{
        {"activeTractorOnly",
         &GameController::activeTractorOnly,
         {},
         shows({"drivingUI", "Tractor", "TractorDriver", "TractorCam"})},
        {"activeTractorTrolly",
         &GameController::activeTractorTrolly,
         {},
         shows({"drivingUI", "tractorTrolly", "TracTrolyDriver", "tractorTrollyCam"})},
        {"activeTractorCultivator",
         &GameController::activeTractorCultivator,
         {},
         shows({"drivingUI", "tractorCultivator", "TracCultDriver", "tractorCultivatorCam"})},
        {"activeTractorSprayer",
         &GameController::activeTractorSprayer,
         {},
         shows({"drivingUI", "tractorSprayer", "TracSprayDriver", "tractorSprayerCam"})},
        {"activeTractorWaterTank",
         &GameController::activeTractorWaterTank,
         {},
         shows({"drivingUI", "tractorWaterTank", "TracWaterDriver", "tractorWaterTankCam"})},
        {"activeTractorSeedDrill",
         &GameController::activeTractorSeedDrill,
         {},
         shows({"drivingUI", "tractorSeedDrill", "TracDrillDriver", "tractorSeedDrillCam"})},
        {"activeHarvester",
         &GameController::activeHarvester,
         {},
         shows({"drivingUI", "harvester", "HarvesterDriver", "harvesterCam"})},
        {"activeHorseMan",
         &GameController::activeHorseMan,
         {},
         shows({"drivingUI", "horseDriver", "horseCam"})},
        // The farmer moves from the horse onto the cart; the horse camera stays.
        {"activeCart",
         &GameController::activeCart,
         {"horseDriver", "horseCam"},
         shows({"horseCart", "farmerOnCart", "drivingUI"}) + hides({"horseDriver"})},
        {"deActiveUiAndTractor", &GameController::deActiveUiAndTractor, slots,
         hides({"TractorCam", "drivingUI", "Tractor", "TractorDriver"})},
        {"deActiveTractor", &GameController::deActiveTractor, slots,
         hides({"TractorCam", "Tractor", "TractorDriver"})},
        {"deActivateUI", &GameController::deActivateUI, slots, hides({"drivingUI"})},
        {"ActivateUI", &GameController::ActivateUI, {}, shows({"drivingUI"})},
    };
    open();
    for (const Case& c : cases) {
        // The controller and scene are shared by all cases, so each begins by hiding what the last
        // one left visible.
        for (const std::string& s : slots) {
            object(s).setActive(false);
        }
        for (const std::string& s : c.before) {
            object(s).setActive(true);
        }
        // Throws away the events caused by the preparation above, leaving only those of the
        // operation.
        take();
        (controller->*c.operation)();
        EXPECT_EQ(changes(), c.expected) << c.name;
    }
}

TEST_F(GameControllerTest, ARigsVehicleStartsAndBecomesCurrentWhenFirstShown) {
    open();
    step();
    // Both vehicles sit on hidden objects, so a frame of the running scene starts neither of them.
    EXPECT_EQ(packages::vehicle::current(), nullptr);

    controller->activeTractorOnly();
    // The vehicle starts in the frame after it is shown, and becomes current there.
    step();
    auto* tractor = object("Tractor").getComponent<packages::vehicle::Vehicle>();
    EXPECT_EQ(packages::vehicle::current(), tractor);
    EXPECT_TRUE(shown("Tractor/green")); // witchCar 0 in a fresh process
    EXPECT_FALSE(shown("Tractor/blue"));
    EXPECT_FALSE(shown("Tractor/open"));

    // The first rig goes before the second is shown, and the current vehicle must follow to the
    // new one.
    controller->deActiveUiAndTractor();
    controller->activeTractorCultivator();
    step();
    EXPECT_EQ(packages::vehicle::current(),
              object("tractorCultivator").getComponent<packages::vehicle::Vehicle>());
}

TEST_F(GameControllerTest, TheCultivatorRigTakesTheHiddenDashboardAtOnce) {
    open();
    auto* dashboard = object("drivingUI/Dash").getComponent<packages::vehicle::Dashboard>();
    // No step comes between this call and the check, so the binding has to happen inside the call,
    // and it has to find a dashboard that is not active.
    controller->activeTractorCultivator();
    // The keyboard input type binds nothing at the vehicle's start: this is the rig's own bind.
    EXPECT_EQ(dashboard->vehicle(),
              object("tractorCultivator").getComponent<packages::vehicle::Vehicle>());
}

TEST_F(GameControllerTest, TheDrivingUiHidesOneTenthOfASecondAfterTheSceneStarts) {
    open();
    // The driving UI begins hidden in this level, so it is shown by hand to give the delayed hide
    // something to act on.
    object("drivingUI").setActive(true);
    step();
    EXPECT_EQ(GameController::instance.get(), controller);
    step(4); // 0.083 s
    EXPECT_TRUE(shown("drivingUI"));
    step(3); // 0.117 s
    EXPECT_FALSE(shown("drivingUI"));

    // The hide belongs to the scene's start alone: a UI shown later is still up a full second on.
    controller->activeTractorOnly();
    seconds(1);
    EXPECT_TRUE(shown("drivingUI"));
}

TEST_F(GameControllerTest, ARigActivatedInTheFirstTenthOfASecondKeepsItsDrivingUi) {
    open();
    // Two frames are about 0.033 s, so the rig comes up while the hide is still pending.
    step(2);
    controller->activeTractorOnly();
    // Waits past the moment at which the hide was due. Had activating the rig not called it off,
    // the driving UI would be gone by now.
    seconds(0.2f);
    EXPECT_TRUE(shown("drivingUI"));
    EXPECT_FALSE(controller->isInvoking("DelayHide"));
    for (const char* part : {"Tractor", "TractorDriver", "TractorCam"}) {
        EXPECT_TRUE(shown(part)) << part;
    }
}

TEST_F(GameControllerTest, HidingAndShowingTheDrivingUiLeavesTheRigAsItWas) {
    open();
    // Lets the hide at the scene's start pass first, so that it cannot add an event to the list
    // compared below.
    seconds(0.2f);
    controller->activeTractorOnly();
    take();
    controller->deActivateUI();
    controller->ActivateUI();
    // Exactly one hide and one show are allowed; an event from any part of the rig would make the
    // lists differ.
    EXPECT_EQ(changes(), hides({"drivingUI"}) + shows({"drivingUI"}));
    for (const char* part : {"Tractor", "TractorDriver", "TractorCam"}) {
        EXPECT_TRUE(shown(part)) << part;
    }
}

TEST_F(GameControllerTest, AMissingObjectIsLoggedAndTheRestOfTheRigStillShows) {
    // The camera is the last part this rig shows, so the three parts before it must still appear,
    // in their usual order.
    open("TractorCam");
    engine::LogCapture log;
    controller->activeTractorOnly();
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "TractorCam"));
    EXPECT_EQ(changes(), shows({"drivingUI", "Tractor", "TractorDriver"}));
}

TEST_F(GameControllerTest, TheCultivatorRigWithoutAVehicleIsLoggedAndStillShown) {
    open();
    // Replaces the rig with an object that has no Vehicle, so there is nothing to bind to the
    // dashboard.
    engine::GameObject& bare = engine.scenes().activeScene().createObject("bare");
    // The object is made by hand after the scene was loaded, so it is brought to life explicitly
    // before the controller uses it.
    engine::Lifecycle::bringToLife(bare);
    controller->tractorCultivator = &bare;
    engine::LogCapture log;
    controller->activeTractorCultivator();
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "tractorCultivator"));
    // The driver is shown in spite of the logged error, so a missing vehicle does not cut the
    // operation short.
    EXPECT_TRUE(shown("TracCultDriver"));
}
