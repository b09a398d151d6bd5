/*
 * Checks how a level is dressed for the stored "Crop": CropManager switches the scenery,
 * wheatandcorn the signs, and ifcorn hides the driving buttons after a second. The crop is written
 * to the settings before the level loads, since the components act on it from their start. In the
 * corn-picking level CropManager holds back instead and publishes itself as CropManager::instance,
 * so that the intro can call cropObjsSel() later. Other tests make that call by hand or load small
 * scenes with unset entries.
 */
#include "game/level/crops/CropManager.hpp"
#include "game/level/crops/CropTypes.hpp"
#include "support/GameFixture.hpp"

#include <optional>

using game::CropManager;

namespace {

// Scene names the level code tells apart: only the substring "Harvester" matters.
constexpr const char* plainLevel = "5Level1Cultivate";
constexpr const char* harvesterLevel = "12Level8Harvester";

} // namespace

// One scene file is listed under both level names, so a difference between the two can come only
// from the name and the stored crop.
class CropScenery : public testsupport::GameTest {
protected:
    CropScenery() {
        // Has to run before any scene loads, because the scene files name these components by
        // type.
        game::registerCropTypes();
        std::filesystem::path file =
            std::filesystem::path(__FILE__).parent_path() / "fixtures" / "CropLevel.yaml";
        engine.scenes().setBuildList({{plainLevel, file}, {harvesterLevel, file}});
    }

