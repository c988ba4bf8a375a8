// The tollymere executable: the terminal front end (play) and headless runs.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "app/LocalBackend.h"
#include "app/Simulate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registration.h"
#include "platform/engine/Scene.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/frontend/TerminalPlay.h"

namespace {

// Printed to standard output with exit code 0 for an empty command line, --help or the help
// command. Errors print only a pointer to it, through Fail. The ranges and defaults quoted here
// are enforced in ParseOptions and ParseSimulateOptions, so a change there needs one here.
const char* kUsage =
    "usage: tollymere <command> [options] [--data-dir DIR]\n"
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
    "  simulate SETTINGS.json    play the balancing simulator's settings headless and write the\n"
    "      --out RESULT.json     tallies; on a scratch state, never the player's (no data folder\n"
    "      [--seed N]            is opened). Every series draws from its own stream seeded from N\n"
    "      [--workers N]         (default 0); N worker processes (default: one per core)\n"
    "\n"
    "options for every command, before or after it:\n"
    "  --data-dir DIR            the player's data folder\n"
    "  --help                    show this text\n"
    "  --version                 show the game's version\n"
    "\n"
    "The player's data folder is --data-dir, else $TOLLYMERE_DATA, else\n"
    "$XDG_DATA_HOME/tollymere (~/.local/share/tollymere). TOLLYMERE_LOG=1 writes the game's log\n"
    "to standard error.\n";

// Used when --scene is not given; main checks that it is registered just as it checks a name from
// the command line.
constexpr const char* kStartScene = "scene_splash";

// The whole text must be one decimal number: "12x" stops at the x and "" moves nowhere, so both
// answer false. out is written even then. A number beyond long long comes back clamped to the
// limit and counts as parsed, so range checks are the caller's.
bool ParseInt(const char* s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s, &end, 10);
    return end && *end == '\0' && end != s;
}
// Same whole-text rule as ParseInt. strtod also takes forms such as "1e-2", "inf" and "nan", which
// the caller's range check has to deal with.
bool ParseFloat(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && end != s;
}
// "80x30"
bool ParseSize(const std::string& s, int& cols, int& rows) {
    // For "80x30" the x is at 2, leaving "80" and "30". In "80x30x2" the second part is "30x2",
    // which ParseInt refuses.
    size_t x = s.find('x');
    long long c = 0, r = 0;
    if (x == std::string::npos || !ParseInt(s.substr(0, x).c_str(), c) || !ParseInt(s.substr(x + 1).c_str(), r))
        return false;
    // Checked while still long long, so the casts below can't cut a large number down to a
    // plausible one. A refused size leaves cols and rows as they were.
    if (c < 10 || r < 4 || c > 1000 || r > 1000) return false;
    cols = static_cast<int>(c);
    rows = static_cast<int>(r);
    return true;
}

// One line for the reason and one for where to read more, not the whole usage.
int Fail(const std::string& msg) {
    std::fprintf(stderr, "tollymere: %s\nTry 'tollymere --help' for the commands and options.\n", msg.c_str());
    // Code 2 stands for a start that was refused, while a script that fails or a scene that isn't
    // registered ends with 1.
    return 2;
}

// Ends the start before anything of the player's is read or written: one line naming the file
// or folder and the reason, and exit code 2.
int StopStart(const std::string& line) {
    std::fprintf(stderr, "tollymere: %s\n", line.c_str());
    return 2;
}

// The options every command takes, wherever they stand on the line.
struct GlobalOptions {
    // Only noted during parsing; main acts on help and version once the command's options have
    // been walked, so they work after the command too.
    bool help = false;
    bool version = false;
    // Empty means not given, and main then leaves the engine's own data path in place.
    std::string dataDir;
};

// What a value option is missing, for its error: "--scene is missing its value (NAME)".
std::string MissingValue(const std::string& option, const char* what) {
    return option + " is missing its value (" + what + ")";
}

