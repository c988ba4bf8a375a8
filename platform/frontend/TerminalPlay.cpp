#include "platform/frontend/TerminalPlay.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/frontend/ChoiceReader.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/services/device/Device.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace eng::frontend {
namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnStopSignal(int) { g_stop = 1; }

// Key-at-a-time input without echo for as long as it lives; the terminal's own modes come back after.
class KeyMode {
public:
    explicit KeyMode(int fd) : fd_(fd) {
        if (!isatty(fd) || tcgetattr(fd, &saved_) != 0) return;
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        active_ = tcsetattr(fd, TCSANOW, &raw) == 0;
    }
    ~KeyMode() {
        if (active_) tcsetattr(fd_, TCSANOW, &saved_);
    }
    KeyMode(const KeyMode&) = delete;
    bool active() const { return active_; }

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

// Stop signals end the loop (so the terminal is restored) instead of killing the process.
class StopSignals {
public:
    StopSignals() {
        g_stop = 0;
        struct sigaction sa {};
        sa.sa_handler = OnStopSignal;
        sigemptyset(&sa.sa_mask);
        for (size_t i = 0; i < kCount; ++i) sigaction(kSignals[i], &sa, &saved_[i]);
    }
    ~StopSignals() {
        for (size_t i = 0; i < kCount; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    static constexpr size_t kCount = sizeof(kSignals) / sizeof(kSignals[0]);
    struct sigaction saved_[kCount] {};
};

void WriteAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

bool TerminalSize(int fd, int& cols, int& rows) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
    cols = ws.ws_col;
    rows = ws.ws_row;
    return true;
}

constexpr int kLegendLines = 2;

// "2.5", "3": short and without trailing zeros.
std::string FormatSeconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
const char* const kHelp = "number+Enter: press  b/Esc: back  q: quit";

}  // namespace

int PlayInTerminal(const TerminalOptions& o) {
    const bool outTty = isatty(o.outputFd);
    KeyMode keys(o.inputFd);
    StopSignals signals;
    ChoiceReader reader(keys.active());
    std::deque<Choice> choices;
    bool inputOpen = true;

    // The screen size, leaving room under the grid for the legend and the prompt on a terminal.
    auto gridSize = [&](int& cols, int& rows) {
        cols = o.cols > 0 ? o.cols : 100;
        rows = o.rows > 0 ? o.rows : 40;
        if (o.cols > 0 && o.rows > 0) return;
        int tc = 0, tr = 0;
        if (TerminalSize(o.outputFd, tc, tr) || TerminalSize(o.inputFd, tc, tr)) {
            if (o.cols <= 0) cols = tc;
            if (o.rows <= 0) rows = std::max(tr - kLegendLines - 1, 4);
        }
    };
    int cols = 0, rows = 0;
    gridSize(cols, rows);
    ScreenGrid grid(cols, rows);

    if (outTty) WriteAll(o.outputFd, "\x1b[?1049h\x1b[H\x1b[2J");
    std::string shown;
    std::string status = kHelp;
    bool drawnSinceChoice = false;
    uint64_t frames = 0;
    int64_t playedUs = 0, holdUntilUs = 0;  // game time run, and until when a wait holds the choices

    // A scene loaded during a frame has not had its first Start and Update yet: panels it hides there
    // would flash and take numbers, so such a frame is neither drawn nor offered.
    bool loadedThisFrame = false;
    const int loadListener =
        SceneManager::AddSceneLoadedListener([&](Scene&, LoadSceneMode) { loadedThisFrame = true; });
    // Piped choices wait for the screen they were read for: no scene on its way, the same elements
    // offered for a moment of game time, and for a number something offered at all (a loading
    // curtain offers nothing), up to a limit after which the choice is taken anyway.
    std::string offered;
    int64_t offeredSinceUs = 0, choiceDueSinceUs = -1;
    constexpr int64_t kSettledUs = 500000, kGiveUpUs = 15000000, kPressShowsUs = 400000;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto deadline = last;
    Clock::time_point inputEndedAt{};

    auto sceneName = [] {
        Scene* s = SceneManager::GetActiveScene();
        return s ? s->name : std::string("no scene");
    };
    // What a press did, told on the status line once it had a moment to show: a link it opened, text
    // it copied, or that nothing offered changed (the same elements with the same labels).
    struct Press {
        int64_t atUs = -1;
        std::string url, clipboard, screen;
    } press;
    auto pressEffect = [&]() -> std::string {
        const std::string url = Application::OpenedURL();
        if (url != press.url && !url.empty()) return "opens " + url;
        const std::string clip = svc::device::Device::Current().ClipboardText();
        if (clip != press.clipboard) return "copied \"" + clip + "\"";
        if (offered == press.screen) return "nothing happened";
        return {};
    };

    auto apply = [&](Choice c) {
        if (c.kind == Choice::Kind::Line) c = ChoiceReader::FromLine(c.text, InputField::focused() != nullptr);
        switch (c.kind) {
            case Choice::Kind::Number:
                if (const Clickable* k = grid.clickable(c.number); k && grid.QueueClick(c.number)) {
                    status = "pressed [" + std::to_string(c.number) + "] " + k->label;
                    press = {playedUs, Application::OpenedURL(), svc::device::Device::Current().ClipboardText(),
                             offered};
                } else
                    status = "nothing is numbered [" + std::to_string(c.number) + "]";
                break;
            case Choice::Kind::Back:
                Input::QueueKeyPress(KeyCode::Escape);
                status = "back";
                break;
            case Choice::Kind::Quit: Application::Quit(); break;
            case Choice::Kind::Text:
                ui::TypeText(c.text);
                ui::Submit();
                status = "typed \"" + c.text + "\"";
                break;
            case Choice::Kind::EndEdit:
                ui::Submit();
                status = "edit ended";
                break;
            case Choice::Kind::Wait:
                holdUntilUs = playedUs + static_cast<int64_t>(c.seconds * 1e6);
                status = "waiting " + FormatSeconds(c.seconds) + " s";
                break;
            case Choice::Kind::Line:
            case Choice::Kind::Unknown:
                if (c.text.empty()) break;
                status = "not a choice: " + c.text + "   (" + kHelp + ")";
                break;
        }
    };

    while (!g_stop && !Application::quitRequested()) {
        const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        const auto period = std::chrono::microseconds(1000000 / fps);
        deadline += period;
        auto now = Clock::now();
        if (deadline < now - period * 5) deadline = now;  // fell behind (a stall): don't race to catch up
        std::this_thread::sleep_until(deadline);
        now = Clock::now();
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        // A long stall (the process was stopped) counts as a quarter second, not a jump in game time.
        const int64_t stepUs = std::min<int64_t>(us, 250000);
        bool loaded = false;
        for (int i = 0; i < std::max(o.speed, 1) && !Application::quitRequested(); ++i) {
            loadedThisFrame = false;
            Engine::TickUs(stepUs);
            playedUs += stepUs;
            loaded = loadedThisFrame;
        }
        ++frames;

        while (inputOpen) {
            pollfd p{o.inputFd, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
            char buf[4096];
            ssize_t n = ::read(o.inputFd, buf, sizeof buf);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
            if (n <= 0) {
                inputOpen = false;
                for (auto& c : reader.Feed("\n", InputField::focused() != nullptr)) choices.push_back(c);
                break;
            }
            for (auto& c : reader.Feed({buf, static_cast<size_t>(n)}, InputField::focused() != nullptr))
                choices.push_back(c);
        }

        if (!loaded && (frames == 1 || frames % static_cast<uint64_t>(std::max(o.redrawEveryFrames, 1)) == 0)) {
            int c = 0, r = 0;
            gridSize(c, r);
            if (c != grid.cols() || r != grid.rows()) grid.Resize(c, r);
            grid.Draw();
            drawnSinceChoice = true;

            std::string nowOffered = sceneName();
            for (auto& k : grid.clickables()) nowOffered += "\n" + std::to_string(k.number) + " " + k.label;
            if (nowOffered != offered) {
                offered = std::move(nowOffered);
                offeredSinceUs = playedUs;
            }
            if (press.atUs >= 0 && playedUs - press.atUs >= kPressShowsUs) {
                if (auto effect = pressEffect(); !effect.empty()) status += ": " + effect;
                press.atUs = -1;
            }
            std::string frame;
            auto legend = grid.Legend(grid.cols());
            if (outTty) {
                // The legend gets two lines; the grid's own markers show the rest.
                if (legend.size() > static_cast<size_t>(kLegendLines)) {
                    legend.resize(kLegendLines);
                    legend.back() =
                        Utf8Prefix(legend.back(), static_cast<size_t>(std::max(grid.cols() - 4, 1))) + " ...";
                }
                frame = "\x1b[H";
                for (int row = 0; row < grid.rows(); ++row) frame += grid.Row(row) + "\x1b[K\r\n";
                for (int i = 0; i < kLegendLines; ++i)
                    frame += (i < static_cast<int>(legend.size()) ? legend[static_cast<size_t>(i)] : "") + "\x1b[K\r\n";
                std::string prompt = InputField::focused() ? "typing (Enter ends it, Esc leaves it)" : status;
                frame += sceneName() + " | " + prompt + " > " + reader.typed() + "\x1b[K\x1b[J";
            } else {
                frame = grid.ToString();
                for (auto& l : legend) frame += l + "\n";
                frame +=
                    sceneName() + " > " + status + "\n" + std::string(static_cast<size_t>(grid.cols()), '=') + "\n";
            }
            if (frame != shown) {
                WriteAll(o.outputFd, frame);
                shown = std::move(frame);
            }
        }

        // One choice per drawn screen, so that a number always means what the last screen showed.
        bool ready = drawnSinceChoice && !choices.empty() && playedUs >= holdUntilUs;
        if (ready && !keys.active()) {
            if (choiceDueSinceUs < 0) choiceDueSinceUs = playedUs;
            const bool number = ChoiceReader::FromLine(choices.front().text, InputField::focused() != nullptr).kind ==
                                Choice::Kind::Number;
            const bool settled = !SceneManager::IsLoading() && playedUs - offeredSinceUs >= kSettledUs &&
                                 (!number || !grid.clickables().empty());
            ready = settled || playedUs - choiceDueSinceUs >= kGiveUpUs;
        }
        if (ready) {
            apply(choices.front());
            choices.pop_front();
            drawnSinceChoice = false;
            choiceDueSinceUs = -1;
            offeredSinceUs = playedUs;  // what the choice does takes a moment to show
        }
        if (!inputOpen && choices.empty() && playedUs >= holdUntilUs) {
            if (inputEndedAt == Clock::time_point{}) inputEndedAt = now;
            if (now - inputEndedAt > std::chrono::seconds(1)) break;
        }
    }

    SceneManager::RemoveSceneLoadedListener(loadListener);
    if (outTty) WriteAll(o.outputFd, "\x1b[?1049l");
    return 0;
}

}  // namespace eng::frontend
