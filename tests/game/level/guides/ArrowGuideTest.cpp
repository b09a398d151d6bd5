/*
 * Checks the guide components that show one group of arrows for each stage of a level and hide the
 * rest. A single table describes each guide by its group fields, its handlers and its scene
 * singleton, and most tests walk that table. For each guide the fixture writes a small YAML scene,
 * calls handlers by name through the engine's call wiring and reads back which groups are shown.
 * ArrowGuide's extra watering group follows rules of its own, so it is kept out of the table and
 * tested separately.
 */
#include "engine/core/Call.hpp"
#include "engine/core/Reflection.hpp"
#include "game/level/guides/ArrowGuides.hpp"
#include "game/level/rigs/RigFixture.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Found relative to this source file, so the working directory of the test run does not matter.
const std::filesystem::path guideScenes = std::filesystem::path(__FILE__).parent_path() / "scenes";

// `groups` must follow the declared field order: one test compares it with the reflected fields,
// and `shownGroups` returns its result in the same order.
struct GuideCase {
    std::string guide;
    // Every arrow group of the class, in field order.
    std::vector<std::string> groups;
    // Each handler with the group it shows.
    std::vector<std::pair<std::string, std::string>> handlers;
    // The class's scene singleton, or none.
    std::function<engine::Component*()> instance;
};

// The order of the rows matters to some tests: `arrowGuide()` takes the first, and the unset-group
// test takes index 2 for `horseArrowGuide`. A new row belongs after those.
const std::vector<GuideCase>& guideCases() {
    static const std::vector<GuideCase> cases{
        {"ArrowGuide",
         {"attachArrows", "fieldArrows", "unttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"fieldArrowsFtn", "fieldArrows"},
          {"unAttachArrowsFtn", "unttachArrows"},
          {"parkArrowsFtn", "parkArrows"}},
         [] { return game::ArrowGuide::instance.get(); }},
        {"harvestArrowGuide",
         {"goHarvest", "parkHarvest"},
         {{"harvesthArrowsFtn", "goHarvest"}, {"parkArrowsFtn", "parkHarvest"}},
         [] { return game::harvestArrowGuide::instance.get(); }},
        {"horseArrowGuide",
         {"attachArrows", "toStoreArrows", "toGarageArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toStoreArrowsFtn", "toStoreArrows"},
          {"toGarageArrowsFtn", "toGarageArrows"},
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}},
         [] { return game::horseArrowGuide::instance.get(); }},
        {"LoadWheatGuide",
         {"attachArrows", "toLandArrows", "toGarageArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toLandArrowsFtn", "toLandArrows"},
          // The store stage points at the garage.
          {"toStoreArrowsFtn", "toGarageArrows"},
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}},
         [] { return game::LoadWheatGuide::instance.get(); }},
        {"sellwheatGuide",
         {"attachArrows", "toStoreArrows", "toShopArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toShopArrowsFtn", "toShopArrows"},
          {"toStoreArrowsFtn", "toStoreArrows"},
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}},
         nullptr},
        {"patrolArrowGuide",
         {"attachArrows", "comeBackArrows"},
         {{"fillFuelArrowsFtn", "attachArrows"}, {"gotGarageArrowsFtn", "comeBackArrows"}},
         nullptr},
    };
    return cases;
}

class ArrowGuideTest : public rigtest::RigTest {
protected:
    // A guide object named as its class with its groups as children named as their fields, all
    // shown; `extra` is written under the guide's fields, `except` left out of them.
    void open(const GuideCase& c, const std::string& extra = "", const std::string& except = "",
              const std::string& wateringActive = "") {
        // The YAML is put together by indentation. Field lines are indented by ten spaces, so
        // `extra` has to bring the same indent and its own line end.
        std::string yaml = "objects:\n  - name: " + c.guide +
                           "\n    components:\n      - type: " + c.guide + "\n        fields:\n";
        for (const std::string& g : c.groups) {
            // Just the field line is dropped for `except`. The loop below still creates the child,
            // so the group exists and is shown while the guide has no reference to it.
            if (g != except) {
                yaml += "          " + g + ": " + c.guide + "/" + g + "\n";
            }
        }
        yaml += extra;
        yaml += "    children:\n";
        for (const std::string& g : c.groups) {
            yaml += "      - name: " + g + "\n";
        }
        // `wateringActive` is the YAML text "true" or "false", not a flag. Empty means that no
        // watering object is created.
        if (!wateringActive.empty()) {
            yaml += "      - name: wateringArrows\n        active: " + wateringActive + "\n";
        }
        load(yaml);
        step();
    }

    void call(const GuideCase& c, const std::string& handler) {
        // Going through the class and handler names, as scene wiring does, also catches a handler
        // that was renamed or not registered.
        engine::Call wiring{&object(c.guide), c.guide, handler, {}};
        // A fatal failure here returns from this helper alone. The calling test goes on to its
        // next check.
        ASSERT_TRUE(wiring.invoke()) << c.guide << "." << handler;
    }

    // Covers the groups of the table only. `wateringArrows` is not among them and is read through
    // `wateringShown()`.
    std::vector<std::string> shownGroups(const GuideCase& c) {
        std::vector<std::string> out;
        for (const std::string& g : c.groups) {
            if (shown(c.guide + "/" + g)) {
                out.push_back(g);
            }
        }
        return out;
    }

    const GuideCase& arrowGuide() { return guideCases().front(); }
    bool wateringShown() { return shown("ArrowGuide/wateringArrows"); }

