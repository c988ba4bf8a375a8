#include <gtest/gtest.h>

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
    for (const char* bad : {"run", "run --frames -3", "run --frames 5 --dt 0", "frobnicate", "--bogus run"}) {
        auto r = RunTollymere(bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("tollymere:"), std::string::npos) << bad;
    }
}
