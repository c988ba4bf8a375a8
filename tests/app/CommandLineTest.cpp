#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {
struct Result {
    int code;
    std::string out;
};
Result RunTool(const std::string& args) {
    std::string cmd = std::string(TOLLYMERE_BINARY) + " " + args + " 2>&1";
    Result r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(CommandLine, HelpAndHeadlessRun) {
    auto help = RunTool("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("run --frames N"), std::string::npos);

    auto run = RunTool("--data-dir /tmp/tollymere-cli-test run --frames 30 --dt 0.02");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("ran 30 frames"), std::string::npos);
}

TEST(CommandLine, BadArgumentsFailClearly) {
    for (const char* bad : {"run", "run --frames -3", "run --frames 5 --dt 0", "frobnicate", "--bogus run"}) {
        auto r = RunTool(bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("tollymere:"), std::string::npos) << bad;
    }
}