    // Records for the whole test, so in a loop over guides an error logged by one also fails the
    // zero-count check of those after it.
    engine::LogCapture log;
};

TEST_F(ArrowGuideTest, AfterEachHandlerOnlyItsGroupIsShownInAnyOrder) {
    for (const GuideCase& c : guideCases()) {
        // All groups start shown, so the very first call has to hide every other group and not
        // just the one of the stage before.
        open(c);
        // Forward, then backward: the turn calls the last handler twice in a row.
        std::vector<std::pair<std::string, std::string>> order = c.handlers;
        // For handlers A, B, C, D the calls run A B C D D C B A. Each handler is reached from both
        // neighbours, and the repeated D shows that a second call does not toggle its group off.
        order.insert(order.end(), c.handlers.rbegin(), c.handlers.rend());
        for (const auto& [handler, group] : order) {
            call(c, handler);
            EXPECT_EQ(shownGroups(c), std::vector<std::string>{group}) << c.guide << "." << handler;
        }
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << c.guide;
    }
}

TEST_F(ArrowGuideTest, GroupFieldsAreNamedAndOrderedForSceneFiles) {
    for (const GuideCase& c : guideCases()) {
        const engine::TypeInfo* type = engine::TypeRegistry::global().find(c.guide);
        ASSERT_NE(type, nullptr) << c.guide;
        std::vector<std::string> fields;
        for (const engine::FieldInfo& f : type->fields) {
            fields.push_back(f.name);
        }
        std::vector<std::string> expected = c.groups;
        // The watering group is a reflected field but no stage of its own, so it is missing from
        // the table. It has to come last, after the four groups.
        if (c.guide == "ArrowGuide") {
            expected.push_back("wateringArrows");
        }
        EXPECT_EQ(fields, expected) << c.guide;
    }
}

TEST_F(ArrowGuideTest, FourGuidesRecordThemselvesAndTheNextSceneOverwrites) {
    engine.scenes().setBuildList({{"Next", guideScenes / "Empty.yaml"}});
    for (const GuideCase& c : guideCases()) {
        // Guides without a recorded instance have a null function in the table, and calling an
        // empty `std::function` would throw.
        if (!c.instance) {
            continue;
        }
        // The second pass is the one that tests overwriting: `instance` was already set by the
        // guide of the first scene and must now be the new component.
        for (int scene = 0; scene < 2; ++scene) {
            ASSERT_TRUE(engine.scenes().loadSceneNow("Next"));
            open(c);
            EXPECT_EQ(c.instance(), object(c.guide).getComponent<engine::Behaviour>())
                << c.guide << " in scene " << scene;
        }
    }
}

TEST_F(ArrowGuideTest, WateringGroupStaysUntilTheDetachStageAndNeverReturns) {
    open(arrowGuide(), "          wateringArrows: ArrowGuide/wateringArrows\n", "", "true");
    // These are the three stages other than detaching. They switch the normal groups as usual but
    // must leave the watering group alone.
    for (const char* handler : {"attachArrowsFtn", "fieldArrowsFtn", "parkArrowsFtn"}) {
        call(arrowGuide(), handler);
        EXPECT_TRUE(wateringShown()) << handler;
    }
    call(arrowGuide(), "unAttachArrowsFtn");
    EXPECT_FALSE(wateringShown());
    EXPECT_EQ(shownGroups(arrowGuide()), std::vector<std::string>{"unttachArrows"});
    // Runs all four handlers, the detach one included, to show that none of them brings the group
    // back once it is hidden.
    for (const auto& [handler, group] : arrowGuide().handlers) {
        call(arrowGuide(), handler);
        EXPECT_FALSE(wateringShown()) << handler;
    }
}

TEST_F(ArrowGuideTest, WateringGroupHiddenByTheSceneStaysHidden) {
    open(arrowGuide(), "          wateringArrows: ArrowGuide/wateringArrows\n", "", "false");
    // The field is set here, but its object starts inactive. A handler that showed the group in
    // its stage would fail this test.
    for (const auto& [handler, group] : arrowGuide().handlers) {
        call(arrowGuide(), handler);
        EXPECT_FALSE(wateringShown()) << handler;
    }
}

TEST_F(ArrowGuideTest, WithoutAWateringGroupTheDetachStageDoesNothingMore) {
    // The watering object exists but the guide is not given it.
    open(arrowGuide(), "", "", "true");
    call(arrowGuide(), "unAttachArrowsFtn");
    EXPECT_EQ(shownGroups(arrowGuide()), std::vector<std::string>{"unttachArrows"});
    EXPECT_TRUE(wateringShown());
    // An unset watering group is optional and passes silently, whereas an unset stage group is
    // logged as an error, as the next test expects.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(ArrowGuideTest, AnUnsetGroupIsLoggedAndTheOthersStillFollow) {
    const GuideCase& horse = guideCases()[2];
    open(horse, "", "toGarageArrows");
    call(horse, "parkArrowsFtn");
    // Nothing hides `toGarageArrows`, since the guide does not know it, so it stays as the scene
    // had it. The other three groups are hidden and `parkArrows` is shown, which proves that the
    // missing one does not stop the handler halfway.
    EXPECT_EQ(shownGroups(horse), (std::vector<std::string>{"toGarageArrows", "parkArrows"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "horseArrowGuide: toGarageArrows names no object; it is left out."));
}

} // namespace
