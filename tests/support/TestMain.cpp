#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; stderr stays quiet unless asked for.
    engine::log::setStderrEnabled(std::getenv("PLOWDAY_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
