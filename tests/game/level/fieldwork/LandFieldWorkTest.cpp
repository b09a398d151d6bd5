#include "LandFixture.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"

using game::LandChecker;

namespace {

class LandFieldWork : public landtest::LandTest {
protected:
    // Counting steps from 0 until the progress is no longer below 100, and where they end.
    static int stepsToFull(float increment, float* end = nullptr) {
        float v = 0;
        int n = 0;
        for (; v < LandChecker::fullProgress; ++n) {
            v += increment;
        }
        if (end) {
            *end = v;
        }
        return n;
    }
    // The completion shows on the next step: the driving UI (hidden by the registry 0.1 s after
    // start) is shown first, so its hiding shows too.
    void completionStep() {
        object("Canvas/DrivingUI").setActive(true);
        physicsSteps(1);
    }
    bool completed() { return LandChecker::goBackToGarage; }
};

} // namespace

TEST_F(LandFieldWork, WorkingTagsCountAboveTwoKmhAndCompleteOnTheFirstStepAtOneHundred) {
    struct Case {
        const char* tag;
        float increment;     // 0: the harvester, which copies the harvest counter
        const char* effect;  // shown while working, hidden by the completion
        const char* textAt1; // after the first counting step
    };
    for (const Case& c :
         {Case{"landCultivate", 0.025f, nullptr, "00%"},
          Case{"landSprayer", 0.01f, "SprayLand", "00%"},
          Case{"landSeedDrill", 0.025f, "SeedLand", "00%"},
          Case{"landWatering", 0.01f, "WaterLand", "00%"}, Case{"harvester", 0, nullptr, "37%"}}) {
        engine::statics::resetAll();
        LandChecker::harvestCount = 37;
        open();
        work(c.tag);
        lowerCultivator(true);
        auto effectShown = [&] { return c.effect && shown(c.effect); };

        // Standing, and at exactly 2 km/h: the text comes up, nothing counts.
        for (float kmh : {0.0f, 2.0f}) {
            drive(kmh);
            physicsSteps(3);
            EXPECT_EQ(rig().speed(), kmh) << c.tag;
            EXPECT_TRUE(shown("Canvas/Progress")) << c.tag;
            EXPECT_EQ(field().progress(), 0) << c.tag << " at " << kmh;
            EXPECT_EQ(progressText(), "") << c.tag;
            EXPECT_FALSE(effectShown()) << c.tag;
        }
        // The image follows the text in the next frame's update.
        EXPECT_TRUE(shown("Canvas/ProgressImg")) << c.tag;

        drive(2.01f);
        physicsSteps(1);
        EXPECT_EQ(field().progress(), c.increment > 0 ? c.increment : 37) << c.tag;
        EXPECT_EQ(progressText(), c.textAt1) << c.tag;
        EXPECT_EQ(effectShown(), c.effect != nullptr) << c.tag;

        float end = 100;
        if (c.increment > 0) {
            // The increments are not clamped: the progress ends just above 100.
            physicsSteps(stepsToFull(c.increment, &end) - 1);
        } else {
            LandChecker::harvestCount = 100;
            physicsSteps(1);
        }
        EXPECT_EQ(field().progress(), end) << c.tag;
        EXPECT_EQ(progressText(), "100%") << c.tag;
        EXPECT_FALSE(completed()) << c.tag;
        EXPECT_FALSE(fadingOut()) << c.tag;

        completionStep();
        EXPECT_TRUE(completed()) << c.tag;
        EXPECT_TRUE(fadingOut()) << c.tag;
        EXPECT_FALSE(shown("Canvas/DrivingUI")) << c.tag;
        EXPECT_TRUE(rig().frozen()) << c.tag;
        EXPECT_FALSE(effectShown()) << c.tag;
        EXPECT_EQ(field().progress(), end) << c.tag;
        EXPECT_FALSE(shown("Canvas/ComeBack")) << c.tag;

        seconds(1);
        EXPECT_TRUE(shown("Canvas/ComeBack")) << c.tag;
        EXPECT_TRUE(shown("Canvas/DrivingUI")) << c.tag;
        EXPECT_TRUE(game::fadeInOut::instance->fadein) << c.tag;
        EXPECT_FALSE(shown("Canvas/BuyFuel")) << c.tag;
        EXPECT_TRUE(rig().frozen()) << c.tag;
    }
}

