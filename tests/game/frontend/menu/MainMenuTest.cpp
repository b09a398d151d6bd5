/*
 * Drives the real main menu screen through its start-up, sound buttons, settings panel, language
 * list, dialogs and links. Stored keys and global settings are put in place before open(), because
 * the menu applies them when its scene starts. Taps then go through the UI driver, which refuses a
 * control the player could not reach; states that taps cannot produce are set up by calling the
 * component directly. Results are read from the store, the audio listener, the platform layer and
 * the active objects. Click counts begin after the menu's first frame.
 */
#include "game/frontend/menu/MainMenu.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/ui/Controls.hpp"
#include "game/frontend/ScreenFixture.hpp"
#include "game/frontend/menu/selectLanguage.hpp"
#include "packages/localization/Localization.hpp"
#include "packages/platform/OpenUrl.hpp"
#include "packages/platform/Platform.hpp"
#include "packages/vehicle/VehicleSettings.hpp"

#include <optional>

namespace {

constexpr const char* settingPanel = "Canvas/SettingPanel";
// Ends with a slash so that control names can be appended directly, as with bar below;
// settingPanel names the panel itself.
constexpr const char* window = "Canvas/SettingPanel/Window/";
constexpr const char* bar = "Canvas/ButtonPack/buttonPack/";

class MainMenuTest : public frontendtest::ScreenTest {
protected:
    void open() { ScreenTest::open("1MainMenu"); }
    bool tick(const char* name) {
        // Builds the path of a mode's tick, such as "Canvas/SettingPanel/Window/TiltBtn/tiltTick"
        // for "Tilt". Any name other than Steering and Tilt falls through to buttonsTick.
        return shown(std::string(window) + name + "Btn/" +
                     (std::string(name) == "Steering" ? "steerTick"
                      : std::string(name) == "Tilt"   ? "tiltTick"
                                                      : "buttonsTick"));
    }
};

} // namespace

TEST_F(MainMenuTest, StartShowsTheStoredControlModeAndStoresTiltOnlyWhenTheKeyIsMissing) {
    struct Case {
        // Optional, so that a missing key can be told apart from any stored text.
        std::optional<const char*> stored;
        const char* after;
        bool steer, tilt, buttons;
    };
    // Matching is by exact case: "tilt" is kept as stored and lights no tick. Only the missing key
    // is replaced, with "Tilt".
    for (Case c : {Case{std::nullopt, "Tilt", false, true, false},
                   Case{"Steering", "Steering", true, false, false},
                   Case{"Buttons", "Buttons", false, false, true},
                   Case{"", "", false, false, false}, Case{"tilt", "tilt", false, false, false}}) {
        store().deleteAll();
        if (c.stored) {
            store().setString("ControlMode", *c.stored);
        }
        open();
        std::string what = c.stored ? *c.stored : "missing";
        EXPECT_EQ(store().getString("ControlMode"), c.after) << what;
        EXPECT_EQ(tick("Steering"), c.steer) << what;
        EXPECT_EQ(tick("Tilt"), c.tilt) << what;
        EXPECT_EQ(tick("Buttons"), c.buttons) << what;
    }
}

TEST_F(MainMenuTest, StartSetsTheSoundMobileControlsTheVisitKeysAndTheTimeScale) {
    struct Case {
        const char* stored;
        const char* after;
        float volume;
    };
    for (Case c : {Case{"SoundOff", "SoundOff", 0}, Case{"SoundOn", "SoundOn", 1},
                   Case{"soundoff", "SoundOn", 1}}) {
        store().setString("Sounds", c.stored);
        // These keys, the input type and the time scale are given values the menu must overwrite,
        // so a start that left them alone would fail. They are set again for every case, as the
        // previous open() has already reset them.
        store().setString("secondloadTex", "seen");
        store().setString("secondTex", "seen");
        packages::vehicle::settings().vehicleInputType = packages::vehicle::InputType::Keyboard;
        engine.time().setTimeScale(0.000001f);
        open();
        EXPECT_EQ(store().getString("Sounds"), c.after) << c.stored;
        EXPECT_EQ(engine::AudioListener::volume(), c.volume) << c.stored;
        // The expected volume also selects the button: 1 means SoundOnBtn is shown, 0 means
        // SoundOffBtn.
        EXPECT_EQ(shown(std::string(bar) + "SoundOnBtn"), c.volume == 1) << c.stored;
        EXPECT_EQ(shown(std::string(bar) + "SoundOffBtn"), c.volume == 0) << c.stored;
        EXPECT_EQ(store().getString("secondloadTex"), "nothing");
        EXPECT_EQ(store().getString("secondTex"), "nothing");
        EXPECT_EQ(packages::vehicle::settings().vehicleInputType,
                  packages::vehicle::InputType::Mobile);
        EXPECT_EQ(engine.time().timeScale(), 1);
    }
}

