#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One screen the terminal front end printed to a pipe: its grid rows, the numbered choices of its
// legend and its status line ("scene > status").
struct PlayScreen {
    std::string grid;
    std::vector<std::pair<int, std::string>> choices;
    std::string legend;  // the lines under the grid, before the status line
    std::string status;

    // The number of the choice whose label is label, else of the one label is part of; 0 for none.
    int Choice(const std::string& label) const;
    bool Shows(const std::string& fragment) const { return grid.find(fragment) != std::string::npos; }
};

// The game's binary playing in the terminal front end with pipes on both ends, driven as a player
// would: read what the screen shows, then type a choice. stderr goes to errorPath.
class PlaySession {
public:
    PlaySession(const std::vector<std::string>& args, int gridRows, const std::string& errorPath);
    // The same through a pseudo-terminal of cols x rows, typed at key by key as a player would; its
    // screens are read from the redraws the front end sends to a terminal.
    struct Terminal {
        int cols, rows;
    };
    PlaySession(const std::vector<std::string>& args, Terminal terminal, const std::string& errorPath);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    bool running() const { return pid_ > 0; }
    // Types one line (on a terminal: the keys, then Enter).
    bool Send(const std::string& line);
    // Types these bytes as they are.
    bool Type(const std::string& bytes);
    // Reads screens until one satisfies pred, starting with the screen as it is now (the last one
    // read: the front end prints a screen only when it changes); false when none does within
    // timeoutSeconds of real time or the game ends first.
    bool WaitFor(const std::function<bool(const PlayScreen&)>& pred, double timeoutSeconds);
    // The last screen read.
    const PlayScreen& screen() const { return screen_; }
    // Ends the input (on a terminal: types q); the game then stops on its own. Answers its exit code, -1 when it did not
    // stop within timeoutSeconds (it is then stopped).
    int CloseAndWait(double timeoutSeconds);
    // The status lines read so far, each once where it changed, for failure messages.
    const std::vector<std::string>& statuses() const { return statuses_; }

private:
    bool NextScreen(double timeoutSeconds);
    PlayScreen Parse(const std::string& text) const;

    PlayScreen ParseTerminal(const std::string& frame) const;
    bool terminal_ = false;
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int rows_;
    std::string output_;
    size_t parsed_ = 0;  // output_ up to here has been split into screens
    PlayScreen screen_;
    bool hasScreen_ = false;
    std::vector<std::string> statuses_;
};
