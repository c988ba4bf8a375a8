// The tollymere executable: the terminal front end (play) and headless runs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registration.h"
#include "platform/engine/Scene.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/frontend/TerminalPlay.h"

namespace {

const char* kUsage =
    "usage: tollymere [--data-dir DIR] <command> [options]\n"
    "\n"
    "commands:\n"
    "  play [--scene NAME]       play the game in the terminal: press a numbered element with its\n"
    "       [--size COLSxROWS]   number and Enter, b or Escape is the back key, q quits; piped\n"
    "       [--speed N]          input is one choice a line, and a line \"wait S\" holds the next\n"
    "                            choice back for S seconds of game time. --speed runs game time\n"
    "                            N times faster (1 to 100, default 1)\n"
    "  run --frames N [--dt S]   run the engine headless for N frames of S seconds (default 1/60)\n"
    "  run --script FILE         play the steps of FILE headless (click, wait, frames, expect,\n"
    "      [--size COLSxROWS]    expect-not, expect-scene, back, type, submit, dump); exits 1 at\n"
    "                            the first step that fails, naming its line\n"
    "      [--scene NAME]        first scene to load (default: the start-up scene)\n"
    "  --help                    show this text\n"
    "\n"
    "The player's data folder is --data-dir, else $TOLLYMERE_DATA, else\n"
    "$XDG_DATA_HOME/tollymere (~/.local/share/tollymere).\n";

constexpr const char* kStartScene = "scene_splash";

bool ParseInt(const char* s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s, &end, 10);
    return end && *end == '\0' && end != s;
}
bool ParseFloat(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && end != s;
}
// "80x30"
bool ParseSize(const std::string& s, int& cols, int& rows) {
    size_t x = s.find('x');
    long long c = 0, r = 0;
    if (x == std::string::npos || !ParseInt(s.substr(0, x).c_str(), c) || !ParseInt(s.substr(x + 1).c_str(), r)) return false;
    if (c < 10 || r < 4 || c > 1000 || r > 1000) return false;
    cols = static_cast<int>(c);
    rows = static_cast<int>(r);
    return true;
}

int Fail(const std::string& msg) {
    std::fprintf(stderr, "tollymere: %s\n%s", msg.c_str(), kUsage);
    return 2;
}

// Ends the start before anything of the player's is read or written: one line naming the file
// or folder and the reason, and exit code 2.
int StopStart(const std::string& line) {
    std::fprintf(stderr, "tollymere: %s\n", line.c_str());
    return 2;
}

eng::AsyncOp LoadFirstScene(const std::string& scene) {
    if (eng::SceneRegistry::Has(scene)) return eng::SceneManager::LoadSceneAsync(scene);
    eng::Log::Warning("No scene named '" + scene + "' is registered; running an empty world");
    return nullptr;
}

struct Options {
    long long frames = -1;
    double dt = 1.0 / 60.0;
    std::string scene = kStartScene;
    std::string script;
    int cols = 0, rows = 0;
    int speed = 1;
};

// Reads the options a command allows; answers an error text, empty when all were understood.
std::string ParseOptions(const std::vector<std::string>& args, bool headless, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (headless && a == "--frames" && hasValue) {
            if (!ParseInt(args[++i].c_str(), o.frames) || o.frames < 0) return "--frames needs a whole number >= 0";
        } else if (headless && a == "--dt" && hasValue) {
            if (!ParseFloat(args[++i].c_str(), o.dt) || !(o.dt > 0) || o.dt > 10) return "--dt needs seconds in (0, 10]";
        } else if (headless && a == "--script" && hasValue) {
            o.script = args[++i];
        } else if (!headless && a == "--speed" && hasValue) {
            long long n = 0;
            if (!ParseInt(args[++i].c_str(), n) || n < 1 || n > 100) return "--speed needs a whole number from 1 to 100";
            o.speed = static_cast<int>(n);
        } else if (a == "--scene" && hasValue) {
            o.scene = args[++i];
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(args[++i], o.cols, o.rows)) return "--size needs COLSxROWS, at least 10x4";
        } else {
            return "unknown or incomplete option: " + a;
        }
    }
    return {};
}