TEST_F(LandFieldWork, LoadingSpotsCompleteOnTheirFirstStepAtAnySpeed) {
    struct Case {
        const char* tag;
        const char* dialog;
        bool bagsWithDialog;
    };
    for (const Case& c :
         {Case{"landTrolly", "Canvas/ComeBack", true}, Case{"landCart", "Canvas/BuyFuel", false}}) {
        engine::statics::resetAll();
        open();
        work(c.tag);
        drive(0);
        completionStep();
        EXPECT_TRUE(completed()) << c.tag;
        EXPECT_TRUE(fadingOut()) << c.tag;
        EXPECT_FALSE(shown("Canvas/DrivingUI")) << c.tag;
        EXPECT_TRUE(rig().frozen()) << c.tag;
        // The bags are not the progress text: nothing is written or shown yet.
        EXPECT_FALSE(shown("Canvas/Progress")) << c.tag;
        EXPECT_EQ(field().progress(), 0) << c.tag;

        seconds(1);
        EXPECT_TRUE(shown(c.dialog)) << c.tag;
        EXPECT_TRUE(shown("Canvas/DrivingUI")) << c.tag;
        EXPECT_TRUE(game::fadeInOut::instance->fadein) << c.tag;
        EXPECT_EQ(shown("Canvas/Progress"), c.bagsWithDialog) << c.tag;
        EXPECT_TRUE(rig().frozen()) << c.tag;
    }
}

TEST_F(LandFieldWork, EachColliderWithTheTagCountsOncePerStep) {
    open();
    work("landSeedDrill");
    object("Rig/Blade2").setTag("landSeedDrill");
    drive(5);
    physicsSteps(1);
    EXPECT_EQ(field().progress(), 0.025f + 0.025f);
}

TEST_F(LandFieldWork, ARaisedOrStandingCultivatorNeverCountsNorCompletes) {
    open();
    work("landCultivate");
    drive(10);
    lowerCultivator(false);
    physicsSteps(5);
    EXPECT_TRUE(shown("Canvas/Progress"));
    EXPECT_EQ(field().progress(), 0);
    EXPECT_EQ(patches(), 0);

    lowerCultivator(true);
    physicsSteps(280);
    EXPECT_EQ(progressText(), "07%");
    // The text rounds, so it reads 100% from about 99.5, before the field can complete.
    physicsSteps(3979 - 280);
    EXPECT_EQ(progressText(), "99%");
    physicsSteps(1);
    EXPECT_GE(field().progress(), 99.5f);
    EXPECT_LT(field().progress(), 99.6f);
    EXPECT_EQ(progressText(), "100%");
    physicsSteps(4000 - 3980);
    EXPECT_GE(field().progress(), 100);
    EXPECT_FALSE(completed());

    // At 100 it waits for the next step at speed with the cultivator down.
    drive(0);
    physicsSteps(10);
    EXPECT_FALSE(completed());
    drive(2);
    physicsSteps(10);
    EXPECT_FALSE(completed());
    drive(10);
    lowerCultivator(false);
    physicsSteps(10);
    EXPECT_FALSE(completed());
    EXPECT_FALSE(fadingOut());
    lowerCultivator(true);
    completionStep();
    EXPECT_TRUE(completed());
    EXPECT_TRUE(rig().frozen());
}

