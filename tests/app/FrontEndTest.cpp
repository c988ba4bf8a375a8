// The binary's front ends on the demo screen (scene_frontend_demo): headless scripts and terminal play.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tollymere-frontend-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string Bin() const { return std::string(TOLLYMERE_BINARY) + " --data-dir " + (dir / "data").string(); }

    std::string WriteScript(const std::string& text) {
        auto path = dir / ("script" + std::to_string(scripts++) + ".txt");
        std::ofstream(path) << text;
        return path.string();
    }

    CommandResult RunScript(const std::string& text) {
        return RunCommand(Bin() + " run --scene scene_frontend_demo --size 60x30 --script " + WriteScript(text));
    }

    fs::path dir;
    int scripts = 0;
};

// Navigation end to end: a standard button opens a pushed screen, whose standard button asks a
// yes/no question; answering Yes pops back to the first screen.
TEST_F(FrontEndTest, ScriptPressesAStandardButtonAnswersAYesNoPopupAndPopsBack) {
    auto r = RunCommand(Bin() + " run --scene scene_demo_nav_home --size 60x30 --script " + WriteScript(R"(
wait 1
expect-scene scene_demo_nav_home
click "Play"
wait 1
expect-scene scene_demo_nav_ask
expect "Demo question"
click "Play"
wait 0.5
expect "Leave this screen?"
click "Yes"
wait 1
expect-scene scene_demo_nav_home
expect "Demo home"
expect-not "Leave this screen?"
)"));
    EXPECT_EQ(r.code, 0) << r.out;
}

// The game in a pseudo-terminal of 80 x 30, read and typed at as a player would.
class Pty {
public:
    explicit Pty(const std::string& command) {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 30;
        pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
        if (pid_ == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Pty() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    bool started() const { return pid_ > 0 && fd_ >= 0; }

    // Reads until text appears after mark (an offset into everything read); false on a timeout or the end.
    bool WaitFor(const std::string& text, size_t mark = 0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (out.find(text, mark) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome(200)) return false;
        }
        return true;
    }
    void Type(const std::string& keys) { (void)!write(fd_, keys.data(), keys.size()); }
    // Waits for the process to end and answers its exit code (-1 on a timeout or a signal).
    int Exit() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            ReadSome(50);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }
    std::string out;

private:
    bool ReadSome(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buf[4096];
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) return false;  // the other side closed
        out.append(buf, static_cast<size_t>(n));
        return true;
    }
    pid_t pid_ = -1;
    int fd_ = -1;
    bool exited_ = false;
};

}  // namespace

TEST_F(FrontEndTest, AScriptPlaysTheDemoScreenHeadless) {
    auto r = RunScript(R"(# taps, the popup and the back key
expect "Taps: 0"
click "Tap me"
click Screen/TapButton
expect "Taps: 2"
click "Open popup"
expect "Hello from the popup"
expect-not "Taps: 2"
dump
back
expect-not "Hello from the popup"
back
expect "Back presses: 1"
click "Your name"
type "Ann"
submit
expect "Hello, Ann"
expect "B7"
wait 0.25
expect-scene scene_frontend_demo
)");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("19 steps passed"), std::string::npos) << r.out;
    // The dump shows the popup with its one numbered button.
    EXPECT_NE(r.out.find("[1] Close"), std::string::npos) << r.out;
}

TEST_F(FrontEndTest, AFailingScriptExitsNonZeroNamingTheLine) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"click \"Tap me\"\nexpect \"Taps: 5\"\n", ":2: expect \"Taps: 5\": no visible text contains it"},
        {"click \"Play now\"\n", ":1: click \"Play now\": no element that takes a click shows that label"},
        {"click Screen/Nowhere\n", ":1: click Screen/Nowhere: no active object at that path"},
        {"expect \"Taps: 0\"\nwiggle\n", ":2: wiggle: unknown step 'wiggle'"},
    };
    for (auto& c : cases) {
        auto r = RunScript(c.script);
        EXPECT_EQ(r.code, 1) << c.script << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    // The screen at a failed expectation is shown with the message.
    auto r = RunScript("expect \"Taps: 5\"\n");
    EXPECT_NE(r.out.find("Taps: 0"), std::string::npos) << r.out;

    auto both = RunCommand(Bin() + " run --frames 3 --script " + WriteScript("dump\n"));
    EXPECT_EQ(both.code, 2) << both.out;
    auto missing = RunCommand(Bin() + " run --script " + (dir / "absent.txt").string());
    EXPECT_EQ(missing.code, 2) << missing.out;
    EXPECT_NE(missing.out.find("cannot read the script"), std::string::npos);
    auto unknownScene = RunCommand(Bin() + " run --scene scene_nowhere --script " + WriteScript("dump\n"));
    EXPECT_EQ(unknownScene.code, 1) << unknownScene.out;
    EXPECT_NE(unknownScene.out.find("no scene named 'scene_nowhere'"), std::string::npos);
}