// Takes a global option at args[i] (moving i past its value); answers whether it was one, and sets
// error when its value is missing.
bool TakeGlobal(const std::vector<std::string>& args, size_t& i, GlobalOptions& g, std::string& error) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
        g.help = true;
        return true;
    }
    if (a == "--version") {
        g.version = true;
        return true;
    }
    if (a == "--data-dir") {
        // An empty value counts as missing, because an empty dataDir would later read as no option
        // at all. The answer is still true: the option was recognised, and the caller stops on
        // error.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = MissingValue(a, "DIR");
            return true;
        }
        // Leaves i on the value; the caller's loop then steps past it.
        g.dataDir = args[++i];
        return true;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "--data-dir=/tmp/t" gives "/tmp/t".
    if (a.rfind("--data-dir=", 0) == 0) {
        g.dataDir = a.substr(std::string("--data-dir=").size());
        if (g.dataDir.empty()) error = MissingValue("--data-dir", "DIR");
        return true;
    }
    return false;
}

// main has made sure the scene is registered.
eng::AsyncOp LoadFirstScene(const std::string& scene) { return eng::SceneManager::LoadSceneAsync(scene); }

// Walks the arguments: the global options are taken here, any other goes to take, which may move i
// past its value; answers the first error, empty when all were understood.
std::string WalkOptions(const std::vector<std::string>& args, GlobalOptions& g,
                        const std::function<std::string(size_t&)>& take) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string error;
        // Global options are tried first, so take never sees one. The walk ends at the first
        // error: "run --help --bogus" has already noted the help and shows it, while "run --bogus
        // --help" reports the unknown option.
        if (TakeGlobal(args, i, g, error)) {
            if (!error.empty()) return error;
            continue;
        }
        if (std::string refused = take(i); !refused.empty()) return refused;
    }
    return {};
}

// What run and play were asked to do; simulate has its own Options in its namespace.
struct Options {
    // -1 means not given, which lets main tell a missing --frames from --frames 0.
    long long frames = -1;
    double dt = 1.0 / 60.0;
    std::string scene = kStartScene;
    std::string script;
    // 0 means not given: RunScript then uses 100x40, and Play hands the zeros on to the terminal
    // front end.
    int cols = 0, rows = 0;
    int speed = 1;
};

// Reads the options a command allows, and the global ones; answers an error text, empty when all
// were understood.
std::string ParseOptions(const std::vector<std::string>& args, bool headless, Options& o, GlobalOptions& g) {
    return WalkOptions(args, g, [&](size_t& i) -> std::string {
        const std::string& a = args[i];
        struct ValueOption {
            const char* name;
            bool forRun, forPlay;
            const char* what;
        };
        // Says which command takes which option. One that belongs to the other command is refused
        // like a misspelt one: "play --frames 5" answers "unknown option --frames for play".
        static const ValueOption kValued[] = {{"--frames", true, false, "N"},    {"--dt", true, false, "S"},
                                              {"--script", true, false, "FILE"}, {"--speed", false, true, "N"},
                                              {"--scene", true, true, "NAME"},   {"--size", true, true, "COLSxROWS"}};
        const ValueOption* known = nullptr;
        for (auto& v : kValued)
            if (a == v.name && (headless ? v.forRun : v.forPlay)) known = &v;
        if (!known) return "unknown option " + a + (headless ? " for run" : " for play");
        if (i + 1 >= args.size()) return MissingValue(a, known->what);
        // Whatever follows is taken as the value, even when it starts with a dash, and i ends on
        // it for WalkOptions to step past.
        const std::string& value = args[++i];
        if (a == "--frames") {
            if (!ParseInt(value.c_str(), o.frames) || o.frames < 0) return "--frames needs a whole number >= 0";
        } else if (a == "--dt") {
            // Written as !(dt > 0) so that "nan", which ParseFloat accepts, is refused as well; dt
            // <= 0 would be false for it.
            if (!ParseFloat(value.c_str(), o.dt) || !(o.dt > 0) || o.dt > 10) return "--dt needs seconds in (0, 10]";
        } else if (a == "--script") {
            o.script = value;
        } else if (a == "--speed") {
            long long n = 0;
            if (!ParseInt(value.c_str(), n) || n < 1 || n > 100) return "--speed needs a whole number from 1 to 100";
            o.speed = static_cast<int>(n);
        } else if (a == "--scene") {
            o.scene = value;
        } else if (a == "--size") {
            if (!ParseSize(value, o.cols, o.rows)) return "--size needs COLSxROWS, at least 10x4";
        }
        return {};
    });
}

