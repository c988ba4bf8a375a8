#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/PlaySession.h"
#include "tests/support/RunData.h"

namespace {

constexpr int kRows = 50;
constexpr double kScreenTimeout = 30;  // real seconds for a screen to turn up

// The numbers the grid shows as called: the board's and the rack's "B12", "O70".
std::set<int> CalledNumbers(const PlayScreen& s) {
    static const std::regex ball(R"((^|[^A-Za-z0-9])[BINGO]([0-9]{1,2})(?![0-9]))");
    std::set<int> out;
    for (auto it = std::sregex_iterator(s.grid.begin(), s.grid.end(), ball); it != std::sregex_iterator(); ++it)
        out.insert(std::stoi((*it)[2].str()));
    return out;
}

// The card's tiles still to daub: choices labelled with a bare number.
std::vector<std::pair<int, int>> Tiles(const PlayScreen& s) {
    std::vector<std::pair<int, int>> out;
    for (auto& [n, label] : s.choices)
        if (!label.empty() && label.size() <= 2 && label.find_first_not_of("0123456789") == std::string::npos)
            out.emplace_back(n, std::stoi(label));
    return out;
}

bool HasTile(const PlayScreen& s, int value) {
    for (auto& [n, v] : Tiles(s))
        if (v == value) return true;
    return false;
}

class TerminalPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("tollymere-terminal-" + std::to_string(::getpid()));
        errors = data.string() + "-stderr.txt";
        std::filesystem::remove_all(data);
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove(errors);
    }
    std::string Errors() const {
        std::ifstream in(errors);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // What the player saw last, and the game's error output, for a failure message.
    std::string Seen(const PlaySession& play) const {
        std::string statuses;
        for (auto& s : play.statuses()) statuses += "  " + s + "\n";
        return "last screen:\n" + play.screen().grid + "statuses:\n" + statuses + "stderr:\n" + Errors();
    }
    // Waits for a choice showing label whose number has held for a moment (a screen still coming
    // on can renumber), types its number, and waits until the front end took it.
    ::testing::AssertionResult Press(PlaySession& play, const std::string& label) {
        using Clock = std::chrono::steady_clock;
        int n = 0;
        auto since = Clock::now();
        const auto deadline = since + std::chrono::seconds(static_cast<int>(kScreenTimeout));
        auto track = [&](const PlayScreen& s) {
            if (const int m = s.Choice(label); m != n) {
                n = m;
                since = Clock::now();
            }
            return false;
        };
        while (!(n > 0 && Clock::now() - since >= std::chrono::milliseconds(300))) {
            if (Clock::now() > deadline)
                return ::testing::AssertionFailure() << "no choice shows \"" << label << "\"\n" << Seen(play);
            play.WaitFor(track, 0.1);
        }
        const size_t before = play.statuses().size();
        play.Send(std::to_string(n));
        const std::string taken = "pressed [" + std::to_string(n) + "]";
        auto took = [&](const PlayScreen& s) {
            return play.statuses().size() > before && s.status.find(taken) != std::string::npos;
        };
        if (!play.WaitFor(took, kScreenTimeout))
            return ::testing::AssertionFailure() << "the press of [" << n << "] " << label << " was not taken\n" << Seen(play);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult InScene(PlaySession& play, const std::string& scene, double timeout = kScreenTimeout) {
        if (play.WaitFor([&](const PlayScreen& s) { return s.status.rfind(scene + " >", 0) == 0; }, timeout))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never reached " << scene << "\n" << Seen(play);
    }

    std::filesystem::path data;
    std::string errors;
};

// A new player plays the road in the terminal: Log In, Continue, the first-time hub's play button,
// a tile daubed by hand through its number, auto-daub switched on in the settings overlay for the
// rest of the game, the level over's Next, and the quest map. Game time runs ten times faster
// (about twelve seconds of real time in all).
TEST_F(TerminalPlayRun, APlayerDaubsByNumberAndGoesOnToTheQuestMap) {
    PlaySession play({"--data-dir", data.string(), "play", "--size", "100x" + std::to_string(kRows), "--speed", "10"},
                     kRows, errors);
    ASSERT_TRUE(play.running());
    ASSERT_TRUE(Press(play, "Log In"));
    ASSERT_TRUE(Press(play, "Continue"));
    ASSERT_TRUE(InScene(play, "scene_mainhub_first_time"));
    ASSERT_TRUE(Press(play, "Play Bingo"));
    ASSERT_TRUE(InScene(play, "scene_bingo_gameplay"));

    // Press a tile whose number has been called, until one is daubed: its number leaves the
    // choices while the other tiles keep theirs.
    int daubed = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (daubed < 0 && std::chrono::steady_clock::now() < until) {
        int choice = 0, value = -1;
        ASSERT_TRUE(play.WaitFor(
            [&](const PlayScreen& s) {
                const auto called = CalledNumbers(s);
                for (auto& [n, v] : Tiles(s))
                    if (called.count(v)) {
                        choice = n;
                        value = v;
                        return true;
                    }
                return false;
            },
            kScreenTimeout))
            << "no called number on the card\n" << Seen(play);
        play.Send(std::to_string(choice));
        if (play.WaitFor([&](const PlayScreen& s) { return !HasTile(s, value) && Tiles(s).size() >= 20; }, 3))
            daubed = value;
    }
    ASSERT_GE(daubed, 0) << "no tile was daubed by hand\n" << Seen(play);
    EXPECT_TRUE(play.screen().Shows("X")) << "a daubed tile shows its daub\n" << Seen(play);

    ASSERT_TRUE(Press(play, "Settings"));
    ASSERT_TRUE(Press(play, "Auto Daub"));
    ASSERT_TRUE(Press(play, "Close"));
    ASSERT_TRUE(play.WaitFor([](const PlayScreen& s) { return s.Shows("Game Over") && s.Choice("Next") > 0; }, 120))
        << Seen(play);
    ASSERT_TRUE(Press(play, "Next"));
    ASSERT_TRUE(InScene(play, "scene_island_quest_3d"));
    EXPECT_EQ(play.CloseAndWait(20), 0) << Seen(play);

    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(saved.progress.numGamesPlayed, 1);
    EXPECT_TRUE(saved.settings.autoDaub);

    // A second start is a returning player: Continue at once, no Log In, and on to the main hub now
    // that the first-time hub has been shown.
    PlaySession again({"--data-dir", data.string(), "play", "--size", "100x" + std::to_string(kRows)}, kRows, errors);
    ASSERT_TRUE(again.running());
    ASSERT_TRUE(Press(again, "Continue"));
    EXPECT_EQ(again.screen().Choice("Log In"), 0) << Seen(again);
    ASSERT_TRUE(InScene(again, "scene_mainhub"));
    EXPECT_EQ(again.CloseAndWait(20), 0) << Seen(again);
}

}  // namespace
