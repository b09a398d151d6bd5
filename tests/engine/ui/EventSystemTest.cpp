#include "UiFixture.hpp"

namespace uitest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// A steering wheel of the game's own: records the pointer events it receives.
class Wheel : public engine::Behaviour, public ui::PointerHandler {
public:
    std::vector<std::string> seen;
    void onPointerDown(const ui::PointerEvent& e) override { seen.push_back("down " + at(e)); }
    void onPointerDrag(const ui::PointerEvent& e) override { seen.push_back("drag " + at(e)); }
    void onPointerClick(const ui::PointerEvent&) override { seen.push_back("click"); }
    void onPointerUp(const ui::PointerEvent& e) override { seen.push_back("up " + at(e)); }

private:
    static std::string at(const ui::PointerEvent& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
};

class EventSystemTest : public UiTest {
protected:
    // Buttons that ping their own probe when clicked.
    ui::Button& pinger(const std::string& name, GameObject& parent, Vec2 position,
                       Vec2 size = {100, 50}) {
        ui::Button& b = button(name, parent, position, size);
        probe(b.gameObject(), name);
        b.onClick.push_back(callEntry(b.gameObject(), "Probe", "Ping"));
        return b;
    }

    void mouseClick(Vec2 at) {
        engine.input().setMousePosition(at);
        engine.input().pressMouse(0);
        engine.input().releaseMouse(0);
        step();
    }

