#include "support/EngineFixture.hpp"

#include <cmath>
#include <limits>

namespace {

class FrameTime : public testsupport::EngineTest {};

// A frame time that is no number (from a command line, a broken clock) passes no time at all,
// so the game's clocks stay numbers.
TEST_F(FrameTime, ANonFiniteFrameTimeIsIgnored) {
    step(1, 0.02f);
    for (float dt :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        step(1, dt);
        EXPECT_EQ(engine.time().unscaledDeltaTime(), 0.0f) << dt;
        EXPECT_NEAR(engine.time().time(), 0.02, 1e-6) << dt;
    }
    step(1, 0.02f);
    EXPECT_NEAR(engine.time().time(), 0.04, 1e-6);
}

} // namespace