TEST_F(FrontEndTest, PlayInAPseudoTerminalShowsTheScreenAndTakesChoices) {
    Pty pty(Bin() + " play --scene scene_frontend_demo");
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.WaitFor("[1] Tap me")) << pty.out;
    ASSERT_TRUE(pty.WaitFor("Taps: 0"));

    size_t mark = pty.out.size();
    pty.Type("1\r");
    EXPECT_TRUE(pty.WaitFor("Taps: 1", mark)) << pty.out.substr(mark);

    mark = pty.out.size();
    pty.Type("2\r");
    EXPECT_TRUE(pty.WaitFor("Hello from the popup", mark)) << pty.out.substr(mark);
    mark = pty.out.size();
    pty.Type("\x1b");  // the device back key closes the popup
    EXPECT_TRUE(pty.WaitFor("[1] Tap me", mark)) << pty.out.substr(mark);
    mark = pty.out.size();
    pty.Type("b");
    EXPECT_TRUE(pty.WaitFor("Back presses: 1", mark)) << pty.out.substr(mark);

    pty.Type("q");
    EXPECT_EQ(pty.Exit(), 0);
    // The terminal's own screen comes back.
    EXPECT_NE(pty.out.find("\x1b[?1049l"), std::string::npos);
}

TEST_F(FrontEndTest, PlayTakesPipedChoicesAndStopsAtTheirEnd) {
    auto r =
        RunCommand("printf '1\\n1\\n3\\nAnn\\nfoo\\n' | " + Bin() + " play --scene scene_frontend_demo --size 60x30");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Taps: 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Hello, Ann"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not a choice: foo"), std::string::npos) << r.out;

    auto none = RunCommand(Bin() + " play --scene scene_nowhere < /dev/null");
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("no scene named 'scene_nowhere'"), std::string::npos) << none.out;
}

// A piped "wait" holds the next choice back; it is taken after it, at any speed.
TEST_F(FrontEndTest, PlayWaitsWhenPipedInputSaysSoAndRunsFasterWhenAsked) {
    auto r =
        RunCommand("printf 'wait 0.5\\n1\\n' | " + Bin() + " play --scene scene_frontend_demo --size 60x30 --speed 4");
    EXPECT_EQ(r.code, 0) << r.out;
    const size_t waiting = r.out.find("waiting 0.5 s");
    ASSERT_NE(waiting, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Taps: 1", waiting), std::string::npos) << r.out;

    for (const char* bad : {"0", "101", "fast"}) {
        auto refused = RunCommand(Bin() + " play --scene scene_frontend_demo --speed " + bad + " < /dev/null");
        EXPECT_EQ(refused.code, 2) << bad;
        EXPECT_NE(refused.out.find("--speed needs a whole number from 1 to 100"), std::string::npos) << refused.out;
    }
}

// The title screen keeps its title whole at every terminal size from 80 x 24 up, before and after
// the login lowers the game's rendering resolution.
TEST_F(FrontEndTest, TheTitleScreenShowsItsTitleAtEverySize) {
    for (const char* size : {"80x24", "100x30", "100x40", "120x40", "160x50"}) {
        fs::remove_all(dir / "data");
        auto r = RunCommand(Bin() + " run --size " + size + " --script " + WriteScript(R"(wait 3
expect "Tollymere Bingo"
click "Log In"
wait 3
expect "Tollymere Bingo"
expect "Continue"
)"));
        EXPECT_EQ(r.code, 0) << size << "\n" << r.out;
    }
}