    // Opens the level under that name with that stored crop (none: the key stays missing) and
    // runs its starts.
    void play(const char* scene, std::optional<std::string> crop) {
        // With no crop given, a value from an earlier play() would remain, so a caller that needs
        // the key missing clears the settings first.
        if (crop) {
            engine.settings().setString("Crop", *crop);
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
        step();
    }

    // Corn1, Corn2, Wheat1, Wheat2.
    std::vector<bool> scenery() {
        return {shown("Corn1"), shown("Corn2"), shown("Wheat1"), shown("Wheat2")};
    }
    // WheatSign, CornSign.
    std::vector<bool> signs() { return {shown("WheatSign"), shown("CornSign")}; }
    std::vector<bool> buttons() {
        std::vector<bool> out;
        // The order fixes which position in the result stands for which button. All six are
        // reported, so one left behind shows up in the comparison.
        for (const char* b : {"EngineOn", "EngineOff", "Up", "Down", "Cam", "Control"}) {
            out.push_back(shown(std::string("Buttons/") + b));
        }
        return out;
    }
};

namespace {

// One object of each pair is shown, which matches neither dressed state, so scenery that was left
// alone can be told from scenery that was switched.
const std::vector<bool> asSceneHasIt{true, false, true, false};
const std::vector<bool> wheatShown{false, false, true, true};
const std::vector<bool> cornShown{true, true, false, false};
// The same values as wheatSign, so for the signs it is the corn rows that show a change.
const std::vector<bool> signsAsSceneHasThem{true, false};
const std::vector<bool> wheatSign{true, false};
const std::vector<bool> cornSign{false, true};

} // namespace

TEST_F(CropScenery, StartDressesTheLevelForTheStoredCrop) {
    struct Case {
        const char* scene;
        std::optional<std::string> crop;
        std::vector<bool> scenery;
        std::vector<bool> signs;
        bool waitsForIntro;
    };
    // The match is exact: "corn", "rice" and "cotton" count as no known crop and change nothing,
    // just like a missing key.
    const Case cases[] = {
        {plainLevel, "Wheat", wheatShown, wheatSign, false},
        {plainLevel, "Corn", cornShown, cornSign, false},
        {plainLevel, std::nullopt, asSceneHasIt, signsAsSceneHasThem, false},
        {plainLevel, "corn", asSceneHasIt, signsAsSceneHasThem, false},
        {plainLevel, "rice", asSceneHasIt, signsAsSceneHasThem, false},
        {harvesterLevel, "Wheat", wheatShown, wheatSign, false},
        // The corn-picking level: the intro dresses it later; the signs follow the crop at once.
        {harvesterLevel, "Corn", asSceneHasIt, cornSign, true},
        {harvesterLevel, std::nullopt, asSceneHasIt, signsAsSceneHasThem, false},
        {harvesterLevel, "cotton", asSceneHasIt, signsAsSceneHasThem, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.crop.value_or("(missing)"));
        engine.settings().deleteAll();
        // CropManager::instance is static and would outlive its case; without the reset, the check
        // below could see the manager of an earlier level.
        engine::statics::resetAll();
        play(c.scene, c.crop);
        EXPECT_EQ(scenery(), c.scenery);
        EXPECT_EQ(signs(), c.signs);
        // The instance is set only where the dressing is put off. Elsewhere the manager has
        // already done its work at start and leaves it empty.
        EXPECT_EQ(static_cast<bool>(CropManager::instance), c.waitsForIntro);
    }
}

TEST_F(CropScenery, TheIntroDressesTheCornPickingLevelAndRepeatingChangesNothing) {
    play(harvesterLevel, "Corn");
    // About a second of frames, to show that the scenery waits for the call and doesn't dress
    // itself after a delay.
    step(60);
    EXPECT_EQ(scenery(), asSceneHasIt);
    ASSERT_TRUE(CropManager::instance);
    EXPECT_EQ(CropManager::instance->gameObject().name(), "Crops");
    CropManager::instance->cropObjsSel();
    EXPECT_EQ(scenery(), cornShown);
    // The call sets each object shown or hidden rather than flipping it, so a second call ends in
    // the same state.
    CropManager::instance->cropObjsSel();
    EXPECT_EQ(scenery(), cornShown);
}

TEST_F(CropScenery, SelectionByHandFollowsTheCropStoredAtThatMoment) {
    play(plainLevel, "Wheat");
    // Fetched from its object, because in a plain level CropManager::instance stays empty.
    auto* manager = engine.find("Crops")->getComponent<CropManager>();
    engine.settings().setString("Crop", "Corn");
    manager->cropObjsSel();
    EXPECT_EQ(scenery(), cornShown);
    // An unknown crop doesn't bring back the scene's own state; whatever was dressed last remains.
    engine.settings().setString("Crop", "maize");
    manager->cropObjsSel();
    EXPECT_EQ(scenery(), cornShown);
}

TEST_F(CropScenery, EmptyListsChangeNothing) {
    engine.settings().setString("Crop", "Wheat");
    // Set up before the load, so that errors raised while the components start are caught too.
    engine::LogCapture log;
    load(R"(
objects:
  - name: Lone
    active: true
  - name: Crops
    components: [{type: CropManager}]
)");
    step();
    engine.find("Crops")->getComponent<CropManager>()->cropObjsSel();
    EXPECT_TRUE(shown("Lone"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(CropScenery, AnUnsetEntryIsReportedAndTheRestStillChange) {
    struct Case {
        const char* crop;
        const char* components;
        const char* logged;
    };
    // Each list starts with an unset entry; Later (shown) and Hidden (hidden) come after it.
    const Case cases[] = {
        {"Wheat", "{type: CropManager, fields: {cornObjs: [~, Later], wheatObjs: [~, Hidden]}}",
         "CropManager: cornObjs[0] names no object"},
        {"Corn", "{type: CropManager, fields: {cornObjs: [~, Hidden], wheatObjs: [~, Later]}}",
         "CropManager: wheatObjs[0] names no object"},
        {"Wheat", "{type: wheatandcorn, fields: {cornTex: Later}}",
         "wheatandcorn: wheatTex names no object"},
        {"Corn", "{type: wheatandcorn, fields: {wheatTex: Later}}",
         "wheatandcorn: cornTex names no object"},
        {"Corn", "{type: ifcorn, fields: {EngineOffBtn: Later}}",
         "ifcorn: EngineOnBtn names no object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        engine.settings().setString("Crop", c.crop);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        engine::LogCapture log;
        load(std::string(R"(
objects:
  - name: Later
  - name: Hidden
    active: false
  - name: Crops
    components: [)") +
             c.components + "]\n");
        // Seventy frames are about 1.17 s, enough to pass the one second after which ifcorn acts.
        step(70);
        EXPECT_FALSE(shown("Later"));
        EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, c.logged)) << c.logged;
        EXPECT_FALSE(log.containsSubstring(engine::LogLevel::Error, "failed"));
        bool list = std::string(c.components).find("CropManager") != std::string::npos;
        // Only the CropManager rows name Hidden in a list; in the others nothing refers to it and
        // it stays hidden.
        EXPECT_EQ(shown("Hidden"), list) << "the other list is done too";
        // Works on its own copy of the roots, since destroying them changes the scene's list. They
        // go at once so that the next case finds its own Later and Hidden.
        std::vector<engine::GameObject*> roots = engine.scenes().activeScene().roots();
        for (engine::GameObject* root : roots) {
            engine.destroyImmediate(*root);
        }
    }
}

TEST_F(CropScenery, CornLevelButtonsShowForTheFirstSecondThenHide) {
    struct Case {
        std::optional<std::string> crop;
        bool hidden;
    };
    const std::vector<bool> allShown(6, true);
    const std::vector<bool> allHidden(6, false);
    for (const Case& c : {Case{"Corn", true}, Case{"Wheat", false}, Case{std::nullopt, false},
                          Case{"CORN", false}}) {
        SCOPED_TRACE(c.crop.value_or("(missing)"));
        engine.settings().deleteAll();
        play(plainLevel, c.crop);
        // Started at this frame; 0.05 s a frame from here on.
        step(19, 0.05f);
        EXPECT_EQ(buttons(), allShown) << "0.95 s after start";
        step(1, 0.05f);
        EXPECT_EQ(buttons(), c.hidden ? allHidden : allShown) << "1 s after start";
        // Two more seconds show that the change happens once: hidden buttons don't return and
        // shown ones don't vanish late.
        step(40, 0.05f);
        EXPECT_EQ(buttons(), c.hidden ? allHidden : allShown) << "3 s after start";
    }
}

TEST_F(CropScenery, ThePausedTimeScaleHoldsTheButtonsBack) {
    play(plainLevel, "Corn");
    engine.time().setTimeScale(0.000001f);
    // These 60 frames are 3 s of frame time but only 0.000003 s of scaled time, so the wait has
    // barely begun. The 20 frames after the scale returns to 1 supply the whole second.
    step(60, 0.05f);
    EXPECT_EQ(buttons(), std::vector<bool>(6, true));
    engine.time().setTimeScale(1);
    step(20, 0.05f);
    EXPECT_EQ(buttons(), std::vector<bool>(6, false));
}
