/*
 * Drives calls written as text in a scene file, from parsing to the method that runs at the end.
 * The tests go through build(), which makes a scene with two roots, HUD first and Button second,
 * and they then fetch components by that order. Button's list is filled from the text, and
 * invoking its entries leaves traces in the fields of HUD's component. Bad wiring must show up
 * while the scene is built, as an error naming the place in the text, whereas a target that dies
 * later must only make the call fail and log.
 */
#include "engine/core/Call.hpp"

#include "engine/scene/SceneFile.hpp"
#include "support/EngineFixture.hpp"

using testsupport::EngineTest;
using testsupport::Probe;

namespace {

// A control-like component with a list of wired calls.
class Wired : public engine::Behaviour {
public:
    std::vector<engine::Call> onClick;
    static void reflect(engine::TypeBuilder<Wired>& t) { t.field("onClick", &Wired::onClick); }
    void click() {
        for (const auto& call : onClick) {
            call.invoke();
        }
    }
};

// One method for each kind of argument: int, float, string, object and none. They leave their mark
// in fields, so a test can tell what arrived.
class Receiver : public engine::Behaviour {
public:
    int cash = 0;
    float angle = 0;
    std::string text;
    engine::GameObject* clicked = nullptr;
    static void reflect(engine::TypeBuilder<Receiver>& t) {
        t.method("AddCash", &Receiver::AddCash)
            .method("moveCultvtr", &Receiver::moveCultvtr)
            .method("Say", &Receiver::Say)
            .method("ClickIconURL", &Receiver::ClickIconURL)
            .method("PauseFtn", &Receiver::PauseFtn);
    }
    // Adds instead of assigning, so that two calls in one click both show in the result.
    void AddCash(int n) { cash += n; }
    void moveCultvtr(float a) { angle = a; }
    void Say(const std::string& s) { text = s; }
    void ClickIconURL(engine::GameObject* o) { clicked = o; }
    void PauseFtn() { cash = -1; }
};

} // namespace

class Calls : public EngineTest {
protected:
    // The names given here are the ones the scene text uses, under "type:" and before the dot in
    // "Class.method", so they must be registered before build() parses anything.
    Calls() {
        engine::registerType<Wired, engine::Behaviour>("Wired");
        engine::registerType<Receiver, engine::Behaviour>("Receiver");
    }

    // Builds a scene whose "Button" wires the given calls at "HUD" (a hidden Receiver).
    void build(const std::string& calls) {
        std::string text = "objects:\n"
                           "  - name: HUD\n"
                           "    active: false\n"
                           "    components:\n"
                           "      - type: Receiver\n"
                           "    children:\n"
                           "      - name: Icon1\n"
                           "  - name: Button\n"
                           "    components:\n"
                           "      - type: Wired\n"
                           "        fields:\n"
                           "          onClick:\n" +
                           calls;
        // A build that throws leaves its scene behind; the next build replaces it, so cases in a
        // loop don't see each other's objects.
        scene = std::make_unique<engine::Scene>("calls", -1);
        engine::scenefile::Builder builder(engine::scenefile::parse(text, "calls.yaml"), *scene,
                                           engine.assets());
        builder.buildNext(builder.rootCount());
        builder.finish();
    }

    // Owns the objects: pointers fetched from roots() are good until the next build() or the end
    // of the test.
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(Calls, WiredCallsReachHiddenTargetsWithTheirArguments) {
    // The string argument is escaped twice: C++ turns \\\" into \", and the YAML reader turns that
    // into a plain quote, so the call text reads Receiver.Say("hi there").
    build("            - {target: HUD, call: \"Receiver.AddCash(1000)\"}\n"
          "            - {target: HUD, call: \"Receiver.moveCultvtr(20)\"}\n"
          "            - {target: HUD, call: \"Receiver.Say(\\\"hi there\\\")\"}\n"
          "            - {target: HUD, call: \"Receiver.ClickIconURL(HUD/Icon1)\"}\n"
          "            - {target: HUD, call: \"Receiver.AddCash(-5)\"}\n");
    auto* button = scene->roots()[1]->getComponent<Wired>();
    auto* receiver = scene->roots()[0]->getComponent<Receiver>();
    button->click();
    // 0 + 1000 - 5: both AddCash entries ran, once each.
    EXPECT_EQ(receiver->cash, 995);
    EXPECT_FLOAT_EQ(receiver->angle, 20);
    EXPECT_EQ(receiver->text, "hi there");
    EXPECT_EQ(receiver->clicked, scene->roots()[0]->findChild("Icon1"));
}

TEST_F(Calls, WiringFaultsNameTheLineAndWhatIsWrong) {
    struct Case {
        std::string call;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"{target: HUD, call: \"NoClass.AddCash(1)\"}", "a component class, not 'NoClass'"},
             {"{target: HUD, call: \"Receiver.Missing()\"}", "a method of Receiver, not 'Missing'"},
             {"{target: HUD, call: \"Receiver.AddCash(1.5)\"}", "Receiver.AddCash takes an int"},
             {"{target: HUD, call: \"Receiver.PauseFtn(3)\"}", "takes no argument, not '3'"},
             {"{target: HUD, call: \"Receiver.Say(hi)\"}", "in double quotes"},
             {"{target: HUD, call: \"Receiver AddCash\"}", "\"Class.method(arg)\""},
             {"{target: Button, call: \"Receiver.PauseFtn()\"}", "'Button' has no Receiver"},
             {"{target: Nowhere, call: \"Receiver.PauseFtn()\"}", "Nowhere"},
             {"{call: \"Receiver.PauseFtn()\"}", "{target: <object path>"},
         }) {
        // Caught by hand because the message itself is checked. ADD_FAILURE doesn't stop the loop,
        // so the remaining cases still run.
        try {
            build("            - " + c.call + "\n");
            ADD_FAILURE() << "no error for " << c.call;
        } catch (const engine::SceneError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("calls.yaml:13:"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST_F(Calls, ACallWithoutALiveTargetIsLoggedNotFatal) {
    build("            - {target: HUD, call: \"Receiver.PauseFtn()\"}\n");
    engine::Lifecycle::bringToLife(*scene->roots()[0]);
    // Fetched before HUD is destroyed, while Button is sure to be at index 1.
    auto* button = scene->roots()[1]->getComponent<Wired>();
    engine.destroyImmediate(*scene->roots()[0]);
    engine::LogCapture log;
    EXPECT_FALSE(button->onClick[0].invoke());
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "Receiver.PauseFtn"));
}
