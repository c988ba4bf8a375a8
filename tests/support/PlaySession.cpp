/*
 * Plays the real game binary as a child process, over two pipes or over a pseudo-terminal, and
 * turns its output into screens a test can query. Output is gathered in one buffer with a mark for
 * how far it has been split; NextScreen looks there first and reads more only when no whole screen
 * is left. Both forms of output end in the same parser, the terminal's after its control sequences
 * are removed. CloseAndWait ends the game and collects its exit code, and the destructor calls it
 * if the test did not.
 */
#include "tests/support/PlaySession.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Turns negative once the deadline has passed.
double SecondsLeft(Clock::time_point deadline) {
    return std::chrono::duration<double>(deadline - Clock::now()).count();
}

// A line that separates two screens: the grid's width of '='.
bool IsSeparator(const std::string& line) {
    // A shorter run of '=' is left as part of the screen.
    return line.size() >= 10 && line.find_first_not_of('=') == std::string::npos;
}

}  // namespace

// Answers the number to type for a label, or 0 if none is found. An exact match goes before a
// partial one, so that "Play" isn't answered with an earlier "Play again".
int PlayScreen::Choice(const std::string& label) const {
    for (auto& [n, l] : choices)
        if (l == label) return n;
    for (auto& [n, l] : choices)
        if (l.find(label) != std::string::npos) return n;
    // A terminal's legend has room for the first few only: then the marker before the label on its
    // grid row.
    static const std::regex marker(R"(\[([0-9]+)\])");
    std::istringstream rows(grid);
    for (std::string row; std::getline(rows, row);) {
        const size_t at = row.find(label);
        if (at == std::string::npos) continue;
        const std::string before = row.substr(0, at);
        int n = 0;
        // The last marker before the label wins: for "Quit" in "[3] Shop  [4] Quit" the loop
        // passes 3 and ends with 4.
        for (auto it = std::sregex_iterator(before.begin(), before.end(), marker); it != std::sregex_iterator(); ++it)
            n = std::stoi((*it)[1].str());
        if (n > 0) return n;
    }
    return 0;
}

PlaySession::PlaySession(const std::vector<std::string>& args, int gridRows, const std::string& errorPath)
    : rows_(gridRows) {
    // A write to a game that has ended answers an error instead of ending the test binary.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    std::vector<std::string> argv{TOLLYMERE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    // These pointers lead into the strings of argv, which must not change from here until the
    // exec.
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        // The child must let go of its copy of the input pipe's writing end, or it would never see
        // the end of its input. Descriptors up to 2 are the standard ones and stay open.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], err})
            if (fd > 2) close(fd);
        execv(cargs[0], cargs.data());
        // Reached only if the exec failed. It leaves without running the test binary's exit
        // handlers in the child; 127 is the shell's code for a command that can't be run.
        _exit(127);
    }
    // The parent drops the child's ends; with its own copy of the writing end open, reading would
    // not report the end of the game.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    if (pid_ < 0) {
        close(in_);
        close(out_);
        in_ = out_ = -1;
    }
}

PlaySession::PlaySession(const std::vector<std::string>& args, Terminal terminal, const std::string& errorPath)
    : terminal_(true),
      rows_(terminal.rows - 3) {
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argv{TOLLYMERE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(terminal.cols);
    ws.ws_row = static_cast<unsigned short>(terminal.rows);
    int fd = -1;
    pid_ = forkpty(&fd, nullptr, nullptr, &ws);
    if (pid_ == 0) {
        // Errors go to a file, or they would be mixed into the screen on the terminal.
        int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            dup2(err, 2);
            close(err);
        }
        execv(cargs[0], cargs.data());
        _exit(127);
    }
    if (pid_ < 0) return;
    // One descriptor serves both directions, so only one of the two members may close it.
    in_ = fd;
    out_ = fd;
}

PlaySession::~PlaySession() {
    if (pid_ > 0) CloseAndWait(5);
    if (out_ >= 0) close(out_);
}

// The Enter key of a terminal sends a carriage return, while a pipe takes lines ended by a
// newline.
bool PlaySession::Send(const std::string& line) { return Type(line + (terminal_ ? "\r" : "\n")); }

