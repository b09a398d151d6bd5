/*
 * Drives the cultivator rig through one long script and checks when the field's progress moves.
 * The rig is first lowered off the field, then raised inside it, then lowered inside it, and only
 * the last may count. The conditions are lambdas evaluated when their step runs, so they read the
 * game's state at that moment and not while the script is being built. Top speeds gathered during
 * the first two drives show that the rig really moved while nothing was counted.
 */
#include "engine/core/Log.hpp"
#include "game/e2e/LevelFixture.hpp"
#include "game/level/fieldwork/LandChecker.hpp"
#include "game/level/implements/CultvtrMove.hpp"
#include "levelbot/DrivingBot.hpp"

#include <algorithm>

namespace {

constexpr int cultivatorLevel = 6;

// Level 2 of wheat with the cultivator rig driven by the player's buttons: what counts on the
// field is the cultivator's own angle, as its two buttons swing it.
class Level2Cultivator : public e2e::LevelTest {
protected:
    void SetUp() override { open(cultivatorLevel, 1); }

    // Reads the checker in the scene on each call; the field's object and its component must exist
    // by then.
    float fieldProgress() {
        return object("FieldTrig").getComponent<game::LandChecker>()->progress();
    }
    // Records the rig's top speed on the way, never ends the drive early.
    std::function<bool()> topSpeed(float& kmh) {
        // Holds the caller's variable by reference, so that variable must outlive the script. Used
        // as a drive's stop condition, it is a way to sample the speed while the drive goes on.
        return [this, &kmh] {
            kmh = std::max(kmh, vehicle("TractorCultivator_Combined")->speed());
            return false;
        };
    }
};

} // namespace

// The two checks for zero have to come before the last drive, because once progress has been
// counted they could no longer tell the cases apart.
TEST_F(Level2Cultivator, OnlyALoweredCultivatorInsideTheFieldCounts) {
    engine::LogCapture log;
    levelbot::DrivingBot bot;
    // Kept apart from the raised speed, so a fast road drive cannot hide a rig that stood still in
    // the field.
    float roadKmh = 0;
    float raisedKmh = 0;
    // Reads a static flag of the game, so it needs no object and captures nothing. Lowering is
    // given up to 3 s to set it, while the check after the raise tap expects it cleared without a
    // wait.
    auto lowered = [] { return game::CultvtrMove::isCultvtDown.get(); };
    levelbot::Script script;
    // The drive to the shed ends early once the driving controls disappear, and the last drive
    // ends as soon as progress passes 1, so neither has to reach its final point.
    script.then("the intro hands over", levelbot::waitShown("HUD/Dialogs/FirstDlg", 14))
        .then("first dialog", levelbot::tap("HUD/Dialogs/FirstDlg/OkBtn"))
        .then("engine on", levelbot::tap("HUD/GamePlayGUI/EngineOnBtn"))
        .then("the engine starts", levelbot::wait(1.1f))
        .then("to the cultivator in the shed",
              bot.driveThrough({{6, 0}, {22, 5}, {22, 16}}, 15, 40,
                               [] { return !levelbot::shown("DrivingUI"); }))
        .then("go-to-land dialog", levelbot::waitShown("HUD/Dialogs/GoToLandPanel", 5))
        .then("dialog closed", levelbot::tap("HUD/Dialogs/GoToLandPanel/OkBtn"))
        .then("cultivator down on the yard", levelbot::tap("HUD/GamePlayGUI/LowerBtn"))
        .then("it swings down", levelbot::waitUntil(lowered, 3, "the cultivator lowered"))
        .then("up the farm road, short of the field",
              bot.driveThrough({{14, 3}, {3, 20}, {3, 75}}, 25, 60, topSpeed(roadKmh)))
        .then("stand", bot.stop())
        .then("nothing counted off the field",
              levelbot::check([&] { return fieldProgress() == 0; }, "no progress"))
        .then("cultivator up", levelbot::tap("HUD/GamePlayGUI/RaiseBtn"))
        .then("it reads raised", levelbot::check([&] { return !lowered(); }, "raised"))
        .then("into the field and across it raised",
              bot.driveThrough({{3, 95}, {15, 99}, {30, 105}, {55, 110}}, 16, 60,
                               topSpeed(raisedKmh)))
        .then("in the field",
              levelbot::check([] { return levelbot::shown("HUD/GamePlayGUI/Progress"); },
                              "the progress shown"))
        .then("nothing counted raised",
              levelbot::check([&] { return fieldProgress() == 0; }, "no progress"))
        .then("cultivator down in the field", levelbot::tap("HUD/GamePlayGUI/LowerBtn"))
        .then("it swings down again", levelbot::waitUntil(lowered, 3, "the cultivator lowered"))
        .then("working the field", bot.driveThrough(
                                       {{60, 86}, {61, 134}, {29, 134}, {29, 86}}, 16, 60,
                                       [&] { return fieldProgress() > 1; }, 4, true));
    play(script, 300);

    // Without these two, zero progress could simply mean that the rig never moved.
    EXPECT_GT(roadKmh, 10);
    EXPECT_GT(raisedKmh, 10);
    EXPECT_GT(fieldProgress(), 1);
    for (const auto& e : log.entries()) {
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    }
}
