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
#include "tests/support/RunCommand.h"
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

// The tiles still to daub as a terminal's grid marks them: "[7]19" gives 7 -> 19 (the legend there
// has room for the first few choices only).
std::vector<std::pair<int, int>> GridTiles(const PlayScreen& s) {
    static const std::regex tile(R"(\[([0-9]+)\]([0-9]{1,2})(?![0-9]))");
    std::vector<std::pair<int, int>> out;
    for (auto it = std::sregex_iterator(s.grid.begin(), s.grid.end(), tile); it != std::sregex_iterator(); ++it)
        out.emplace_back(std::stoi((*it)[1].str()), std::stoi((*it)[2].str()));
    return out;
}

// The balls-left counter: a number alone on its line at the right of the game's top rows; -1 when
// none shows.
int BallsLeft(const PlayScreen& s) {
    static const std::regex counter(R"((^|\n) {40,}([0-9]{1,2}) *(\n|$))");
    std::smatch m;
    return std::regex_search(s.grid, m, counter) ? std::stoi(m[2].str()) : -1;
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
            return ::testing::AssertionFailure() << "the press of [" << n << "] " << label << " was not taken\n"
                                                 << Seen(play);
        return ::testing::AssertionSuccess();
    }
    // A new player's road to the first game: Log In, Continue, and the first-time hub's Play Bingo.
    ::testing::AssertionResult ToTheFirstGame(PlaySession& play) {
        if (auto login = Press(play, "Log In"); !login) return login;
        if (auto go = Press(play, "Continue"); !go) return go;
        if (auto hub = InScene(play, "scene_mainhub_first_time"); !hub) return hub;
        if (auto press = Press(play, "Play Bingo"); !press) return press;
        return InScene(play, "scene_bingo_gameplay");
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
    ASSERT_TRUE(ToTheFirstGame(play));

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
            << "no called number on the card\n"
            << Seen(play);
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
    // Once loaded, the island's first map scene is the active scene beside the map screen.
    ASSERT_TRUE(InScene(play, "scene_island_quest_map1"));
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

// A scripted first game at the smallest and a large size: each pick-up and hint mark sits on its
// tile's line right after the tile's number, one legend line says what each mark means, and once the
// game is over its panel covers the card, so no tile is offered any more.
TEST_F(TerminalPlayRun, CardMarksSitInTheirTilesWithALegendAndTheLevelOverCoversTheCard) {
    const auto scripts = data.parent_path() / (data.filename().string() + "-scripts");
    for (const char* size : {"80x24", "120x40"}) {
        SCOPED_TRACE(size);
        std::filesystem::remove_all(data);
        const std::string script = WriteScript(
            scripts, "marks.txt",
            "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\nclick \"Play Bingo\"\nwait 12\ndump\n"
            "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\nwait 150\nexpect \"Game Over\"\n"
            "wait 10\ndump\n");
        const auto run = RunTollymere("--data-dir " + data.string() + " run --size " + size + " --script " + script);
        ASSERT_NE(run.out.find("steps passed"), std::string::npos) << run.out;
        const size_t over = run.out.rfind("Game Over");
        ASSERT_NE(over, std::string::npos) << run.out;
        const std::string game = run.out.substr(0, over), levelOver = run.out.substr(over);

        // The seed's first card carries tickets and tokens: each right after a number (or another mark).
        static const std::regex mark(R"([T$E!?])");
        int marks = 0;
        std::istringstream lines(game);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" = ") != std::string::npos || line.rfind("[1] Settings", 0) == 0) continue;  // legend
            for (auto it = std::sregex_iterator(line.begin(), line.end(), mark); it != std::sregex_iterator(); ++it) {
                const size_t at = static_cast<size_t>(it->position());
                ASSERT_GT(at, 0u) << line;
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[at - 1])) ||
                            std::string("T$E!?X").find(line[at - 1]) != std::string::npos)
                    << "a mark away from its tile's number: \"" << line << "\"\n"
                    << game;
                ++marks;
            }
        }
        EXPECT_GT(marks, 0) << game;
        EXPECT_NE(game.find("T = ticket"), std::string::npos) << game;
        EXPECT_NE(game.find("$ = token"), std::string::npos) << game;

        // Only the level over's own buttons are offered: no tile's number under its panel.
        static const std::regex choice(R"(\[([0-9]+)\] ?([^\[\n]*))");
        const std::string legend = levelOver.substr(levelOver.find("\n[") + 1);
        for (auto it = std::sregex_iterator(legend.begin(), legend.end(), choice); it != std::sregex_iterator(); ++it) {
            const std::string label = (*it)[2].str();
            EXPECT_EQ(label.find_first_of("0123456789"), std::string::npos)
                << "a tile offered under the level over: [" << (*it)[1] << "] " << label << "\n"
                << levelOver;
            EXPECT_NE(label.find_first_not_of(' '), std::string::npos) << "[" << (*it)[1] << "] has no label\n"
                                                                       << levelOver;
        }
        EXPECT_NE(levelOver.find("Next"), std::string::npos) << levelOver;
    }
    std::filesystem::remove_all(scripts);
}