int RunScript(const Options& o) {
    std::ifstream in(o.script, std::ios::binary);
    if (!in) return Fail("cannot read the script " + o.script);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<eng::frontend::ScriptStep> steps;
    eng::frontend::ScriptFailure failure;
    if (!eng::frontend::ParseScript(text.str(), o.script, steps, failure)) {
        std::fprintf(stderr, "tollymere: %s\n", failure.message.c_str());
        return 1;
    }
    if (!eng::SceneRegistry::Has(o.scene)) {
        std::fprintf(stderr, "tollymere: %s: no scene named '%s' is registered\n", o.script.c_str(), o.scene.c_str());
        return 1;
    }
    eng::frontend::ScriptRunner runner(o.cols > 0 ? o.cols : 100, o.rows > 0 ? o.rows : 40, std::cout);
    runner.sourceName = o.script;
    eng::AsyncOp load = LoadFirstScene(o.scene);
    for (int f = 0; f < 600 && load && !load->isDone(); ++f) eng::Engine::Tick(runner.frameSeconds);
    if (!load || !load->isDone() || load->failed()) {
        std::fprintf(stderr, "tollymere: %s: the scene '%s' did not load\n", o.script.c_str(), o.scene.c_str());
        return 1;
    }
    bool ok = runner.Run(steps);
    eng::Engine::SendApplicationQuit();
    std::cout.flush();
    if (!ok) {
        std::fprintf(stderr, "tollymere: %s\n%s", runner.failure().message.c_str(), runner.failure().screen.c_str());
        return 1;
    }
    std::printf("%s: %zu steps passed\n", o.script.c_str(), steps.size());
    return 0;
}

int Run(const std::vector<std::string>& args) {
    Options o;
    if (auto err = ParseOptions(args, true, o); !err.empty()) return Fail(err);
    if (!o.script.empty() && o.frames >= 0) return Fail("run takes --frames or --script, not both");
    if (!o.script.empty()) return RunScript(o);
    if (o.frames < 0) return Fail("run needs --frames N or --script FILE");
    LoadFirstScene(o.scene);
    for (long long f = 0; f < o.frames && !eng::Application::quitRequested(); ++f) eng::Engine::Tick(static_cast<float>(o.dt));
    eng::Engine::SendApplicationQuit();
    std::printf("ran %lld frames\n", o.frames);
    return 0;
}

int Play(const std::vector<std::string>& args) {
    Options o;
    if (auto err = ParseOptions(args, false, o); !err.empty()) return Fail(err);
    if (!eng::SceneRegistry::Has(o.scene)) {
        std::fprintf(stderr, "tollymere: no scene named '%s'; nothing to play.\n", o.scene.c_str());
        return 1;
    }
    LoadFirstScene(o.scene);
    eng::frontend::TerminalOptions t;
    t.cols = o.cols;
    t.rows = o.rows;
    t.speed = o.speed;
    int code = eng::frontend::PlayInTerminal(t);
    eng::Engine::SendApplicationQuit();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    size_t i = 0;
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (args[i] == "--data-dir" && i + 1 < args.size()) {
            eng::Application::SetPersistentDataPath(args[i + 1]);
            i += 2;
            continue;
        }
        return Fail("unknown option " + args[i]);
    }
    if (i >= args.size()) return Fail("missing command");
    std::string cmd = args[i];
    std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    if (cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd != "run" && cmd != "play") return Fail("unknown command " + cmd);
    if (!tollymere::RegisterGameContent()) {
        for (const std::string& duplicate : eng::DuplicateRegistrations())
            std::fprintf(stderr, "tollymere: %s\n", duplicate.c_str());
        return 1;
    }
    if (!LocalBackend::Open(eng::Application::persistentDataPath()) && !LocalBackend::Problem().empty()) {
        const std::string problem = LocalBackend::Problem();
        LocalBackend::Close();
        return StopStart(problem);
    }
    if (const std::string& kept = LocalBackend::Server()->StoreKeptAside(); !kept.empty())
        std::fprintf(stderr, "tollymere: %s\n", kept.c_str());
    const int code = cmd == "run" ? Run(rest) : Play(rest);
    LocalBackend::Close();
    return code;
}