// A write may take only part of the text, so it goes on from where the last one stopped; an
// interrupted write is tried again.
bool PlaySession::Type(const std::string& text) {
    if (in_ < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool PlaySession::NextScreen(double timeoutSeconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        // On a terminal a redraw goes from the cursor's trip home to the clearing of what is below.
        if (terminal_) {
            const size_t end = output_.find("\x1b[J", parsed_);
            // The search runs back from the clearing, so the frame starts at the last trip home
            // before it. Both sequences are three bytes long, hence the 3s below.
            const size_t home = end == std::string::npos ? end : output_.rfind("\x1b[H", end);
            if (end != std::string::npos && home != std::string::npos && home >= parsed_) {
                screen_ = ParseTerminal(output_.substr(home + 3, end - home - 3));
                hasScreen_ = true;
                // A status is noted only when it differs from the one before, so the list shows
                // changes and not redraws.
                if (statuses_.empty() || statuses_.back() != screen_.status) statuses_.push_back(screen_.status);
                parsed_ = end + 3;
                return true;
            }
        }
        // The next separator after what has been split already ends a screen.
        for (size_t start = parsed_, nl; !terminal_ && (nl = output_.find('\n', start)) != std::string::npos;
             start = nl + 1) {
            if (!IsSeparator(output_.substr(start, nl - start))) continue;
            screen_ = Parse(output_.substr(parsed_, start - parsed_));
            hasScreen_ = true;
            if (statuses_.empty() || statuses_.back() != screen_.status) statuses_.push_back(screen_.status);
            parsed_ = nl + 1;
            return true;
        }
        const double left = SecondsLeft(deadline);
        // Checked after the buffer was searched, so a screen that has already arrived is returned
        // even with no time left.
        if (left <= 0 || out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        // Rounded up: 0.4 milliseconds would become 0, and the poll would return at once instead
        // of waiting.
        const int ready = poll(&p, 1, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buf[8192];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // On Linux a terminal whose child has gone reports an error and not a zero, so both count
        // as the end.
        if (n <= 0) return false;  // the game has ended
        output_.append(buf, static_cast<size_t>(n));
    }
}

// The current screen is tried first, so a condition that already holds costs no wait. The deadline
// covers all screens together and isn't renewed by each one.
bool PlaySession::WaitFor(const std::function<bool(const PlayScreen&)>& pred, double timeoutSeconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    if (hasScreen_ && pred(screen_)) return true;
    while (NextScreen(SecondsLeft(deadline)))
        if (pred(screen_)) return true;
    return false;
}

PlayScreen PlaySession::Parse(const std::string& text) const {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    PlayScreen s;
    const size_t gridRows = std::min(lines.size(), static_cast<size_t>(std::max(rows_, 0)));
    for (size_t i = 0; i < gridRows; ++i) s.grid += lines[i] + "\n";
    if (lines.size() > gridRows) s.status = lines.back();
    // Legend entries: "[n] label", two blanks apart.
    static const std::regex entry(R"(\[(\d+)\] )");
    for (size_t i = gridRows; i + 1 < lines.size(); ++i) {
        const std::string& l = lines[i];
        s.legend += l + "\n";
        // The matches point into the line, which therefore has to be the stored one and not a
        // temporary copy.
        std::vector<std::smatch> found;
        for (auto it = std::sregex_iterator(l.begin(), l.end(), entry); it != std::sregex_iterator(); ++it)
            found.push_back(*it);
        for (size_t k = 0; k < found.size(); ++k) {
            const size_t from = static_cast<size_t>(found[k].position(0) + found[k].length(0));
            // A label runs up to the next marker or the line's end and then loses its trailing
            // blanks: in "[1] Play  [2] Shop" the first spans columns 4 to 9 and becomes "Play".
            size_t to = k + 1 < found.size() ? static_cast<size_t>(found[k + 1].position(0)) : l.size();
            std::string label = l.substr(from, to - from);
            while (!label.empty() && label.back() == ' ') label.pop_back();
            s.choices.emplace_back(std::stoi(found[k][1].str()), label);
        }
    }
    return s;
}

PlayScreen PlaySession::ParseTerminal(const std::string& frame) const {
    // Rows end in "erase to the end of the line" and a line break; the last line is
    // "scene | status > typed", read as the piped front end's "scene > status".
    std::string text;
    for (size_t i = 0; i < frame.size();) {
        if (frame.compare(i, 3, "\x1b[K") == 0) {
            i += 3;
        } else if (frame[i] == '\r') {
            ++i;
        } else {
            text += frame[i++];
        }
    }
    const size_t lastNl = text.rfind('\n');
    std::string status = lastNl == std::string::npos ? text : text.substr(lastNl + 1);
    if (const size_t bar = status.find(" | "); bar != std::string::npos) {
        // The last " > " starts the typed text, so one inside the status is kept: "Hub | ready >
        // pl" becomes "Hub > ready".
        const size_t prompt = status.rfind(" > ");
        status =
            status.substr(0, bar) + " > " +
            status.substr(bar + 3, prompt == std::string::npos || prompt < bar ? std::string::npos : prompt - bar - 3);
    }
    // Parse takes the last line as the status, so a "-" fills that place; otherwise the last
    // legend row would be lost to it.
    PlayScreen s = Parse(text.substr(0, lastNl == std::string::npos ? 0 : lastNl + 1) + "-\n");
    s.status = status;
    return s;
}

// Ends the game with "q" on a terminal or by closing its input on pipes. Answers the exit code, or
// -1 if there is no child, the time ran out or a signal ended it.
int PlaySession::CloseAndWait(double timeoutSeconds) {
    if (terminal_ && in_ >= 0) {
        Type("q");
        in_ = -1;  // the same descriptor reads the screens; it is closed with the session
    }
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    if (pid_ <= 0) return -1;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    int status = 0;
    for (;;) {
        // Keep reading so that the game never blocks on a full pipe while it finishes.
        while (NextScreen(0.05)) {}
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (SecondsLeft(deadline) <= 0) {
            // A game that is too slow is asked to end, gets a second, and is then killed. The last
            // wait may block, since a killed child is sure to be collected.
            kill(pid_, SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (waitpid(pid_, &status, WNOHANG) != pid_) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
            pid_ = -1;
            return -1;
        }
    }
    // The child has been collected and its number may be used again by the system, so it must not
    // be waited for or signalled any more.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