// Texts keep a blank between them and a box's border line at every size, on the title screen while
// it loads and on the main hub, whose feature names sit on their buttons' top lines.
TEST_F(TerminalPlayRun, TextsKeepABlankBetweenThemAndBorderLines) {
    const auto scripts = data.parent_path() / (data.filename().string() + "-scripts");
    // The title screen as it loads and once it is up, then the road to the main hub, past its welcome
    // story (a fresh player's first visit).
    const std::string title = WriteScript(scripts, "title.txt",
                                          "wait 0.2\ndump\nwait 0.3\ndump\nwait 2\ndump\nclick \"Log In\"\nwait 3\n"
                                          "click \"Continue\"\nwait 3\n");
    const std::string hub = WriteScript(scripts, "hub.txt", "wait 4\nclick \"OK\"\nwait 3\ndump\n");
    // A letter, digit or stop run straight into a horizontal line or a box corner.
    static const std::regex touching(R"([A-Za-z0-9.][-+]{2}|[-+]{2}[A-Za-z0-9.]|[A-Za-z0-9.]\+|\+[A-Za-z0-9.])");
    for (const char* size : {"80x24", "100x30", "120x40", "160x50"}) {
        SCOPED_TRACE(size);
        std::filesystem::remove_all(data);
        const auto first = RunTollymere("--data-dir " + data.string() + " run --size " + size + " --script " + title);
        ASSERT_EQ(first.code, 0) << first.out;
        const auto second = RunTollymere("--data-dir " + data.string() + " run --size " + size +
                                         " --scene scene_mainhub --script " + hub);
        ASSERT_EQ(second.code, 0) << second.out;
        const std::string out = first.out + second.out;
        ASSERT_NE(out.find("Island Quest"), std::string::npos) << out;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(std::regex_search(line, touching)) << "\"" << line << "\"\n" << out;
    }
    std::filesystem::remove_all(scripts);
}

