/*
 * Checks how the load-wheat scene alternates its instructions from visit to visit. Two stored
 * flags flip on every visit, and the text and the object shown flip with them. The test writes the
 * flags as the main menu does, opens the scene three times and compares each visit, then repeats
 * the round.
 */
#include "LevelEndFixture.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/level/levelend/secondLoadText.hpp"

#include <string>

namespace {

class VisitTextTest : public levelendtest::LevelEndTest {
protected:
    std::string loadText() { return object("Canvas/Load").getComponent<engine::ui::Text>()->text; }
    std::string flag(const char* key) { return engine.settings().getString(key); }
};

TEST_F(VisitTextTest, VisitsAlternateTheInstructionsAndTheMainMenuStartsThemAfresh) {
    struct Case {
        const char* crop;
        const char* flagsBefore;
        const char* first;
        const char* again;
    };
    // "nothing", an empty text and "maybe" all lead to a first visit. The crop must match exactly:
    // for an empty text or "wheat" the scene's own text stays, while the flags and objects still
    // alternate.
    for (Case c : {Case{"Wheat", "nothing", "Now Go and Load the\nWheat in Your Trolly.",
                        "Now go and Load\nthe remaining Wheat."},
                   Case{"Corn", "", "Now Go and Load the\nCorn in Your Trolly.",
                        "Now go and Load\nthe remaining Corn"},
                   Case{"Wheat", "maybe", "Now Go and Load the\nWheat in Your Trolly.",
                        "Now go and Load\nthe remaining Wheat."},
                   Case{"", "nothing", "Scene text", "Scene text"},
                   Case{"wheat", "nothing", "Scene text", "Scene text"}}) {
        engine.settings().setString("Crop", c.crop);
        // The first round ends on visit 3 with both flags "true", so the second proves that
        // resetting them really starts the order afresh.
        for (int round = 0; round < 2; ++round) {
            // What the main menu does at its start.
            engine.settings().setString("secondloadTex", c.flagsBefore);
            engine.settings().setString("secondTex", c.flagsBefore);
            // Visit 1 stores "true", visit 2 "false" and visit 3 "true" again.
            for (int visit = 1; visit <= 3; ++visit) {
                open("13Level8LoadWheat");
                bool first = visit % 2 == 1;
                std::string what = std::string("crop \"") + c.crop + "\" round " +
                                   std::to_string(round) + " visit " + std::to_string(visit);
                EXPECT_EQ(flag("secondloadTex"), first ? "true" : "false") << what;
                EXPECT_EQ(loadText(), first ? c.first : c.again) << what;
                EXPECT_EQ(flag("secondTex"), first ? "true" : "false") << what;
                EXPECT_EQ(shown("Canvas/First"), first) << what;
                EXPECT_EQ(shown("Canvas/Again"), !first) << what;
            }
        }
    }
}

} // namespace
