/*
 * Checks how TextCache::fit squeezes text into a box, first with made-up boxes and then with the
 * localized texts of the game's scenes. The second test loads each scene of the build list,
 * collects the keyed texts from its object tree, works out their boxes and font sizes in screen
 * pixels, and fits each string in each language. Both tests draw on one shared font set.
 */
#include "app/TextCache.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "packages/localization/StringTable.hpp"
#include "support/GameFixture.hpp"

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The set is made at the first call and shared by both tests.
app::FontSet& fonts() {
    static app::FontSet set;
    return set;
}

TEST(TextFitTest, ATextTooWideShrinksThenWrapsAndOneThatFitsKeepsItsSize) {
    ASSERT_FALSE(fonts().empty());
    app::TextCache cache(fonts());
    app::FittedText fits = cache.fit("Pause", 30, {200, 60}, false);
    EXPECT_EQ(fits.pixelSize, 30);
    EXPECT_TRUE(fits.fits);

    // The word's width on one line at 30 pixels; a width limit of 0 means no wrapping. The boxes
    // below are fractions of it, so they hold whatever the font's exact measures are.
    float wide = cache.layout("Pause", 30, 0).width();
    app::FittedText shrunk = cache.fit("Pause", 30, {wide * 0.8f, 60}, false);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.pixelSize, 30);
    // The floor is half the wanted size. A box of 0.8 times the width calls for about 24 pixels,
    // so the word fits before reaching 15.
    EXPECT_GE(shrunk.pixelSize, 15);
    EXPECT_LE(shrunk.layout->width(), wide * 0.8f + 0.5f);

    // At 15 pixels "Pause" takes about half of its width at 30 and fits in 0.6 of it, but the
    // whole phrase does not, so it has to break.
    app::FittedText wrapped = cache.fit("Pause the game", 30, {wide * 0.6f, 100}, false);
    EXPECT_EQ(wrapped.pixelSize, 15) << "the floor, then broken at spaces";
    EXPECT_GT(wrapped.layout->lines.size(), 1u);
    EXPECT_TRUE(wrapped.fits);

    // Nothing readable fits in 4 by 4 pixels: the size stops at the floor and the result says that
    // it does not fit.
    app::FittedText over = cache.fit("Pause", 30, {4, 4}, true);
    EXPECT_FALSE(over.fits);
    EXPECT_EQ(over.pixelSize, 15);

    app::FittedText scaled = cache.fit("Pause", 60, {wide * 2, 120}, false);
    EXPECT_TRUE(scaled.fits);
    EXPECT_EQ(scaled.pixelSize, 60);
}

packages::StringTable stringTable() {
    std::filesystem::path file =
        std::filesystem::path(PLOWDAY_ASSET_DIR) / "localization" / "strings.yaml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return packages::StringTable::parse(text.str(), file.string());
}

class EveryLocalizedText : public testsupport::GameTest {
protected:
    EveryLocalizedText() { engine.input().setScreenSize(1280, 720); }

    // Every keyed text under the object, shown or hidden.
    static void keyedTexts(engine::GameObject& object, std::vector<engine::ui::Text*>& out) {
        // Walks the tree depth first. A text without a key has nothing to look up in the string
        // table, so it is passed over.
        for (engine::ui::Text* text : object.getComponents<engine::ui::Text>()) {
            if (!text->localizationKey.empty()) {
                out.push_back(text);
            }
        }
        for (engine::GameObject* child : object.children()) {
            keyedTexts(*child, out);
        }
    }

    // Puts each parent's name in front while climbing: a Label under Panel under Canvas gives
    // Canvas/Panel/Label.
    static std::string pathOf(const engine::GameObject& object) {
        std::string path(object.name());
        for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
            path = std::string(up->name()) + "/" + path;
        }
        return path;
    }
};

// At the reference resolution every text of every scene, in each language, inside its own box.
TEST_F(EveryLocalizedText, FitsItsBoxInEveryLanguage) {
    ASSERT_FALSE(fonts().empty());
    packages::StringTable strings = stringTable();
    ASSERT_TRUE(engine.scenes().loadBuildList(std::filesystem::path(PLOWDAY_ASSET_DIR) / "scenes" /
                                              "build.yaml"));
    app::TextCache cache(fonts());
    int checked = 0;
    for (const engine::BuildEntry& scene : engine.scenes().buildList()) {
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene.name)) << scene.name;
        // Collected afresh for each scene, since the pointers are to components of the scene now
        // active.
        std::vector<engine::ui::Text*> texts;
        for (engine::GameObject* root : engine.scenes().activeScene().roots()) {
            keyedTexts(*root, texts);
        }
        for (engine::ui::Text* text : texts) {
            std::optional<engine::ui::UiFrame> frame = engine::ui::frameOf(text->gameObject());
            ASSERT_TRUE(frame) << pathOf(text->gameObject());
            // Measuring the transformed edges gives the box's size in screen pixels even when the
            // element is turned or scaled.
            engine::Vec2 box{glm::length(frame->axes * engine::Vec2(frame->local.width(), 0)),
                             glm::length(frame->axes * engine::Vec2(0, frame->local.height()))};
            // The font size is scaled like the box, or the two would be compared in different
            // units.
            float pixels = static_cast<float>(text->fontSize) * frame->verticalScale();
            for (std::size_t language = 0; language < packages::kLanguages.size(); ++language) {
                const std::string* shown = strings.find(text->localizationKey, language);
                if (!shown) {
                    // A string not found in this language falls back to English; a key missing
                    // there too fails the test.
                    shown = strings.find(text->localizationKey, packages::kEnglish);
                }
                ASSERT_TRUE(shown) << text->localizationKey;
                // Must come before fit, because the language can change font and direction and so
                // the measured size, also for a text that fell back to English.
                cache.setLanguage(packages::kLanguages[language]);
                app::FittedText fitted = cache.fit(*shown, pixels, box, text->wrap);
                ++checked;
                EXPECT_TRUE(fitted.fits)
                    << scene.name << ": " << pathOf(text->gameObject()) << " ("
                    << text->localizationKey << ", " << packages::kLanguages[language].column
                    << ") " << fitted.layout->width() * fitted.scale << " x "
                    << fitted.layout->height() * fitted.scale << " in " << box.x << " x " << box.y;
            }
        }
    }
    // Without this, an empty build list would pass with nothing fitted.
    EXPECT_GT(checked, 0) << "no keyed texts found";
}

} // namespace