// simulate SETTINGS.json --out RESULT.json [--seed N] [--workers N], and the global options.
std::string ParseSimulateOptions(const std::vector<std::string>& args, tollymere::simulate::Options& o,
                                 GlobalOptions& g) {
    std::string error = WalkOptions(args, g, [&](size_t& i) -> std::string {
        const std::string& a = args[i];
        if (a == "--out" || a == "--seed" || a == "--workers") {
            if (i + 1 >= args.size()) return MissingValue(a, a == "--out" ? "FILE" : "N");
            const std::string& value = args[++i];
            long long n = 0;
            if (a == "--out") {
                o.outPath = value;
            } else if (a == "--seed") {
                if (!ParseInt(value.c_str(), n)) return "--seed needs a whole number";
                o.seed = n;
            } else {
                // 0 is refused here because it is the value that stands for one worker per core
                // when the option is left out.
                if (!ParseInt(value.c_str(), n) || n < 1 || n > 1024)
                    return "--workers needs a whole number from 1 to 1024";
                o.workers = static_cast<int>(n);
            }
        } else if (a.rfind("-", 0) == 0 || !o.settingsPath.empty()) {
            // A second bare argument also ends here, since the first one has already become the
            // settings path.
            return "unknown option " + a + " for simulate";
        } else {
            o.settingsPath = a;
        }
        return {};
    });
    // Comes before the checks for missing files: the walk stopped early, so the paths may be on
    // the line but not reached yet.
    if (!error.empty()) return error;
    if (!g.help && o.settingsPath.empty()) return "simulate needs a settings file";
    if (!g.help && o.outPath.empty()) return "simulate needs --out FILE";
    return {};
}

// Reads and parses the whole script before the first scene is loaded, so a malformed script ends
// the run without a frame played. Answers 0 when every step passed, 1 when parsing, loading or a
// step failed, and 2 when the file can't be opened.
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
    eng::frontend::ScriptRunner runner(o.cols > 0 ? o.cols : 100, o.rows > 0 ? o.rows : 40, std::cout);
    runner.sourceName = o.script;
    eng::AsyncOp load = LoadFirstScene(o.scene);
    // Gives the scene at most 600 ticks to load, each of the runner's own frame length. A load
    // still open after that is treated below like one that failed.
    for (int f = 0; f < 600 && load && !load->isDone(); ++f) eng::Engine::Tick(runner.frameSeconds);
    if (!load || !load->isDone() || load->failed()) {
        std::fprintf(stderr, "tollymere: %s: the scene '%s' did not load\n", o.script.c_str(), o.scene.c_str());
        return 1;
    }
    bool ok = runner.Run(steps);
    // Sent whether the steps passed or not, so a failed script still gets the engine's quit
    // handling.
    eng::Engine::SendApplicationQuit();
    // The runner writes to std::cout; its output is pushed out before the verdict goes through
    // stdio.
    std::cout.flush();
    if (!ok) {
        // The failure carries the screen along with the message, so the log shows what the failing
        // step was looking at.
        std::fprintf(stderr, "tollymere: %s\n%s", runner.failure().message.c_str(), runner.failure().screen.c_str());
        return 1;
    }
    std::printf("%s: %zu steps passed\n", o.script.c_str(), steps.size());
    return 0;
}

// main has made sure that exactly one of script and frames is given, so past the first line frames
// is 0 or more.
int Run(const Options& o) {
    if (!o.script.empty()) return RunScript(o);
    // The load isn't waited for, unlike in RunScript: the frames it takes count towards --frames.
    LoadFirstScene(o.scene);
    // A quit requested by the game ends the loop before all frames are played.
    for (long long f = 0; f < o.frames && !eng::Application::quitRequested(); ++f)
        eng::Engine::Tick(static_cast<float>(o.dt));
    eng::Engine::SendApplicationQuit();
    std::printf("ran %lld frames\n", o.frames);
    return 0;
}

int Play(const Options& o) {
    LoadFirstScene(o.scene);
    eng::frontend::TerminalOptions t;
    t.cols = o.cols;
    t.rows = o.rows;
    t.speed = o.speed;
    int code = eng::frontend::PlayInTerminal(t);
    // Sent once the terminal front end has returned and before main closes the backend.
    eng::Engine::SendApplicationQuit();
    return code;
}

}  // namespace

