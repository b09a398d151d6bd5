/*
 * Checks what a vehicle settles when it first starts: the model shown, whether it becomes the
 * current vehicle, whether its engine runs, and which controls and dashboard it binds. Most tests
 * walk through a small table: each round applies the settings or hooks, builds the objects, steps
 * a frame so that starting takes place, and destroys what it built. That clean-up matters because
 * the rounds share one engine, and leftovers would be there for the next round to find.
 */
#include "VehicleFixture.hpp"

namespace vehicletest {
namespace {

using vehicle::InputType;

class Starting : public VehicleTest {
protected:
    // A hidden tractor with the three models under it.
    Vehicle& tractorWithModels(const std::string& name) {
        // Built hidden, so that a test decides when the vehicle is first shown and the models are
        // in place by then.
        return tractor(name, {0, 1, 0}, false, [&](Vehicle& v) {
            v.greenCar = &make("green", &v.gameObject());
            // Blue begins hidden while the other two begin shown, so starting has to switch models
            // both on and off to pass.
            v.blueCar = &make("blue", &v.gameObject(), false);
            v.openCar = &make("open", &v.gameObject());
        });
    }
};

TEST_F(Starting, TheModelShownFollowsTheModelIndex) {
    struct Case {
        int index;
        const char* shown;
    };
    // Only 2 and 3 select another model; indices outside the range, here 4 and -1, fall back to
    // green like 0 and 1.
    for (Case c : {Case{0, "green"}, Case{1, "green"}, Case{2, "blue"}, Case{3, "open"},
                   Case{4, "green"}, Case{-1, "green"}}) {
        SCOPED_TRACE(c.index);
        vehicle::hooks().modelIndex = [&] { return c.index; };
        Vehicle& v = tractorWithModels("Tractor");
        v.gameObject().setActive(true);
        step();
        for (const char* model : {"green", "blue", "open"}) {
            // Compares every model, so a second one left visible fails as well.
            EXPECT_EQ(v.gameObject().findChild(model)->activeSelf(), model == std::string(c.shown))
                << model;
        }
        engine.destroyImmediate(v.gameObject());
    }
}

TEST_F(Starting, AVehicleBecomesCurrentTheFirstTimeItIsShown) {
    Vehicle& plain = tractorWithModels("Tractor");
    Vehicle& combined = tractorWithModels("tractorCultivator_Combined");
    step();
    // Both vehicles exist but are hidden, so neither has started and there is no current one.
    EXPECT_EQ(vehicle::current(), nullptr);
    vehicle::freezeCurrent(); // no vehicle: nothing happens

    plain.gameObject().setActive(true);
    step();
    EXPECT_EQ(vehicle::current(), &plain);
    combined.gameObject().setActive(true);
    step();
    EXPECT_EQ(vehicle::current(), &combined);

    // Shown again, a vehicle that already started does not take over.
    plain.gameObject().setActive(false);
    plain.gameObject().setActive(true);
    step();
    EXPECT_EQ(vehicle::current(), &combined);

    engine.destroyImmediate(combined.gameObject());
    // Destroying the current vehicle leaves none, even though the plain tractor is still shown.
    EXPECT_EQ(vehicle::current(), nullptr);
}

TEST_F(Starting, CombinedRigsAndTheHorseStartWithTheEngineRunning) {
    struct Case {
        const char* name;
        bool running;
    };
    // The names that run end in "_Combined" or "_Horse". The underscore, the capital letter and
    // the place at the end all count, as the last three cases show.
    for (Case c : {Case{"Tractor", false}, Case{"tractorTrolly_Combined", true},
                   Case{"harvester_Combined", true}, Case{"horseDriver_Horse", true},
                   Case{"Combined", false}, Case{"tractor_Combined_old", false},
                   Case{"tractor_combined", false}}) {
        SCOPED_TRACE(c.name);
        Vehicle& v = tractor(c.name);
        step();
        EXPECT_EQ(v.engineRunning(), c.running);
        engine.destroyImmediate(v.gameObject());
    }
}

TEST_F(Starting, MobileControllableVehiclesBindTheControlsAndTheDashboard) {
    struct Case {
        InputType input;
        bool controllable;
        bool bound;
    };
    for (Case c : {Case{InputType::Mobile, true, true}, Case{InputType::Keyboard, true, false},
                   Case{InputType::Mobile, false, false}}) {
        // Packs the case into one number for the failure message: the last digit is the
        // controllable flag, the digits before it the input type.
        SCOPED_TRACE(static_cast<int>(c.input) * 10 + c.controllable);
        vehicle::settings().vehicleInputType = c.input;
        // The driving UI and the dashboard may still be hidden when the vehicle starts.
        vehicle::DrivingControls& controls = drivingUI(false);
        GameObject& dash = make("Dashboard", nullptr, false);
        auto& dashboard = dash.addComponent<vehicle::Dashboard>();
        Vehicle& v = tractor("Tractor", {0, 1, 0}, true,
                             [&](Vehicle& t) { t.controllable = c.controllable; });
        step();
        EXPECT_EQ(controls.vehicle(), c.bound ? &v : nullptr);
        EXPECT_EQ(dashboard.vehicle(), c.bound ? &v : nullptr);
        engine.destroyImmediate(v.gameObject());
        engine.destroyImmediate(dash);
        // The controls sit under a parent object, and destroying that takes them along.
        engine.destroyImmediate(*controls.gameObject().parent());
    }
}

TEST_F(Starting, TheCornPickingLevelHidesTheDrivingButtons) {
    for (bool cornPicking : {true, false}) {
        SCOPED_TRACE(cornPicking);
        cornPickingLevel = cornPicking;
        // Both other ways of steering are off, so outside the corn picking level the arrows are
        // expected to show.
        vehicle::settings().tiltSteering = false;
        vehicle::settings().wheelSteering = false;
        vehicle::DrivingControls& controls = drivingUI();
        step();
        auto buttonsShown = [&] {
            for (auto* b : {&controls.gasButton, &controls.brakeButton, &controls.leftButton,
                            &controls.rightButton}) {
                // The same check runs before and after the switch of mode, so in an ordinary level
                // the arrows must also return.
                EXPECT_EQ((*b)->gameObject().activeSelf(), !cornPicking)
                    << (*b)->gameObject().name();
            }
        };
        buttonsShown();
        // The wheel's mode and back: the arrows the level hid do not come back.
        vehicle::settings().wheelSteering = true;
        step();
        EXPECT_TRUE(controls.steeringWheel->gameObject().activeSelf());
        vehicle::settings().wheelSteering = false;
        step();
        buttonsShown();
        engine.destroyImmediate(*controls.gameObject().parent());
    }
}

} // namespace
} // namespace vehicletest
