/*
 * Feeds log lines of several types to a collector component and checks which of them land in the
 * static allLogData list.
 */
#include "menus/UI_LogHandlerSplashScreen.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

class LogCollectorTest : public TestWorld {};

TEST_F(LogCollectorTest, KeepsPlainAndErrorLinesAcrossScenesButNoWarningsOrAudioNoise) {
    auto* collector = eng::GameObject::Create("LogHandler")->AddComponent<UI_LogHandlerSplashScreen>();
    RunFrames(1);
    eng::Log::Info("first");
    eng::Log::Warning("a warning");
    eng::Log::Error("an error");
    eng::Log::Info("There are no audio listeners in the scene");
    eng::Log::Write(eng::LogType::Assert, "an assertion");
    eng::Log::Write(eng::LogType::Exception, "an exception");
    eng::Log::Write(eng::LogType::Log, "with a trace", "at Somewhere()");
    // The assertion and the exception are left out too, and the trace given with the last line is
    // not part of what is kept.
    EXPECT_EQ(UI_LogHandlerSplashScreen::allLogData, (Lines{"first", "an error", "with a trace"}));

    // A second splash screen's collector does not count each line twice.
    eng::GameObject::Create("LogHandler")->AddComponent<UI_LogHandlerSplashScreen>();
    RunFrames(1);
    eng::Log::Info("second");
    EXPECT_EQ(UI_LogHandlerSplashScreen::allLogData.back(), "second");
    // Three earlier lines and this one make four; a double count would give five.
    EXPECT_EQ(UI_LogHandlerSplashScreen::allLogData.size(), 4u);

    // Disabling the first collector stops the collecting although a second one was created.
    collector->SetEnabled(false);
    eng::Log::Info("not kept");
    EXPECT_EQ(UI_LogHandlerSplashScreen::allLogData.size(), 4u);
}

}  // namespace