TEST_F(LandFieldWork, TheFirstCompletionLatchesEveryFieldUntilOneStartsAnew) {
    open();
    engine::GameObject& first = object("Field");
    engine::GameObject& second = engine.instantiate(first, {200, 0, 0}, {1, 0, 0, 0});
    work("landTrolly");
    physicsSteps(1);
    ASSERT_TRUE(completed());
    seconds(1);
    ASSERT_TRUE(shown("Canvas/ComeBack"));
    object("Canvas/ComeBack").setActive(false);

    // The frozen rig is carried into the second field, started before the first completed.
    object("Rig").transform().setPosition({200, 2, 0});
    completionStep();
    seconds(2);
    EXPECT_FALSE(fadingOut());
    EXPECT_TRUE(shown("Canvas/DrivingUI"));
    EXPECT_FALSE(shown("Canvas/ComeBack"));
    EXPECT_FALSE(second.getComponent<LandChecker>()->isInvoking("instPanel"));

    // A field that starts later clears the latch and completes.
    engine::GameObject& third = engine.instantiate(first, {400, 0, 0}, {1, 0, 0, 0});
    object("Rig").transform().setPosition({400, 2, 0});
    completionStep();
    EXPECT_TRUE(completed());
    EXPECT_TRUE(fadingOut());
    EXPECT_TRUE(third.getComponent<LandChecker>()->isInvoking("instPanel"));
}

TEST_F(LandFieldWork, StartShowsTheProgressOnlyInTheCornPickingLevel) {
    struct Case {
        const char* scene;
        const char* crop;
        bool progress;
    };
    for (const Case& c :
         {Case{"12Level8Harvester", "Corn", true}, Case{"12Level8Harvester", "Wheat", false},
          Case{"12Level8Harvester", "corn", false}, Case{"5Level1", "Corn", false}}) {
        engine.settings().setString("Crop", c.crop);
        engine.settings().setInt("v_Cash", 1234);
        // A latch left by the scene before.
        LandChecker::goBackToGarage = true;
        open(c.scene);
        EXPECT_FALSE(completed()) << c.scene << " " << c.crop;
        EXPECT_EQ(shown("Canvas/Progress"), c.progress) << c.scene << " " << c.crop;
        // The scene has the image shown; it follows the progress object.
        EXPECT_EQ(shown("Canvas/ProgressImg"), c.progress) << c.scene << " " << c.crop;
        EXPECT_EQ(object("Canvas/Coins").getComponent<engine::ui::Text>()->text, " 1234");
    }
}

TEST_F(LandFieldWork, TheGotItButtonOpensTheDetachZoneClosesTheFieldAndReleasesTheRig) {
    open();
    work("landTrolly");
    seconds(1.1f);
    ASSERT_TRUE(shown("Canvas/ComeBack"));
    ASSERT_TRUE(rig().frozen());
    auto& audio = engine::AudioSystem::current();
    audio.clearStarts();

    field().comeBackGotItBtnFtn();
    EXPECT_FALSE(shown("Canvas/ComeBack"));
    EXPECT_TRUE(shown("DetachZone"));
    EXPECT_FALSE(shown("Field"));
    EXPECT_FALSE(rig().frozen());
    ASSERT_EQ(audio.starts().size(), 1u);
    EXPECT_EQ(audio.starts()[0].clip, "click");
}

// A field with nothing set, no scene services, and a tagged body that is no vehicle.
TEST_F(LandFieldWork, ABareFieldLogsWhatIsMissingAndCountsNothingWithoutAVehicle) {
    engine::LogCapture log;
    load(R"(
objects:
  - name: Field
    components:
      - type: BoxCollider
        fields: { isTrigger: true, size: [20, 20, 20] }
      - type: LandChecker
  - name: Cart
    tag: landCultivate
    components:
      - type: Rigidbody
        fields: { isKinematic: true }
      - type: BoxCollider
)");
    lowerCultivator(true);
    physicsSteps(3);
    auto& land = *object("Field").getComponent<LandChecker>();
    EXPECT_EQ(land.progress(), 0);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "ShowCult names no object"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "ProgressImg names no object"));

    object("Cart").setTag("landTrolly");
    seconds(1.1f);
    EXPECT_TRUE(completed());
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no fadeInOut"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "no GameController"));
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "comeBackInstPanel names no"));
}
