#include "packages/localization/LocalizedTexts.hpp"

#include "engine/core/Scene.hpp"
#include "engine/runtime/Modules.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/localization/LocalizationAssets.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using engine::GameObject;
using engine::ui::Text;
using packages::Localization;

namespace {

constexpr const char* strings = R"(
play:
  en: Play
  hi: खेलें
  ar: العب
  ur: کھیلیں
levelComplete:
  en: Level complete!
  hi: स्तर पूरा हुआ!
  ar: اكتملت المرحلة!
  ur: لیول مکمل!
)";

// A shown and a hidden keyed label, and a label that code fills in. The scene's own texts are
// placeholders, so a label showing a table text was set by the localization.
constexpr const char* menu = R"(
objects:
  - name: Canvas
    components:
      - type: Canvas
      - type: TitleReader
    children:
      - name: Title
        components:
          - type: RectTransform
          - type: Text
            fields: {text: "-", localizationKey: play}
      - name: Dialog
        active: false
        children:
          - name: Message
            components:
              - type: RectTransform
              - type: Text
                fields: {text: "-", localizationKey: levelComplete}
      - name: Coins
        components:
          - type: RectTransform
          - type: Text
            fields: {text: "5000"}
)";

// What the title shows when the scene's behaviours start.
class TitleReader : public engine::Behaviour {
public:
    inline static std::string seen;

    static void reflect(engine::TypeBuilder<TitleReader>&) {}

protected:
    void start() override { seen = gameObject().findPath("Title")->getComponent<Text>()->text; }
};

// The test's asset folder: its table and its one scene.
struct AssetFolder : testsupport::TempFolder {
    AssetFolder() {
        testsupport::writeBytes(path / "localization" / "strings.yaml", strings);
        testsupport::writeBytes(path / "scenes" / "Menu.yaml", menu);
    }
};

class LocalizedTextsTest : protected AssetFolder, public testsupport::EngineTest {
protected:
    LocalizedTextsTest() : EngineTest(path) {
        engine::registerEngineModules(engine.assets());
        engine::registerType<TitleReader, engine::Behaviour>("TitleReader");
        TitleReader::seen.clear();
        packages::registerLocalizationAssets(engine.assets());
        engine.scenes().setBuildList({{"Menu", path / "scenes" / "Menu.yaml"}});
    }
    ~LocalizedTextsTest() override { engine::statics::resetAll(); }

    GameObject& canvas() {
        for (GameObject* root : engine.scenes().activeScene().roots()) {
            if (root->name() == "Canvas") {
                return *root;
            }
        }
        throw std::runtime_error("no canvas");
    }
    Text& label(std::string_view path) { return *canvas().findPath(path)->getComponent<Text>(); }
    const std::string& shown(std::string_view path) { return label(path).text; }
};

TEST_F(LocalizedTextsTest, ASwitchChangesShownAndHiddenTextsAtOnceAndLeavesPlainOnes) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Menu"));
    step();
    EXPECT_EQ(shown("Title"), "Play");
    EXPECT_EQ(shown("Coins"), "5000");

    ASSERT_TRUE(Localization::current().setLanguage("Hindi (India)"));
    EXPECT_EQ(shown("Title"), "खेलें");
    EXPECT_EQ(shown("Dialog/Message"), "स्तर पूरा हुआ!");
    EXPECT_EQ(shown("Coins"), "5000");

    ASSERT_TRUE(Localization::current().setLanguage("Urdu (Pakistan)"));
    EXPECT_EQ(shown("Title"), "کھیلیں");
    EXPECT_EQ(shown("Dialog/Message"), "لیول مکمل!");

    EXPECT_FALSE(Localization::current().setLanguage("Hindi"));
    EXPECT_EQ(shown("Title"), "کھیلیں");
}

TEST_F(LocalizedTextsTest, TextsLoadedShownOrMadeAfterASwitchShowTheNewLanguage) {
    ASSERT_TRUE(Localization::current().setLanguage("Arabic (Egypt)"));
    engine.scenes().loadScene("Menu");
    step(); // the scene replaces the empty one at the end of this frame
    step();
    EXPECT_EQ(TitleReader::seen, "العب"); // already so when the new scene's code first runs
    EXPECT_EQ(shown("Title"), "العب");

    canvas().findPath("Dialog")->setActive(true);
    step();
    EXPECT_EQ(shown("Dialog/Message"), "اكتملت المرحلة!");

    GameObject& later = make("Later", &canvas());
    later.addComponent<engine::ui::RectTransform>();
    Text& made = later.addComponent<Text>();
    made.localizationKey = "levelComplete";
    label("Title").text = "written by code";
    step();
    EXPECT_EQ(made.text, "اكتملت المرحلة!");
    EXPECT_EQ(shown("Title"), "العب"); // the key wins over text written into a keyed label

    made.localizationKey = "play";
    step();
    EXPECT_EQ(made.text, "العب");
}

TEST_F(LocalizedTextsTest, StartingTheServiceShowsTheStoredLanguage) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Menu"));
    step();
    {
        Localization earlierRun(path);
        ASSERT_TRUE(earlierRun.setLanguage("Hindi (India)"));
    }
    EXPECT_EQ(shown("Title"), "Play"); // another service changes no texts of the scene
    Localization::start(path);
    EXPECT_EQ(shown("Title"), "खेलें");
    EXPECT_EQ(shown("Dialog/Message"), "स्तर पूरा हुआ!");
}

// Each shown keyed Text keeps the text it looked up last until its key or the language changes.
TEST_F(LocalizedTextsTest, AShownTextFollowsAKeyChangedWhileHiddenAndOutlivesTextsThatGo) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Menu"));
    step();
    GameObject& dialog = *canvas().findPath("Dialog");
    dialog.setActive(true);
    step();
    EXPECT_EQ(shown("Dialog/Message"), "Level complete!");

    dialog.setActive(false);
    label("Dialog/Message").localizationKey = "play";
    label("Dialog/Message").text = "written while hidden";
    step();
    EXPECT_EQ(shown("Dialog/Message"), "written while hidden"); // hidden texts wait
    dialog.setActive(true);
    step();
    EXPECT_EQ(shown("Dialog/Message"), "Play");

    dialog.setActive(false);
    ASSERT_TRUE(Localization::current().setLanguage("Hindi (India)"));
    label("Dialog/Message").text = "written while hidden";
    dialog.setActive(true);
    step();
    EXPECT_EQ(shown("Dialog/Message"), "खेलें");

    // The title woke first: with it gone, the later texts move up the engine's list.
    engine.destroyImmediate(*canvas().findPath("Title"));
    label("Dialog/Message").localizationKey = "levelComplete";
    label("Coins").text = "4000";
    step();
    EXPECT_EQ(shown("Dialog/Message"), "स्तर पूरा हुआ!");
    EXPECT_EQ(shown("Coins"), "4000");
    label("Dialog/Message").text = "written by code";
    step();
    EXPECT_EQ(shown("Dialog/Message"), "स्तर पूरा हुआ!");
}

} // namespace