TEST_F(MainMenuTest, SoundButtonsSwapAndStoreTheChoice) {
    store().setString("Sounds", "SoundOff");
    open();
    // The buttons are named for the current state, not for what they do, so pressing SoundOffBtn
    // turns the sound on.
    tap(std::string(bar) + "SoundOffBtn");
    EXPECT_EQ(store().getString("Sounds"), "SoundOn");
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_TRUE(shown(std::string(bar) + "SoundOnBtn"));
    EXPECT_FALSE(shown(std::string(bar) + "SoundOffBtn"));
    EXPECT_EQ(newClicks(), 1);
    tap(std::string(bar) + "SoundOnBtn");
    EXPECT_EQ(store().getString("Sounds"), "SoundOff");
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_TRUE(shown(std::string(bar) + "SoundOffBtn"));
}

TEST_F(MainMenuTest, TheSettingsPanelChoosesTheControlModeAndTheLanguage) {
    open();
    tap(std::string(bar) + "SettingsBtn");
    EXPECT_TRUE(shown(settingPanel));
    EXPECT_FALSE(shown("Canvas/ButtonPack"));
    // Tilt comes last because the menu starts in it when no mode is stored; this way each tap is a
    // real change of mode.
    for (const char* mode : {"Steering", "Buttons", "Tilt"}) {
        tap(std::string(window) + mode + "Btn");
        EXPECT_EQ(store().getString("ControlMode"), mode);
        for (const char* other : {"Steering", "Tilt", "Buttons"}) {
            EXPECT_EQ(tick(other), std::string(other) == mode) << mode << " " << other;
        }
    }
    // One click for the settings button and one for each of the three modes.
    EXPECT_EQ(newClicks(), 4);

    auto& language = packages::Localization::current();
    // A reference to the live text, so both checks below see the label change without looking it
    // up again.
    auto& title = object(std::string(window) + "Title").getComponent<engine::ui::Text>()->text;
    ASSERT_TRUE(engine::ui::driver::chooseOption(std::string(window) + "LanguageList", 1));
    step();
    EXPECT_EQ(language.currentLanguage(), "Hindi (India)");
    EXPECT_NE(title, "Settings");
    ASSERT_TRUE(engine::ui::driver::chooseOption(std::string(window) + "LanguageList", 0));
    step();
    EXPECT_EQ(language.currentLanguage(), "English (United States)");
    EXPECT_EQ(title, "Settings");

    tap(std::string(window) + "XBtn");
    EXPECT_FALSE(shown(settingPanel));
    EXPECT_TRUE(shown("Canvas/ButtonPack"));
}

TEST_F(MainMenuTest, TheLanguageListShowsTheCurrentLanguageWhenTheMenuStarts) {
    auto& language = packages::Localization::current();
    for (auto [name, index] :
         {std::pair{"Hindi (India)", 1}, std::pair{"Urdu (Pakistan)", 3},
          std::pair{"Arabic (Egypt)", 2}, std::pair{"English (United States)", 0}}) {
        // The language is chosen before the menu opens, because the list picks its entry at start.
        ASSERT_TRUE(language.setLanguage(name));
        open();
        auto* list =
            object(std::string(window) + "LanguageList").getComponent<engine::ui::Dropdown>();
        EXPECT_EQ(list->value(), index) << name;
        // Starting the list must not write a choice back and so change the language.
        EXPECT_EQ(language.currentLanguage(), name);
    }
}