    std::vector<std::string> pings() {
        std::vector<std::string> out;
        for (const std::string& e : take()) {
            if (e.ends_with(".Ping") || e.ends_with(".Pong")) {
                out.push_back(e);
            }
        }
        return out;
    }
};

TEST_F(EventSystemTest, TheTopmostTargetTakesThePointer) {
    GameObject& low = canvas("Low", 0);
    GameObject& high = canvas("High", 5);
    GameObject& lowest = canvas("Lowest", -1); // woke last, still drawn first
    pinger("Back", lowest, {0, 0}, {600, 600});
    pinger("Under", low, {0, 0}, {400, 400});
    pinger("Over", low, {50, 0}, {400, 400});   // a later sibling
    pinger("Top", high, {-300, 0}, {100, 100}); // a higher canvas, off to the left
    ui::Button& child = pinger("Child", *low.findChild("Under"), {-150, 0}, {60, 60});
    step();
    take();

    struct Case {
        Vec2 at;
        const char* hit;
    };
    for (const Case& k :
         {Case{{640, 360}, "Over"}, Case{{460, 360}, "Child"}, Case{{440, 250}, "Under"},
          Case{{345, 360}, "Top"}, Case{{640, 640}, "Back"}, Case{{20, 20}, nullptr}}) {
        SCOPED_TRACE(k.hit ? k.hit : "nothing");
        GameObject* hit = events().raycast(k.at);
        EXPECT_EQ(hit ? hit->name() : "nothing", k.hit ? k.hit : "nothing");
        mouseClick(k.at);
        if (k.hit) {
            EXPECT_THAT(pings(), ElementsAre(std::string(k.hit) + ".Ping"));
        } else {
            EXPECT_THAT(pings(), IsEmpty());
        }
    }

    // A label over a button passes its pointers to the button; one that is no raycast target
    // lets them through to what is below.
    auto& label = element("Label", child.gameObject(), {0, 0}, {60, 60}).addComponent<ui::Text>();
    EXPECT_TRUE(ui::driver::clickAt({460, 360}));
    EXPECT_THAT(pings(), ElementsAre("Child.Ping"));
    label.raycastTarget = false;
    child.gameObject().getComponent<ui::Image>()->raycastTarget = false;
    EXPECT_TRUE(ui::driver::clickAt({460, 360}));
    EXPECT_THAT(pings(), ElementsAre("Under.Ping"));
}

TEST_F(EventSystemTest, HiddenAndMaskedObjectsAreNotHit) {
    GameObject& root = canvas();
    pinger("Floor", root, {0, 0}, {1000, 600});
    GameObject& panel = element("Panel", root, {0, 0}, {200, 200});
    panel.addComponent<ui::Mask>();
    pinger("Wide", panel, {0, 0}, {800, 100}); // sticks out of the masked panel
    ui::Button& hidden = pinger("Hidden", root, {0, 200}, {100, 100});
    step();
    take();

    EXPECT_TRUE(ui::driver::clickAt({640, 360}));
    EXPECT_TRUE(ui::driver::clickAt({900, 360})); // the clipped part of Wide: the floor below
    hidden.gameObject().setActive(false);
    EXPECT_TRUE(ui::driver::clickAt({640, 560}));
    EXPECT_THAT(pings(), ElementsAre("Wide.Ping", "Floor.Ping", "Floor.Ping"));

    // The driver refuses controls that cannot be reached, with the reason.
    LogCapture log;
    EXPECT_FALSE(ui::driver::click("Canvas/Hidden"));
    EXPECT_FALSE(ui::driver::click("Canvas/Floor")); // its middle is under the panel's Wide
    EXPECT_TRUE(log.containsSubstring(LogLevel::Warning, "'Canvas/Panel/Wide' is over it"));
    EXPECT_TRUE(ui::driver::click("Canvas/Panel/Wide"));
    EXPECT_THAT(pings(), ElementsAre("Wide.Ping"));
}

TEST_F(EventSystemTest, ANonInteractableButtonNeverCalls) {
    GameObject& root = canvas();
    ui::Button& level = pinger("Level", root, {0, 0});
    level.interactable = false;
    step();
    take();

    mouseClick({640, 360});
    EXPECT_TRUE(ui::driver::click("Canvas/Level")); // reached, and nothing happens
    auto held = ui::driver::press("Canvas/Level");
    ASSERT_TRUE(held);
    EXPECT_FALSE(level.held());
    // Unlocked while a pointer is down: that pointer still does nothing.
    level.interactable = true;
    ui::driver::release(*held);
    EXPECT_THAT(pings(), IsEmpty());

    EXPECT_TRUE(ui::driver::click("Canvas/Level"));
    EXPECT_THAT(pings(), ElementsAre("Level.Ping"));
}

TEST_F(EventSystemTest, ClickEntriesRunInOrderAndReachHiddenTargets) {
    GameObject& root = canvas();
    GameObject& hud = make("HUD", &root);
    probe(hud, "hud");
    GameObject& dialog = make("Dialog", &root, false);
    GameObject& panel = make("Panel", &root);
    GameObject& gone = make("Gone", &root);
    probe(gone, "gone");
    ui::Button& b = button("Pause", root, {0, 0});
    b.onClick = {callEntry(hud, "Probe", "Ping"), showEntry(dialog, true),
                 callEntry(gone, "Probe", "Ping"), showEntry(panel, false),
                 callEntry(hud, "Probe", "Pong")};
    engine.destroyImmediate(gone);
    hud.setActive(false); // hidden before the click: its handlers still run
    step();
    take();

    LogCapture log;
    EXPECT_TRUE(ui::driver::click("Canvas/Pause"));
    EXPECT_THAT(pings(), ElementsAre("hud.Ping", "hud.Pong"));
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    // The entry whose target is gone is reported; the ones after it still ran.
    EXPECT_TRUE(log.containsSubstring(LogLevel::Error, "Probe.Ping has no live target"));
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameControl) {
    GameObject& root = canvas();
    ui::Button& a = pinger("A", root, {-100, 0});
    pinger("B", root, {100, 0});
    step();
    take();

    ui::PointerId p = ui::driver::pressAt(middle(a.gameObject()));
    EXPECT_TRUE(a.held());
    ui::driver::moveTo(p, {740, 360}); // over B
    EXPECT_TRUE(a.held());             // held until the pointer comes up, wherever it is
    ui::driver::release(p);
    EXPECT_FALSE(a.held());
    EXPECT_THAT(pings(), IsEmpty());

    p = ui::driver::pressAt(middle(a.gameObject()));
    ui::driver::moveTo(p, {740, 360});
    ui::driver::moveTo(p, {545, 360});
    ui::driver::release(p);
    EXPECT_THAT(pings(), ElementsAre("A.Ping"));

    // Hidden while held: released, and no click when the pointer comes up.
    p = ui::driver::pressAt(middle(a.gameObject()));
    a.gameObject().setActive(false);
    EXPECT_FALSE(a.held());
    ui::driver::release(p);
    a.gameObject().setActive(true);
    EXPECT_THAT(pings(), IsEmpty());
}

TEST_F(EventSystemTest, TheMouseClicksThroughInput) {
    GameObject& root = canvas();
    pinger("A", root, {0, 0});
    step();
    take();

    // Pressed and released between two frames: one click.
    mouseClick({640, 360});
    EXPECT_THAT(pings(), ElementsAre("A.Ping"));

    // Pressed in one frame, released in a later one.
    engine.input().pressMouse(0);
    step();
    EXPECT_THAT(pings(), IsEmpty());
    step();
    engine.input().releaseMouse(0);
    step();
    EXPECT_THAT(pings(), ElementsAre("A.Ping"));
    step();
    EXPECT_THAT(pings(), IsEmpty());
}

TEST_F(EventSystemTest, TwoFingersHoldTwoControlsAtOnce) {
    GameObject& root = canvas();
    ui::Button& gas = button("Gas", root, {400, 0});
    ui::Button& brake = button("Brake", root, {200, 0});
    GameObject& wheelObject = element("Wheel", root, {-400, 0}, {200, 200});
    wheelObject.addComponent<ui::Image>();
    Wheel& wheel = wheelObject.addComponent<Wheel>();
    step();

    engine.input().setTouch(1, {1040, 360}); // gas
    engine.input().setTouch(2, {240, 360});  // wheel
    step();
    EXPECT_TRUE(gas.held());
    EXPECT_FALSE(brake.held());
    EXPECT_THAT(wheel.seen, ElementsAre("down 240,360"));

    engine.input().setTouch(2, {260, 380});
    engine.input().setTouch(3, {840, 360}); // brake too
    step();
    EXPECT_TRUE(gas.held());
    EXPECT_TRUE(brake.held());

    engine.input().endTouch(1);
    engine.input().setTouch(2, {400, 360}); // off the wheel: still its drag
    step();
    EXPECT_FALSE(gas.held());
    EXPECT_TRUE(brake.held());

    engine.input().endTouch(2);
    engine.input().endTouch(3);
    step();
    EXPECT_FALSE(brake.held());
    EXPECT_THAT(wheel.seen,
                ElementsAre("down 240,360", "drag 260,380", "drag 400,360", "up 400,360"));
}

// The driver finds a control's node without a walk: it must be the node the walk meets, through
// masks, turns, scales and nested canvases, and none where the walk meets none.
TEST_F(EventSystemTest, ANodeFoundWithoutAWalkIsTheOneTheWalkMeets) {
    GameObject& low = canvas("Low", 0);
    GameObject& high = canvas("High", 3);
    GameObject& panel = element("Panel", low, {100, -50}, {300, 200});
    panel.addComponent<ui::Mask>();
    GameObject& turned = element("Turned", panel, {40, 10}, {200, 80});
    turned.transform().setLocalEulerAngles({0, 0, 30});
    turned.transform().setLocalScale({1.5f, 0.5f, 1});
    button("Deep", turned, {120, 0}, {90, 40});
    GameObject& inner = element("Inner", high, {-200, 100}, {400, 300});
    inner.addComponent<ui::Canvas>().sortOrder = -5; // only a part of High
    button("InInner", inner, {10, 10});
    GameObject& hiddenParent = element("HiddenParent", high, {0, 0}, {100, 100}, false);
    GameObject& underHidden = element("UnderHidden", hiddenParent, {0, 0}, {50, 50});
    GameObject& loose = make("Loose");
    step();

    auto same = [](const ui::UiNode& a, const ui::UiNode& b) {
        return a.object == b.object && a.canvas == b.canvas && a.frame.local == b.frame.local &&
               a.frame.axes == b.frame.axes && a.frame.origin == b.frame.origin && a.clip == b.clip;
    };
    auto checkEveryNode = [&] {
        int met = 0;
        events().forEachNode([&](const ui::UiNode& walked) {
            SCOPED_TRACE(walked.object->path());
            std::optional<ui::UiNode> found = events().nodeOf(*walked.object);
            ASSERT_TRUE(found);
            EXPECT_TRUE(same(*found, walked));
            ++met;
        });
        return met;
    };
    EXPECT_EQ(checkEveryNode(), 7);
    EXPECT_FALSE(events().nodeOf(underHidden));
    EXPECT_FALSE(events().nodeOf(loose));

    // Shown, moved, disabled and re-enabled at run time.
    hiddenParent.setActive(true);
    panel.transform().setLocalPosition({-80, 20, 0});
    EXPECT_EQ(checkEveryNode(), 9);
    low.getComponent<ui::Canvas>()->setEnabled(false);
    EXPECT_FALSE(events().nodeOf(turned));
    EXPECT_EQ(checkEveryNode(), 5);
    low.getComponent<ui::Canvas>()->setEnabled(true);
    EXPECT_EQ(checkEveryNode(), 9);
}

} // namespace
} // namespace uitest
