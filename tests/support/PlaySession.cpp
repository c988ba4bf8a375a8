#include "tests/support/PlaySession.h"

#include <fcntl.h>
#include <poll.h>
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

double SecondsLeft(Clock::time_point deadline) {
    return std::chrono::duration<double>(deadline - Clock::now()).count();
}

// A line that separates two screens: the grid's width of '='.
bool IsSeparator(const std::string& line) {
    return line.size() >= 10 && line.find_first_not_of('=') == std::string::npos;
}

}  // namespace

int PlayScreen::Choice(const std::string& label) const {
    for (auto& [n, l] : choices)
        if (l == label) return n;
    for (auto& [n, l] : choices)
        if (l.find(label) != std::string::npos) return n;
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
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], err})
            if (fd > 2) close(fd);
        execv(cargs[0], cargs.data());
        _exit(127);
    }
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

PlaySession::~PlaySession() {
    if (pid_ > 0) CloseAndWait(5);
    if (out_ >= 0) close(out_);
}

bool PlaySession::Send(const std::string& line) {
    if (in_ < 0) return false;
    const std::string text = line + "\n";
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
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        // The next separator after what has been split already ends a screen.
        for (size_t start = parsed_, nl; (nl = output_.find('\n', start)) != std::string::npos; start = nl + 1) {
            if (!IsSeparator(output_.substr(start, nl - start))) continue;
            screen_ = Parse(output_.substr(parsed_, start - parsed_));
            hasScreen_ = true;
            if (statuses_.empty() || statuses_.back() != screen_.status) statuses_.push_back(screen_.status);
            parsed_ = nl + 1;
            return true;
        }
        const double left = SecondsLeft(deadline);
        if (left <= 0 || out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buf[8192];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the game has ended
        output_.append(buf, static_cast<size_t>(n));
    }
}

bool PlaySession::WaitFor(const std::function<bool(const PlayScreen&)>& pred, double timeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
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
        std::vector<std::smatch> found;
        for (auto it = std::sregex_iterator(l.begin(), l.end(), entry); it != std::sregex_iterator(); ++it)
            found.push_back(*it);
        for (size_t k = 0; k < found.size(); ++k) {
            const size_t from = static_cast<size_t>(found[k].position(0) + found[k].length(0));
            size_t to = k + 1 < found.size() ? static_cast<size_t>(found[k + 1].position(0)) : l.size();
            std::string label = l.substr(from, to - from);
            while (!label.empty() && label.back() == ' ') label.pop_back();
            s.choices.emplace_back(std::stoi(found[k][1].str()), label);
        }
    }
    return s;
}

int PlaySession::CloseAndWait(double timeoutSeconds) {
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    if (pid_ <= 0) return -1;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    int status = 0;
    for (;;) {
        // Keep reading so that the game never blocks on a full pipe while it finishes.
        while (NextScreen(0.05)) {
        }
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (SecondsLeft(deadline) <= 0) {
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
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
