/*
 * Plays series of simulated bingo games apart from any player's data and writes the outcome to one
 * JSON file. Run enters the scratch state, has ReadSettings check the settings, and gives the two
 * game operations to PlayOnWorkers; the comparison and the odds test stay in its own process.
 * PlayOnWorkers forks processes that each build their own game screen and talk to the parent over
 * two pipes: a series' position goes down as a line, its result comes back as a line of JSON. The
 * scratch state has to come first, because the checks look values up in the game's definitions.
 */
#include "app/Simulate.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoLinks.h"
#include "bingo/GameModeBase.h"
#include "bingo/IngameAutoPlay.h"
#include "economy/ShopItemSys.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"

namespace tollymere::simulate {

namespace {

using Clock = std::chrono::steady_clock;

// JSON has no number for these three values, so they travel as texts. FirstMisfit lets them stand
// where a number is expected; any other text there is refused.
bool IsSpecialFloatText(const eng::json::Value& v) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    return s == "Infinity" || s == "-Infinity" || s == "NaN";
}

// The first place where the text holds a field the settings don't have, or a value of another kind
// than the field's. `read` is the settings as read back and written again.
std::string FirstMisfit(const eng::json::Value& given, const eng::json::Value& read, const std::string& path) {
    // Only the fields the text gives are walked, so a field left out is no misfit and keeps its
    // default. The path grows on the way down: a wrong numPicks inside powerupTester is reported
    // as "powerupTester.numPicks".
    if (read.is_object()) {
        if (!given.is_object()) return path + " should be an object";
        for (auto it = given.begin(); it != given.end(); ++it) {
            const std::string at = path.empty() ? it.key() : path + "." + it.key();
            if (!read.contains(it.key())) return "unknown field " + at;
            if (std::string m = FirstMisfit(it.value(), read[it.key()], at); !m.empty()) return m;
        }
        return {};
    }
    // The lengths must agree before the entries are compared by index: a list given with 3 entries
    // that reads back with 2 is refused here, and read[i] never runs past its end.
    if (read.is_array()) {
        if (!given.is_array() || given.size() != read.size()) return path + " should be a list";
        for (size_t i = 0; i < given.size(); ++i)
            if (std::string m = FirstMisfit(given[i], read[i], path + "[" + std::to_string(i) + "]"); !m.empty())
                return m;
        return {};
    }
    if (read.is_boolean()) return given.is_boolean() ? "" : path + " should be true or false";
    if (read.is_string()) return given.is_string() ? "" : path + " should be a text";
    // Whole numbers are tested before numbers in general, since they pass both tests. That way 2.5
    // is refused for a whole-number field, while a fractional field takes 2 as well as 2.5.
    if (read.is_number_integer()) return given.is_number_integer() ? "" : path + " should be a whole number";
    if (read.is_number()) return given.is_number() || IsSpecialFloatText(given) ? "" : path + " should be a number";
    // A value that reads back as null has no kind to compare with, so whatever was given passes.
    return {};
}

// Gives the first problem found, or an empty text. Indexes and enum values come from JSON as bare
// numbers, so each is held against its range here, before a game uses it.
std::string CheckSetting(const AutoPlaySettingsDef& s) {
    const std::string who = "setting '" + s.name + "': ";
    if (!GameModeBase::GetGameModeObject(s.gameplayMode))
        return who + "CreateGameModeObject unhandled game mode " + ToString(s.gameplayMode);
    const GlobalDatabase* db = GlobalDatabase::Get();
    // Without a database the count is 0 and any layoutIndex is refused. With 4 layouts, 0 to 3
    // pass.
    const int layouts = db ? static_cast<int>(db->cardLayouts.size()) : 0;
    if (s.layoutIndex < 0 || s.layoutIndex >= layouts)
        return who + "layoutIndex " + std::to_string(s.layoutIndex) + " is not a card layout (0 to " +
               std::to_string(layouts - 1) + ")";
    const int maxBet = GameVars::GetBetLevelMaxIndex();
    // The upper bound is raised to 0 at least, so bet level 0 passes even when the highest index
    // is reported as negative.
    if (s.betLevelIndex < 0 || s.betLevelIndex > std::max(maxBet, 0))
        return who + "betLevelIndex " + std::to_string(s.betLevelIndex) + " is not a bet level (0 to " +
               std::to_string(std::max(maxBet, 0)) + ")";
    const int mode = static_cast<int>(s.powerupMode);
    if (mode < 0 || mode > static_cast<int>(IngameAutoPlay::PowerupMode::BestPremium))
        return who + "powerupMode " + std::to_string(mode) + " is not a power-up mode (0 to 11)";
    // None is a member of the enum but no power-up to play with, so it is refused along with
    // numbers outside the enum.
    auto badPowerup = [](PowerupType t) { return t == PowerupType::None || !KXEnumIsMember(t); };
    for (PowerupType t : s.powerupList)
        if (badPowerup(t)) return who + "powerupList holds " + std::to_string(static_cast<int>(t)) + ", not a power-up";
    if (badPowerup(s.single3PowerupType))
        return who + "single3PowerupType " + std::to_string(static_cast<int>(s.single3PowerupType)) +
               " is not a power-up";
    for (BoosterType b : s.boostersActiveList)
        if (static_cast<int>(b) < 0 || static_cast<int>(b) > static_cast<int>(BoosterType::CentreDaub))
            return who + "boostersActiveList holds " + std::to_string(static_cast<int>(b)) + ", not a booster";
    return {};
}

// These two are played by worker processes; Run keeps the other operations in its own process.
bool IsGamesOperation(const std::string& op) { return op == "PlayManyGames" || op == "PlayUntilQuestComplete"; }

// ---------------------------------------------------------------- the scratch game

// A state that belongs to no player: no data folder (every path under it fails), nothing saved, a
// store in memory and a device clock stopped at `now`, so that timed challenges read the same in
// every worker.
void EnterScratchState(eng::DateTime now) {
    eng::Application::SetPersistentDataPath("/dev/null/tollymere-simulate");
    eng::Engine::Reset();
    ResetRegistry::ResetAll();
    // The registries are emptied because RegisterGameContent fills them from the start and answers
    // false when a name is registered twice.
    eng::SceneRegistry::Clear();
    eng::PrefabRegistry::Clear();
    AutoSaver::disableAllWrites = true;
    eng::DeviceClock::SetUtcNowSource([now] { return now; });
    svc::backend::LocalServer::Options options;
    options.seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    auto& client = svc::backend::Client::Default();
    client.SetTransport(std::make_shared<svc::backend::LocalServer>(std::move(options)));
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
}

// Assigns the authored base part only, so the component's own running state is left as it was.
void ApplyFields(const SimulatorFile& file, IngameAutoPlay& sim) { static_cast<AutoPlayAuthoredFields&>(sim) = file; }

// The game screen built headless with the simulator active, so its start sets no game up.
IngameAutoPlay* BuildSimulatorScene() {
    if (!tollymere::RegisterGameContent()) return nullptr;
    // The flag is set as soon as the scene is loaded, ahead of the frames that follow. Setting it
    // only after the loading loop could be too late for the screen's start.
    const int listener = eng::SceneManager::AddSceneLoadedListener([](eng::Scene&, eng::LoadSceneMode) {
        if (BingoLinks* links = BingoLinks::Inst(); links && links->autoPlay) links->autoPlay->isActive = true;
    });
    eng::AsyncOp load = eng::SceneManager::LoadSceneAsync(SystemConsts::scene_bingo_gameplay);
    // Gives up after 600 frames of a sixtieth of a second, 10 seconds of game time. The loop
    // doesn't sleep, so the real time is whatever the frames cost.
    for (int f = 0; f < 600 && load && !load->isDone(); ++f) eng::Engine::Tick(1.0f / 60.0f);
    eng::SceneManager::RemoveSceneLoadedListener(listener);
    for (int f = 0; f < 3; ++f) eng::Engine::Tick(1.0f / 60.0f);
    BingoLinks* links = BingoLinks::Inst();
    // A missing piece gives null instead of a half-built screen; the worker then leaves before it
    // takes a series.
    if (!load || !load->isDone() || !links || !links->autoPlay || !links->controller) return nullptr;
    links->autoPlay->isActive = true;
    return links->autoPlay.Get();
}

// The system reports the highest memory use since the process began, in KiB on Linux, so later
// answers of one worker never show less than earlier ones.
long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A pipe may take only part of the text, so the rest is offered again from where it stopped. An
// interrupted write is repeated; any other failure gives false, with part of the text possibly
// sent.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads one line (without its end) from fd into line, keeping what follows in buffer.
bool ReadLine(int fd, std::string& buffer, std::string& line) {
    // The same buffer must come back with the same fd on each call, since one read can bring the
    // start of the next line. If the pipe ends in the middle of a line, the answer is false and
    // the piece stays in the buffer.
    for (;;) {
        if (size_t end = buffer.find('\n'); end != std::string::npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return true;
        }
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

// A worker: plays the series it is handed, one line in (its place in the run), one line out.
[[noreturn]] void WorkerMain(int in, int out, const SimulatorFile& file, bool untilQuestComplete, int64_t seed,
                             eng::DateTime now) {
    // The process starts as a copy of its parent, so it enters the scratch state anew before it
    // builds its screen.
    EnterScratchState(now);
    IngameAutoPlay* sim = BuildSimulatorScene();
    // _exit leaves at once, without the exit handlers and unflushed streams copied from the
    // parent.
    if (!sim) ::_exit(4);
    ApplyFields(file, *sim);
    sim->stopAfterQuestComplete = untilQuestComplete;
    sim->runSeed = seed;
    // A position on the pipe is an index into this list. PlayOnWorkers counts the active choices
    // of the active suites, and the two must agree or results land under the wrong series.
    const std::vector<const AutoPlaySettingsDef*> series = sim->ActiveSettings();
    std::string buffer, line;
    while (ReadLine(in, buffer, line)) {
        const int position = std::atoi(line.c_str());
        if (position < 0 || static_cast<size_t>(position) >= series.size()) break;
        // Emptied before each series, so that back() below is the series just played and the list
        // doesn't grow over a long run.
        sim->totalResultsList.clear();
        sim->PlaySeries(position, *series[static_cast<size_t>(position)]);
        // The two faults let a failing worker be staged: Dies ends the process after the play
        // without an answer, AnswersGarbage sends a line that ReadAnswer refuses.
        if (testWorkerFault == WorkerFault::Dies) ::_exit(3);
        std::string answer = "not a result\n";
        if (testWorkerFault != WorkerFault::AnswersGarbage) {
            eng::json::Value tree;
            tree["position"] = position;
            tree["peakKiB"] = PeakKiB();
            eng::json::Write(tree["result"], sim->totalResultsList.back());
            answer = eng::json::Dump(tree) + "\n";
        }
        if (!WriteAll(out, answer)) break;
    }
    ::_exit(0);
}

// The parent's view of one process: pid stays -1 until the fork has worked, and the two
// descriptors are the parent's ends of the pipes. The buffer belongs to fromChild and has to last
// as long as it does.
struct Worker {
    pid_t pid = -1;
    int toChild = -1, fromChild = -1;
    int position = -1;  // the series in hand, -1: idle
    std::string buffer;
};

// Closing the pipes comes before the wait: an idle worker sees the end of its input and leaves its
// loop, which is what lets waitpid return. With kill set, a worker in the middle of a series is
// ended instead of being waited for.
void StopWorkers(std::vector<Worker>& workers, bool kill) {
    for (Worker& w : workers) {
        if (w.toChild >= 0) ::close(w.toChild);
        if (w.fromChild >= 0) ::close(w.fromChild);
        w.toChild = w.fromChild = -1;
        if (w.pid > 0) {
            if (kill) ::kill(w.pid, SIGKILL);
            int status = 0;
            while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
            w.pid = -1;
        }
    }
}

// The answer must carry the position that was asked for and a result that reads without a dropped
// field, so a stale or partial line is never filed. The peak is optional and keeps the caller's
// value when absent.
bool ReadAnswer(const std::string& line, int position, TotalAutoPlayResult& result, long& peak) {
    auto tree = eng::json::ParseOrDiscarded<eng::json::Value>(line);
    if (tree.is_discarded() || !tree.is_object()) return false;
    if (!tree.contains("position") || !tree["position"].is_number_integer() || tree["position"] != position)
        return false;
    if (!tree.contains("result") || !tree["result"].is_object()) return false;
    if (tree.contains("peakKiB") && tree["peakKiB"].is_number_integer()) peak = tree["peakKiB"].get<long>();
    int dropped = 0;
    return eng::json::Read(tree["result"], result, dropped) && dropped == 0;
}

// Returns 1, the exit code of a failed run, so that callers can report and return in one
// statement.
int Fail(std::ostream& err, const std::string& line) {
    err << "tollymere: " << line << "\n";
    err.flush();
    return 1;
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream text;
    if (ok) text << in.rdbuf();
    return text.str();
}

// Writes through a file beside the target, renamed into place, so that a failed run leaves no
// half-written result.
bool WriteResult(const std::string& path, const std::string& text) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text << "\n";
        // Text may sit in the stream's buffer until now, so a full disk can first show at the
        // flush. It has to be checked before the rename puts the file in place.
        if (!out.flush()) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns the reason for a refusal, or an empty text; out is assigned only at the very end, so a
// refused text leaves it untouched. The text is parsed, read into the settings, written out again
// and compared with what was given, and only then are the values checked.
std::string ReadSettings(const std::string& text, SimulatorFile& out) {
    // Comes before the parse because the walk in FirstMisfit calls itself once for each level of
    // nesting.
    if (!eng::json::NestingWithinLimit(text)) return "the settings nest too deeply";
    eng::json::Value given;
    try {
        given = eng::json::Value::parse(text);
    } catch (const std::exception& e) {
        std::string what = e.what();
        // Drops the bracketed tag in front of the parser's message: "[tag] text" becomes "text".
        if (size_t at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        return "the settings are not JSON: " + what;
    }
    if (!given.is_object()) return "the settings should be one JSON object";
    // A comparison source is a run's result file as written, the run's time beside its list.
    for (const char* source : {"compareSourceA", "compareSourceB"})
        if (given.contains(source) && given[source].is_object()) given[source].erase("totalTimeText");
    SimulatorFile file;
    int dropped = 0;
    eng::json::Read(given, file, dropped);
    eng::json::Value read;
    eng::json::Write(read, file);
    // Has to precede the checks below, which look only at the settings as read: a misspelt field
    // would leave its default there and pass unseen.
    if (std::string misfit = FirstMisfit(given, read, ""); !misfit.empty()) return misfit;
    const std::string& op = file.operation;
    if (!IsGamesOperation(op) && op != "CompareResults" && op != "Test")
        return "operation '" + op + "' is not PlayManyGames, PlayUntilQuestComplete, CompareResults or Test";
    if (file.numGamesToPlay < 0) return "numGamesToPlay is negative";
    if (file.powerupTester.numPicks < 0) return "powerupTester.numPicks is negative";
    if (!std::isfinite(file.secondsPerGame) || file.secondsPerGame < 0)
        return "secondsPerGame should be a number of seconds, 0 or more";
    // Inactive suites and choices are checked as well, so switching one on later brings no new
    // refusal from these values.
    for (const auto& suite : file.testSuiteList)
        for (const auto& choice : suite.settingsList)
            if (std::string bad = CheckSetting(choice.settings); !bad.empty()) return bad;
    out = std::move(file);
    return {};
}

// Counts the cores this process may run on, which can be fewer than the machine has. If the system
// doesn't tell, the library's count is used; that may be 0, hence the minimum of 1.
int CoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Returns true with one result for each active series, or false with the reason in error. On
// failure results may be partly filled, so the caller must not use them.
bool PlayOnWorkers(const SimulatorFile& file, bool untilQuestComplete, int64_t seed, int workerCount,
                   std::vector<TotalAutoPlayResult>& results, std::vector<long>& peakKiB, std::string& error) {
    size_t numSeries = 0;
    for (const auto& suite : file.testSuiteList)
        if (suite.active)
            for (const auto& choice : suite.settingsList) numSeries += choice.active ? 1 : 0;
    results.assign(numSeries, TotalAutoPlayResult{});
    peakKiB.clear();
    if (numSeries == 0) return true;
    // No worker is started without a series to play: 3 series with 8 workers asked for start 3,
    // and a request of 0 or less counts as 1.
    const size_t count = std::min(numSeries, static_cast<size_t>(std::max(workerCount, 1)));
    // Read once before the forks, so that all workers stop their clocks at the same instant.
    const eng::DateTime now = eng::DeviceClock::UtcNow();
    // A worker that is gone must fail the run, not stop the parent on the write to its pipe.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    // Text still buffered at the fork would be copied into each child and could be printed more
    // than once.
    std::fflush(nullptr);
    std::vector<Worker> workers(count);
    for (size_t i = 0; i < count; ++i) {
        int down[2], up[2];
        if (::pipe(down) != 0) break;
        if (::pipe(up) != 0) {
            ::close(down[0]);
            ::close(down[1]);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            // A child also inherits the pipes of the workers started before it. If it kept them,
            // closing toChild in the parent would not end an earlier worker's input, and
            // StopWorkers would wait for that worker forever.
            for (size_t k = 0; k < i; ++k) {
                ::close(workers[k].toChild);
                ::close(workers[k].fromChild);
            }
            WorkerMain(down[0], up[1], file, untilQuestComplete, seed, now);
        }
        ::close(down[0]);
        ::close(up[1]);
        // Leaving the loop keeps this worker's pid, and those after it, at -1, which the check
        // below turns into an error. Workers already running are ended by StopWorkers.
        if (pid < 0) {
            ::close(down[1]);
            ::close(up[0]);
            break;
        }
        workers[i].pid = pid;
        workers[i].toChild = down[1];
        workers[i].fromChild = up[0];
    }
    bool ok = true;
    for (const Worker& w : workers)
        if (w.pid < 0) {
            error = "could not start the simulator's worker processes";
            ok = false;
        }
    // next is the first series not yet handed out and done counts the answers. They differ by the
    // series in hand, so the loop runs on after the last one is handed out.
    size_t next = 0, done = 0;
    peakKiB.assign(count, 0);
    while (ok && done < numSeries) {
        // Each idle worker gets a single series, so a long one holds up no other. With 5 series on
        // 2 workers, 0 and 1 go out first and whichever worker answers first takes 2.
        for (Worker& w : workers)
            if (w.position < 0 && next < numSeries) {
                w.position = static_cast<int>(next++);
                if (!WriteAll(w.toChild, std::to_string(w.position) + "\n")) {
                    error = "simulator worker " + std::to_string(&w - workers.data() + 1) +
                            " stopped before it was handed series " + std::to_string(w.position + 1);
                    ok = false;
                    break;
                }
            }
        if (!ok) break;
        // Only busy workers are watched. Each owes exactly one line, so no finished answer can lie
        // in a buffer where poll would not see it.
        std::vector<pollfd> fds;
        std::vector<Worker*> busy;
        for (Worker& w : workers)
            if (w.position >= 0) {
                fds.push_back({w.fromChild, POLLIN, 0});
                busy.push_back(&w);
            }
        // Waits without a time limit, since a series may take any length of time; an interrupted
        // wait starts over.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = "lost the simulator's workers";
            ok = false;
            break;
        }
        for (size_t k = 0; k < fds.size() && ok; ++k) {
            // A hang-up counts as news too: the read that follows finds the end of the pipe, and
            // the worker is reported by number together with its series.
            if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = *busy[k];
            const std::string who = "simulator worker " + std::to_string(&w - workers.data() + 1);
            const std::string which = "series " + std::to_string(w.position + 1);
            std::string line;
            if (!ReadLine(w.fromChild, w.buffer, line)) {
                error = who + " stopped while playing " + which;
                ok = false;
                break;
            }
            TotalAutoPlayResult result;
            long peak = 0;
            if (!ReadAnswer(line, w.position, result, peak)) {
                error = who + " answered garbage for " + which;
                ok = false;
                break;
            }
            // Filed by position, not by order of arrival, so the results follow the settings
            // whichever worker finishes first.
            results[static_cast<size_t>(w.position)] = std::move(result);
            peakKiB[static_cast<size_t>(&w - workers.data())] = std::max(peakKiB[&w - workers.data()], peak);
            w.position = -1;
            ++done;
        }
    }
    // After a failure other workers may still be playing and are killed; after a success all are
    // idle and leave once their pipes close.
    StopWorkers(workers, !ok);
    ::sigaction(SIGPIPE, &previous, nullptr);
    return ok;
}

// Returns 0 once the result file is in place, and 1 with one line on err otherwise. The file is
// written last, so a refusal or a failed worker leaves an earlier result at outPath as it was.
int Run(const Options& options, std::ostream& out, std::ostream& err) {
    bool readable = false;
    const std::string text = ReadFile(options.settingsPath, readable);
    if (!readable) return Fail(err, "cannot read the settings " + options.settingsPath);
    // The settings are checked against the definitions, which the scratch state reads as any game
    // does; nothing of a player's is opened.
    EnterScratchState(eng::DeviceClock::UtcNow());
    SimulatorFile file;
    if (std::string refused = ReadSettings(text, file); !refused.empty())
        return Fail(err, options.settingsPath + ": " + refused);

    std::string output;
    if (IsGamesOperation(file.operation)) {
        // Zero or a negative number asks for one worker per usable core.
        const int workers = options.workers > 0 ? options.workers : CoreCount();
        RunResultFile run;
        std::vector<long> peaks;
        std::string error;
        const Clock::time_point start = Clock::now();
        if (!PlayOnWorkers(file, file.operation == "PlayUntilQuestComplete", options.seed, workers,
                           run.totalResultsList, peaks, error))
            return Fail(err, error + "; no result written");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.totalTimeText = KXUtils::Seconds_ToString_DHMS(static_cast<float>(seconds));
        long games = 0;
        for (const TotalAutoPlayResult& r : run.totalResultsList) {
            games += r.totals.numGamesPlayed;
            char line[256];
            std::snprintf(line, sizeof line, "%s: %d games, %.0f games/s\n", r.playType.c_str(),
                          r.totals.numGamesPlayed, static_cast<double>(r.gamesPerSecond));
            out << line;
        }
        char total[256];
        // The rate is taken over the whole run's elapsed time, start-up of the workers included,
        // so it can differ from the series' own rates: 6000 games in 3 seconds give 2000 games/s.
        std::snprintf(total, sizeof total, "%zu series, %ld games in %s on %d workers: %.0f games/s\n",
                      run.totalResultsList.size(), games, run.totalTimeText.c_str(),
                      std::min(workers, std::max(1, static_cast<int>(run.totalResultsList.size()))),
                      seconds > 0 ? static_cast<double>(games) / seconds : 0.0);
        out << total;
        output = eng::json::ToJson(run);
    } else {
        // The comparison and the odds tester need no game: they run here, on the scratch state.
        IngameAutoPlay* sim = eng::GameObject::Create("AutoPlay")->AddComponent<IngameAutoPlay>();
        ApplyFields(file, *sim);
        // Seeded as the first series would be, so the same seed option repeats the same picks.
        eng::Random::InitState(IngameAutoPlay::SeriesSeed(options.seed, 0));
        if (file.operation == "CompareResults") {
            eng::Log::ClearRecent();
            sim->CompareResults();
            // An absent result means the comparison was refused. The sources are looked at first,
            // so a missing one is named before a mismatch is blamed.
            if (!sim->comparisonResult) {
                const std::string why = !sim->compareSourceA || !sim->compareSourceB ? "Two sources needed"
                                                                                     : "Mismatching number of results";
                return Fail(err, options.settingsPath + ": " + why + "; no result written");
            }
            output = eng::json::ToJson(*sim->comparisonResult);
            out << sim->comparisonResult->totalResultsList.size() << " results compared\n";
        } else {
            sim->powerupTester.Test();
            for (const auto* list : {&sim->powerupTester.StandardPicks, &sim->powerupTester.PremiumPicks})
                for (const PowerupTestItem& item : *list) out << item.ToString() << "\n";
            output = eng::json::ToJson(sim->powerupTester);
        }
    }
    if (!WriteResult(options.outPath, output)) return Fail(err, "cannot write the result " + options.outPath);
    out.flush();
    return 0;
}

}  // namespace tollymere::simulate
