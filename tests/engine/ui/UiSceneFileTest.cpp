/*
 * Checks that UI controls written in a scene file arrive with their fields set and their entries
 * wired, and that wrong wiring is refused with a message that points at the line. The first test
 * loads one scene, operates it through the UI driver and reads the effects from a Probe on the HUD
 * object. The second builds a small faulty scene for each case and inspects the SceneError.
 */
#include "UiFixture.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene/SceneFile.hpp"

namespace uitest {
namespace {

using engine::SceneError;
using testing::ElementsAre;
using testing::HasSubstr;

class UiSceneFileTest : public UiTest {
protected:
    // Builds all the roots in one call, finishes the builder, and only then brings the roots to
    // life, so nothing wakes while the file is still half built. The objects go into the active
    // scene, where component() looks for them.
    void load(const std::string& text) {
        engine::Scene& scene = engine.scenes().activeScene();
        engine::scenefile::Builder builder(engine::scenefile::parse(text, "ui.yaml"), scene,
                                           engine.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
        for (GameObject* root : scene.roots()) {
            engine::Lifecycle::bringToLife(*root);
        }
    }

    // A component under the first root; an empty path is the root itself.
    template <class T>
    T& component(const std::string& path) {
        // Needs a loaded scene: front() on an empty list of roots is undefined.
        GameObject* root = engine.scenes().activeScene().roots().front();
        GameObject* o = path.empty() ? root : root->findPath(path);
        if (!o || !o->getComponent<T>()) {
            // Throwing ends the test with the path in the message, where a null reference would
            // only crash.
            throw std::runtime_error("nothing of that class at '" + path + "'");
        }
        return *o->getComponent<T>();
    }
};

// Paths in this text start at the root, as in Canvas/HUD, while component() takes them from below
// the root, as in HUD. Pause lists its four entries in the order call, show, hide, call. The
// dropdown's Probe.Add() has empty parentheses on purpose, because its argument is the chosen
// index.
const char* const hudScene = R"yaml(
objects:
  - name: Canvas
    components: [{type: Canvas, fields: {sortOrder: 2}}]
    children:
      - name: HUD
        components: [{type: Probe, fields: {label: hud}}]
      - name: Dialog
        active: false
      - name: Fade
        components:
          - type: RectTransform
            fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - type: Image
            fields:
              color: [0, 0, 0, 1.1]
              type: Filled
              fillMethod: Horizontal
              fillOrigin: 1
              fillAmount: 0.3
              raycastTarget: false
      - name: Pause
        position: [0, -300, 0]
        components:
          - type: RectTransform
            fields: {sizeDelta: [120, 60]}
          - type: Image
          - type: Button
            fields:
              onClick:
                - {target: Canvas/HUD, call: "Probe.Ping()"}
                - {show: Canvas/Dialog}
                - {hide: Canvas/Fade}
                - {target: Canvas/HUD, call: "Probe.Add(5)"}
      - name: Language
        position: [0, 200, 0]
        components:
          - type: RectTransform
            fields: {sizeDelta: [300, 40]}
          - type: Image
          - type: Dropdown
            fields:
              options: [English, Hindi, Urdu]
              value: 1
              captionText: Canvas/Language/Label
              onValueChanged:
                - {target: Canvas/HUD, call: "Probe.Add()"}
                - {target: Canvas/HUD, call: "Probe.Pong()"}
        children:
          - name: Label
            components:
              - type: Text
                fields: {fontSize: 24, alignment: MiddleLeft, wrap: false, localizationKey: lang}
)yaml";

TEST_F(UiSceneFileTest, ControlsAndTheirEntriesComeFromASceneFile) {
    load(hudScene);
    auto& fade = component<ui::Image>("Fade");
    // An alpha above 1 is kept as written, not clamped.
    EXPECT_EQ(fade.color, (engine::Color{0, 0, 0, 1.1f}));
    EXPECT_EQ(fade.type, ui::ImageType::Filled);
    EXPECT_EQ(fade.fillMethod, ui::FillMethod::Horizontal);
    EXPECT_EQ(fade.fillOrigin, 1);
    EXPECT_EQ(fade.fillAmount(), 0.3f);
    EXPECT_FALSE(fade.raycastTarget);
    auto& label = component<ui::Text>("Language/Label");
    EXPECT_EQ(label.text, "Hindi"); // the caption follows the dropdown's value
    EXPECT_EQ(label.alignment, ui::TextAnchor::MiddleLeft);
    EXPECT_EQ(label.localizationKey, "lang");
    EXPECT_EQ(component<ui::Canvas>("").sortOrder, 2);
    // Empties the recorded calls, so that the next take() holds only what the click caused.
    take();

    EXPECT_TRUE(ui::driver::click("Canvas/Pause"));
    EXPECT_THAT(take(), ElementsAre("hud.Ping"));
    // Exactly 5, from Add(5) alone: had loading value 1 already run onValueChanged, the index 1
    // would have been added as well.
    EXPECT_EQ(component<testsupport::Probe>("HUD").number, 5);
    // find() returns active objects only: Dialog began inactive and was shown, while Fade still
    // exists but is hidden.
    EXPECT_TRUE(engine.find("Canvas/Dialog"));
    EXPECT_FALSE(engine.find("Canvas/Fade"));

    // The empty parentheses of Probe.Add hand it the new index.
    EXPECT_TRUE(ui::driver::chooseOption("Canvas/Language", 2));
    // 5 from the click plus the index 2 makes 7. Add records no call of its own, so only Pong,
    // which takes no argument, appears in the list.
    EXPECT_EQ(component<testsupport::Probe>("HUD").number, 7);
    EXPECT_THAT(take(), ElementsAre("hud.Pong"));
}

TEST_F(UiSceneFileTest, WiringErrorsNameTheFileAndLine) {
    struct Case {
        const char* type;
        const char* field;
        const char* message;
    };
    // The raw strings need the ~ in their delimiter because the text itself contains a closing
    // parenthesis followed by a quote. Probe.Add() is an error under a Button, since a click has
    // no value to hand over, though the same text is valid under a Dropdown.
    const Case cases[] = {
        {"Button", R"~(onClick: [{target: Canvas/HUD, call: "Nope.Ping()"}])~",
         "a component class, not 'Nope'"},
        {"Button", R"~(onClick: [{target: Canvas/HUD, call: "Probe.Jump()"}])~",
         "a method of Probe, not 'Jump'"},
        {"Button", R"~(onClick: [{target: Canvas/HUD, call: "Probe.Add(\"x\")"}])~",
         "Probe.Add takes an int, not '\"x\"'"},
        {"Button", R"~(onClick: [{target: Canvas/HUD, call: "Probe.Add()"}])~",
         "Probe.Add takes an int, not ''"},
        {"Button", R"~(onClick: [{target: Canvas/HUD, call: "Probe.Ping(3)"}])~",
         "Probe.Ping takes no argument"},
        {"Button", R"~(onClick: [{target: Canvas/Nowhere, call: "Probe.Ping()"}])~",
         "no object at the path 'Canvas/Nowhere'"},
        {"Button", R"~(onClick: [{target: Canvas/Btn, call: "Probe.Ping()"}])~",
         "the object 'Canvas/Btn' has no Probe"},
        {"Button", R"~(onClick: [{show: Canvas/Nowhere}])~", "no object at the path"},
        {"Button", R"~(onClick: [{hide: ~}])~", "expected an object to hide"},
        {"Button", R"~(onClick: [{open: Canvas/HUD}])~", "expected an entry as"},
        {"Dropdown", R"~(onValueChanged: [{target: Canvas/HUD, call: "Probe.Add(\"x\")"}])~",
         "Probe.Add takes an int"},
        {"Dropdown", R"~(onValueChanged: [{target: Canvas/HUD, call: "Nope.Add()"}])~",
         "a component class, not 'Nope'"},
        {"Image", "type: Filed", "expected one of Simple, Filled, not 'Filed'"},
        {"Text", "alignment: Middle", "expected one of UpperLeft, UpperCenter"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        std::string text = "objects:\n"
                           "  - name: Canvas\n"
                           "    components: [{type: Canvas}]\n"
                           "    children:\n"
                           "      - name: HUD\n"
                           "        components: [{type: Probe}]\n"
                           "      - name: Btn\n"
                           "        components:\n"
                           "          - type: " +
                           std::string(k.type) +
                           "\n"
                           "            fields:\n"
                           "              " +
                           k.field + "\n";
        try {
            // Each case gets a scene of its own, so what a failed build leaves behind cannot reach
            // the next case.
            engine::Scene scene("wiring", -1);
            engine::scenefile::Builder builder(engine::scenefile::parse(text, "ui.yaml"), scene,
                                               engine.assets());
            builder.buildNext(builder.rootCount());
            builder.finish();
            // Reached only when parsing and building both went through. An exception of another
            // type is not caught here and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(), HasSubstr("ui.yaml:11: "));
            EXPECT_THAT(e.what(), HasSubstr(k.message));
        }
    }
}

} // namespace
} // namespace uitest
