// The log: what captures see, how they nest, and what echo writes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"

using namespace engine;

namespace {

std::vector<std::string> Texts(const Log::Capture& capture) {
    std::vector<std::string> texts;
    for (const LogLine& line : capture.Lines()) texts.push_back(line.text);
    return texts;
}

TEST(Log, CaptureKeepsLinesWithTheirKind) {
    // The echo setting outlives a test, so each test that changes it puts it back to true at its
    // end for the tests that follow.
    Log::SetEcho(false);
    Log::Capture capture;
    Log::Info("GameController - Start");
    Log::Error("ERROR: bad record");
    Log::Info("UserProfile.InitialLoad");

    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_FALSE(capture.Lines()[0].error);
    EXPECT_TRUE(capture.Lines()[1].error);
    EXPECT_EQ(capture.Lines()[1].text, "ERROR: bad record");
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(capture.Count("Start"), 1);
    // Count gives the number of lines that contain the text, not the number of matches: "e" occurs
    // five times in these three lines, twice in the first and third, yet the result is 3.
    EXPECT_EQ(capture.Count("e"), 3);
    EXPECT_FALSE(capture.Contains("missing"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    Log::SetEcho(true);
}

TEST(Log, NestedCapturesEachSeeEverythingLoggedWhileTheyLive) {
    Log::SetEcho(false);
    // Held by pointer so that it can be destroyed while a capture opened later is still alive, an
    // order that nested blocks cannot give.
    auto outer = std::make_unique<Log::Capture>();
    Log::Info("a");
    {
        Log::Capture inner;
        Log::Info("b");
        EXPECT_EQ(Texts(inner), (std::vector<std::string>{"b"}));
    }
    Log::Info("c");
    EXPECT_EQ(Texts(*outer), (std::vector<std::string>{"a", "b", "c"}));

    // Closing the outer one first leaves the inner one working.
    auto inner = std::make_unique<Log::Capture>();
    outer.reset();
    Log::Info("d");
    EXPECT_EQ(Texts(*inner), (std::vector<std::string>{"d"}));
    Log::SetEcho(true);
}

TEST(Log, EchoWritesWholeLinesToStandardErrorOnlyWhenOn) {
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Info("shown");
    Log::Error("broken");
    Log::SetEcho(false);
    Log::Info("hidden");
    // The "[error] " mark belongs to the echo alone; a capture keeps the bare text and sets the
    // error flag instead.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n[error] broken\n");
    EXPECT_FALSE(Log::Echo());
    Log::SetEcho(true);
}

}  // namespace