TEST_F(MainMenuTest, TheBackKeyClosesTheQuitDialogFirstThenTheMoreDialogElseOpensTheQuitDialog) {
    open();
    // With no dialog open the key opens the quit dialog and hides the button pack; the next press
    // undoes both.
    backKey();
    EXPECT_TRUE(shown("Canvas/QuitDlg"));
    EXPECT_FALSE(shown("Canvas/ButtonPack/buttonPack"));
    backKey();
    EXPECT_FALSE(shown("Canvas/QuitDlg"));
    EXPECT_TRUE(shown("Canvas/ButtonPack/buttonPack"));

    tap(std::string(bar) + "MoreBtn");
    EXPECT_TRUE(shown("Canvas/moreDlg"));
    EXPECT_FALSE(shown("Canvas/ButtonPack/PanelGroup"));
    backKey();
    EXPECT_FALSE(shown("Canvas/moreDlg"));
    EXPECT_TRUE(shown("Canvas/ButtonPack/PanelGroup"));

    // Both open: only code gets there, as the quit button hides with the more dialog open.
    tap(std::string(bar) + "MoreBtn");
    engine.findObjectOfType<game::MainMenu>()->showQuitDlgFtn();
    // With both dialogs open one press closes just the quit dialog, and the more dialog needs a
    // second.
    backKey();
    EXPECT_FALSE(shown("Canvas/QuitDlg"));
    EXPECT_TRUE(shown("Canvas/moreDlg"));
    backKey();
    EXPECT_FALSE(shown("Canvas/moreDlg"));

    tap(std::string(bar) + "SettingsBtn");
    // The settings panel is not part of the back key's order: it stays open and the quit dialog
    // appears as well.
    backKey();
    EXPECT_TRUE(shown("Canvas/QuitDlg"));
    EXPECT_TRUE(shown(settingPanel));
}

TEST_F(MainMenuTest, TheQuitDialogMutesWhileOpenAndYesQuits) {
    store().setString("Sounds", "SoundOn");
    open();
    tap(std::string(bar) + "ExitBtn");
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    tap("Canvas/QuitDlg/Window/NoBtn");
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    // Checked before Yes is pressed, so the request seen at the end can come only from that
    // button.
    EXPECT_FALSE(packages::platform::quitRequested());

    // Changed while the volume is still 1. Closing the dialog then gives 0, which shows that the
    // volume is restored from the stored choice and not from what it was before the dialog opened.
    store().setString("Sounds", "SoundOff");
    tap(std::string(bar) + "ExitBtn");
    tap("Canvas/QuitDlg/Window/NoBtn");
    EXPECT_EQ(engine::AudioListener::volume(), 0);

    tap(std::string(bar) + "ExitBtn");
    tap("Canvas/QuitDlg/Window/YesBtn");
    EXPECT_TRUE(packages::platform::quitRequested());
}

TEST_F(MainMenuTest, PlayAndGarageOpenTheGarageAndTheStoreLinksOpenTheirPages) {
    for (const char* control :
         {"Canvas/ButtonPack/PanelGroup/PlayBtn", "Canvas/ButtonPack/PanelGroup/GarageBtn"}) {
        // Each tap leaves for the garage, so the menu has to be opened again for the next control.
        open();
        tap(control);
        EXPECT_EQ(scene(), "2Garage") << control;
    }
    open();
    tap(std::string(bar) + "RateBtn");
    tap(std::string(bar) + "MoreBtn");
    tap("Canvas/moreDlg/Window/MoreGamesBtn");
    const auto& urls = packages::platform::openedUrls();
    // Stops the test before size() - 2 can wrap round, since the size is unsigned. Counting from
    // the end means that links opened earlier do not matter.
    ASSERT_GE(urls.size(), 2u);
    EXPECT_EQ(urls[urls.size() - 2],
              "https://store.quillmoor.example/apps/details?id=com.quillmoor.plowday");
    EXPECT_EQ(urls.back(), "https://store.quillmoor.example/apps/dev?id=2617350946265127453");
}

TEST_F(MainMenuTest, AListEntryWithoutALanguageChangesNothing) {
    open();
    auto* languages = engine.findObjectOfType<game::selectLanguage>();
    // Shortens the component's own list while the dropdown keeps its options, so option 3 can
    // still be chosen but has no language behind it.
    languages->gameLanguage.pop_back();
    tap(std::string(bar) + "SettingsBtn");
    ASSERT_TRUE(engine::ui::driver::chooseOption(std::string(window) + "LanguageList", 3));
    step();
    EXPECT_EQ(packages::Localization::current().currentLanguage(), "English (United States)");
}
