/*
 * Runs the checker once for each stored currentLevel from 0 to 8 and looks at whether the control
 * it refers to is hidden.
 */
#include "support/GameFixture.hpp"

#include <string>

namespace {

class HorseControlChecker : public testsupport::GameTest {};

TEST_F(HorseControlChecker, HidesTheSteeringControlInTheThirdAndSixthLevelsOnly) {
    for (int level = 0; level <= 8; ++level) {
        engine.settings().setInt("currentLevel", level);
        std::string wheel = "Wheel" + std::to_string(level);
        load("objects:\n  - name: " + wheel + "\n  - name: Checker" + std::to_string(level) +
             "\n    components:\n      - { type: horseControlChecker, fields: { steeringControl: " +
             wheel + " } }\n");
        step();
        // The stored level counts from zero, so 2 and 5 are the third and sixth levels.
        bool horseLevel = level == 2 || level == 5;
        EXPECT_EQ(shown(wheel), !horseLevel) << "currentLevel " << level;
    }
}

} // namespace