// Through a pseudo-terminal with frames timed by the clock: the first game from the first-time hub
// is daubed by typing two numbers read off one screen in a row, its pick-ups are named on a legend
// line, the settings overlay holds the calls for as long as it is open while its toggle shows its
// new state, and the level over names each prize's currency over a card that offers no tile any
// more. Game time runs four times faster.
TEST_F(TerminalPlayRun, InATerminalTwoTilesReadOffOneScreenAreDaubedAndTheSettingsHoldTheCalls) {
    PlaySession play({"--data-dir", data.string(), "play", "--speed", "4"}, PlaySession::Terminal{100, 50}, errors);
    ASSERT_TRUE(play.running());
    ASSERT_TRUE(ToTheFirstGame(play));

    // Two tiles whose numbers have been called, read off one screen and typed without waiting.
    std::pair<int, int> first{}, second{};
    ASSERT_TRUE(play.WaitFor(
        [&](const PlayScreen& s) {
            const auto called = CalledNumbers(s);
            std::vector<std::pair<int, int>> ready;
            for (auto& t : GridTiles(s))
                if (called.count(t.second)) ready.push_back(t);
            if (ready.size() < 2) return false;
            first = ready[0];
            second = ready[1];
            return true;
        },
        90))
        << "no two called numbers on the card\n"
        << Seen(play);
    play.Type(std::to_string(first.first) + "\r" + std::to_string(second.first) + "\r");
    auto shows = [](const PlayScreen& s, int value) {
        for (auto& t : GridTiles(s))
            if (t.second == value) return true;
        return false;
    };
    EXPECT_TRUE(
        play.WaitFor([&](const PlayScreen& s) { return !shows(s, first.second) && !shows(s, second.second); }, 10))
        << "typed [" << first.first << "] " << first.second << " and [" << second.first << "] " << second.second << "\n"
        << Seen(play);
    // The other tiles kept their numbers.
    EXPECT_GE(GridTiles(play.screen()).size(), 20u) << Seen(play);
    // The seed's first card carries tickets and tokens; the legend says what their marks mean.
    EXPECT_TRUE(play.WaitFor([](const PlayScreen& s) { return s.legend.find("T = ticket") != std::string::npos; }, 5))
        << Seen(play);

    // The balls left when the settings open, and when they have closed again.
    int before = -1;
    ASSERT_TRUE(play.WaitFor([&](const PlayScreen& s) { return (before = BallsLeft(s)) > 0; }, kScreenTimeout))
        << "no balls-left counter\n"
        << Seen(play);
    const int settings = play.screen().Choice("Settings");
    ASSERT_GT(settings, 0) << Seen(play);
    play.Send(std::to_string(settings));
    ASSERT_TRUE(play.WaitFor(
        [&](const PlayScreen& s) {
            if (const int n = BallsLeft(s); n > 0) before = n;
            return s.Choice("Auto Daub") > 0;
        },
        kScreenTimeout))
        << Seen(play);
    EXPECT_GT(play.screen().Choice("[ ] Auto Daub"), 0) << Seen(play);
    for (auto& [n, label] : play.screen().choices)
        EXPECT_NE(label, "Settings") << "the covered Settings button is offered as [" << n << "]\n" << Seen(play);
    ASSERT_TRUE(Press(play, "Auto Daub"));
    EXPECT_TRUE(play.WaitFor([](const PlayScreen& s) { return s.Choice("[x] Auto Daub") > 0; }, kScreenTimeout))
        << Seen(play);
    // Ten seconds of real time with the overlay open.
    play.WaitFor([](const PlayScreen&) { return false; }, 10);
    ASSERT_TRUE(Press(play, "Close"));
    int after = -1;
    ASSERT_TRUE(play.WaitFor([&](const PlayScreen& s) { return (after = BallsLeft(s)) > 0; }, kScreenTimeout))
        << Seen(play);
    // A ball may fall between a screen and the press that follows it; forty seconds of calls would be a dozen.
    EXPECT_LE(before - after, 2) << "balls left " << before << " before the settings, " << after << " after\n"
                                 << Seen(play);

    // Auto-daub plays the game out; the level over covers the card and names each prize's currency.
    ASSERT_TRUE(play.WaitFor([](const PlayScreen& s) { return s.Shows("Game Over") && s.Choice("Next") > 0; }, 120))
        << Seen(play);
    ASSERT_TRUE(play.WaitFor([](const PlayScreen& s) { return s.Shows("Bingo Tokens"); }, kScreenTimeout))
        << Seen(play);
    for (const char* currency : {"Island Tokens", "Coins", "Bingo Tokens"})
        EXPECT_TRUE(play.screen().Shows(currency)) << currency << "\n" << Seen(play);
    EXPECT_TRUE(Tiles(play.screen()).empty()) << "tiles offered under the level over\n" << Seen(play);
    EXPECT_TRUE(GridTiles(play.screen()).empty()) << "tiles numbered under the level over\n" << Seen(play);
    EXPECT_EQ(play.CloseAndWait(20), 0) << Seen(play);
}

// Piped choices with no wait lines, as the README shows them: each waits for the screen it was
// read for, so a fresh data folder goes through Log In, Continue and Play Bingo. The data folder
// comes after the command, as scripts/play passes it on.
TEST_F(TerminalPlayRun, PipedChoicesWithoutWaitsPlayFromLogInToTheFirstGame) {
    auto r = RunCommand("printf '2\\n3\\n1\\n' | " + std::string(TOLLYMERE_BINARY) + " play --data-dir " +
                        data.string() + " --size 100x40 2>/dev/null");
    EXPECT_EQ(r.code, 0) << r.out;
    const size_t login = r.out.find("> pressed [2] Log In");
    const size_t go = r.out.find("> pressed [3] Continue", login);
    const size_t play = r.out.find("scene_bingo_gameplay > pressed [1] Play Bingo", go);
    EXPECT_NE(login, std::string::npos) << r.out;
    EXPECT_NE(go, std::string::npos) << r.out;
    EXPECT_NE(play, std::string::npos) << r.out;
    EXPECT_FALSE(std::regex_search(r.out, std::regex(R"(> pressed \[[0-9]+\] Connect)"))) << r.out;
    // The panels the title screen hides at its start are never drawn.
    EXPECT_EQ(r.out.find("No internet connection"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(data / "local-backend" / "backend.db"));
}

// Presses that change nothing on the screen say on the status line what they did: the id that was
// copied, the address a link opens, or that nothing happened.
TEST_F(TerminalPlayRun, PressesWithoutAVisibleEffectSayWhatTheyDid) {
    auto r = RunCommand("printf '1\\n2\\n2\\n' | " + std::string(TOLLYMERE_BINARY) + " play --data-dir " +
                        data.string() + " --size 100x40 2>/dev/null");
    EXPECT_EQ(r.code, 0) << r.out;
    // No privacy address is set for the local game, so the link has nothing to open.
    EXPECT_NE(r.out.find("> pressed [1] Privacy: nothing happened"), std::string::npos) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex(R"(> pressed \[2\] Copy ID: copied "[0-9A-F]+")"))) << r.out;
}

}  // namespace
