/*
 * Checks that a LogCapture keeps each message with its exact text and level, and that debugBreak
 * merely counts.
 */
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureKeepsExactTextsAndLevels) {
    LogCapture capture;
    engine::log::info("<color=white>x</color>");
    engine::log::warning("w");
    engine::log::error("The ad failed to be shown.");
    EXPECT_TRUE(capture.contains(LogLevel::Info, "<color=white>x</color>"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "The ad failed to be shown."));
    EXPECT_FALSE(capture.contains(LogLevel::Info, "w"));
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
}

TEST(Log, DebugBreakIsCountedAndPlayCarriesOn) {
    // Compares with the count before, since other tests in the process may have raised it.
    int before = engine::log::debugBreakRequests();
    engine::log::debugBreak();
    EXPECT_EQ(engine::log::debugBreakRequests(), before + 1);
}
