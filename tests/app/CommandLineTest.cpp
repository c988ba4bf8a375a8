/*
 * Starts the game as a separate process with one argument string at a time and judges it from
 * outside, by exit code and printed text. The codes the tests hold it to are 0 for a finished run
 * or a help or version request, 2 for arguments it can't accept, and 1 for well-formed arguments
 * that name an unknown scene. Tests that look at the data folder put the process id in its name,
 * so test processes running side by side don't share it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/RunCommand.h"

TEST(CommandLine, HelpAndHeadlessRun) {
    auto help = RunTollymere("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("run --frames N"), std::string::npos);

    auto run = RunTollymere("--data-dir /tmp/tollymere-cli-test run --frames 30 --dt 0.02");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("ran 30 frames"), std::string::npos);
}

TEST(CommandLine, BadArgumentsFailClearly) {
    // In order: no frame count, a negative count, a zero time step, an unknown command, and an
    // unknown option ahead of a valid command.
    for (const char* bad : {"run", "run --frames -3", "run --frames 5 --dt 0", "frobnicate", "--bogus run"}) {
        auto r = RunTollymere(bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("tollymere:"), std::string::npos) << bad;
    }
}

// Options as a newcomer types them: the global ones before or after the command, a short error
// with a hint instead of the whole usage.
TEST(CommandLine, GlobalOptionsGoBeforeOrAfterTheCommand) {
    const std::string data = "/tmp/tollymere-cli-order-" + std::to_string(::getpid());
    for (const std::string& args : {"--data-dir " + data + " run --frames 2", "run --data-dir " + data + " --frames 2",
                                    "run --frames 2 --data-dir " + data}) {
        // Cleared in each round, so the database found below was made by this argument order and
        // not by the one before.
        std::filesystem::remove_all(data);
        auto r = RunTollymere(args);
        EXPECT_EQ(r.code, 0) << args << "\n" << r.out;
        EXPECT_TRUE(std::filesystem::exists(data + "/local-backend/backend.db")) << args;
    }
    std::filesystem::remove_all(data);

    for (const char* asks : {"play --help", "--help play", "run --help"}) {
        auto r = RunTollymere(asks);
        EXPECT_EQ(r.code, 0) << asks;
        EXPECT_NE(r.out.find("usage: tollymere"), std::string::npos) << asks;
    }
    for (const char* asks : {"--version", "play --version"}) {
        auto r = RunTollymere(asks);
        EXPECT_EQ(r.code, 0) << asks;
        // Searching backwards from position 0 can match only at the very start, so nothing may be
        // printed ahead of the name.
        EXPECT_EQ(r.out.rfind("tollymere ", 0), 0u) << r.out;
    }
}

TEST(CommandLine, AnErrorIsOneLineAndAHint) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"play --data-dir", "tollymere: --data-dir is missing its value (DIR)\n"},
        {"--data-dir", "tollymere: --data-dir is missing its value (DIR)\n"},
        {"play --scene", "tollymere: --scene is missing its value (NAME)\n"},
        {"play --frames 3", "tollymere: unknown option --frames for play\n"},
        {"frobnicate", "tollymere: unknown command frobnicate\n"},
    };
    for (auto& c : cases) {
        // Empty input keeps a wrongly accepted "play" from waiting for keys.
        auto r = RunTollymere(std::string(c.args) + " < /dev/null");
        EXPECT_EQ(r.code, 2) << c.args;
        // Compares the whole output, so an extra line or a usage text fails here too.
        EXPECT_EQ(r.out, std::string(c.says) + "Try 'tollymere --help' for the commands and options.\n") << c.args;
    }
}

// An unknown first scene fails the same way for every command, and leaves the data folder untouched.
TEST(CommandLine, AnUnknownSceneFailsAndCreatesNothing) {
    const std::string data = "/tmp/tollymere-cli-scene-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    for (const char* args : {"play --scene scene_nowhere", "run --frames 5 --scene scene_nowhere"}) {
        auto r = RunTollymere("--data-dir " + data + " " + args + " < /dev/null");
        EXPECT_EQ(r.code, 1) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("no scene named 'scene_nowhere' is registered"), std::string::npos) << r.out;
        // The folder is removed only once, before the loop, so whatever either command creates is
        // still there to be seen.
        EXPECT_FALSE(std::filesystem::exists(data)) << args;
    }
}