// Takes the global options before the command, then the command's own, and settles help, version
// and usage errors before any game content is registered. For "--data-dir /tmp/t run --frames 3"
// the first loop stops with i at "run", and rest holds "--frames" and "3".
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    GlobalOptions g;
    std::string error;
    size_t i = 0;
    for (; i < args.size() && error.empty(); ++i)
        if (!TakeGlobal(args, i, g, error)) break;
    if (!error.empty()) return Fail(error);
    const std::string cmd = i < args.size() ? args[i] : std::string();
    // min keeps the start inside the list when there is no command: for "--version" alone i is 1
    // and the size is 1, so min(2, 1) gives an empty rest.
    const std::vector<std::string> rest(args.begin() + static_cast<long>(std::min(i + 1, args.size())), args.end());
    Options o;
    tollymere::simulate::Options sim;
    const bool known = cmd == "run" || cmd == "play" || cmd == "simulate";
    if (cmd == "simulate")
        error = ParseSimulateOptions(rest, sim, g);
    else if (known)
        error = ParseOptions(rest, cmd == "run", o, g);
    // Looked at before error, so "run --help" shows the text although neither --frames nor
    // --script is there.
    if (g.help || cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (g.version) {
        std::printf("tollymere %s\n", eng::Application::version.c_str());
        return 0;
    }
    // cmd is empty either because the line ended or because an argument was itself empty; i tells
    // the two apart.
    if (cmd.empty()) return Fail(i < args.size() ? "unknown option " + args[i] : "missing command");
    // An option that isn't global but stands before the command is taken for the command and ends
    // here, as in "--frames 3 run".
    if (cmd.rfind("-", 0) == 0) return Fail("unknown option " + cmd);
    if (!known) return Fail("unknown command " + cmd);
    if (!error.empty()) return Fail(error);
    // The simulator plays on a scratch state: the data folder, given or not, is never opened.
    if (cmd == "simulate") return tollymere::simulate::Run(sim, std::cout, std::cerr);
    if (cmd == "run") {
        if (!o.script.empty() && o.frames >= 0) return Fail("run takes --frames or --script, not both");
        if (o.script.empty() && o.frames < 0) return Fail("run needs --frames N or --script FILE");
    }
    // Has to come before persistentDataPath is read below, which supplies the folder for every
    // later step.
    if (!g.dataDir.empty()) eng::Application::SetPersistentDataPath(g.dataDir);

    if (!tollymere::RegisterGameContent()) {
        for (const std::string& duplicate : eng::DuplicateRegistrations())
            std::fprintf(stderr, "tollymere: %s\n", duplicate.c_str());
        return 1;
    }
    // A scene that isn't there, or a data folder that can't keep anything, stops here, before a
    // screen or the backend's store touches the folder.
    if (!eng::SceneRegistry::Has(o.scene)) {
        if (!o.script.empty())
            std::fprintf(stderr, "tollymere: %s: no scene named '%s' is registered\n", o.script.c_str(),
                         o.scene.c_str());
        else
            std::fprintf(stderr, "tollymere: no scene named '%s' is registered; nothing to %s.\n", o.scene.c_str(),
                         cmd.c_str());
        return 1;
    }
    // Read back from the engine instead of from g.dataDir, which is empty when the option was left
    // out.
    const std::string dataDir = eng::Application::persistentDataPath();
    if (auto problem = tollymere::DataFolderProblem(dataDir); !problem.empty())
        return StopStart("the data folder " + dataDir + " " + problem);
    // A false answer alone doesn't stop the start; it does so only when there is also a problem to
    // report.
    if (!LocalBackend::Open(dataDir) && !LocalBackend::Problem().empty()) {
        // Copied so that the text is still there to print after Close.
        const std::string problem = LocalBackend::Problem();
        LocalBackend::Close();
        return StopStart(problem);
    }
    // Only a notice: the start goes on after it.
    if (const std::string& kept = LocalBackend::Server()->StoreKeptAside(); !kept.empty())
        std::fprintf(stderr, "tollymere: %s\n", kept.c_str());
    const int code = cmd == "run" ? Run(o) : Play(o);
    LocalBackend::Close();
    return code;
}
