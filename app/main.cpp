// The tollymere executable: the terminal front end (play) and headless runs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace {

const char* kUsage =
    "usage: tollymere [--data-dir DIR] <command> [options]\n"
    "\n"
    "commands:\n"
    "  play                      play the game in the terminal\n"
    "  run --frames N [--dt S]   run the engine headless for N frames of S seconds (default 1/60)\n"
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

int Fail(const std::string& msg) {
    std::fprintf(stderr, "tollymere: %s\n%s", msg.c_str(), kUsage);
    return 2;
}

void LoadFirstScene(const std::string& scene) {
    if (eng::SceneRegistry::Has(scene))
        eng::SceneManager::LoadSceneAsync(scene);
    else
        eng::Log::Warning("No scene named '" + scene + "' is registered; running an empty world");
}

int Run(const std::vector<std::string>& args) {
    long long frames = -1;
    double dt = 1.0 / 60.0;
    std::string scene = kStartScene;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--frames" && hasValue) {
            if (!ParseInt(args[++i].c_str(), frames) || frames < 0) return Fail("--frames needs a whole number >= 0");
        } else if (a == "--dt" && hasValue) {
            if (!ParseFloat(args[++i].c_str(), dt) || !(dt > 0) || dt > 10) return Fail("--dt needs seconds in (0, 10]");
        } else if (a == "--scene" && hasValue) {
            scene = args[++i];
        } else {
            return Fail("unknown or incomplete option for run: " + a);
        }
    }
    if (frames < 0) return Fail("run needs --frames N");
    LoadFirstScene(scene);
    for (long long f = 0; f < frames && !eng::Application::quitRequested(); ++f) eng::Engine::Tick(static_cast<float>(dt));
    eng::Engine::SendApplicationQuit();
    std::printf("ran %lld frames\n", frames);
    return 0;
}

int Play() {
    LoadFirstScene(kStartScene);
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!eng::Application::quitRequested()) {
        int fps = eng::Application::targetFrameRate > 0 ? eng::Application::targetFrameRate : 60;
        std::this_thread::sleep_for(std::chrono::microseconds(1000000 / fps));
        auto now = clock::now();
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        eng::Engine::TickUs(us);
        if (!eng::SceneRegistry::Has(kStartScene)) {
            std::puts("tollymere: the game has no scenes yet; nothing to play.");
            return 1;
        }
    }
    eng::Engine::SendApplicationQuit();
    return 0;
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
    tollymere::RegisterGameContent();
    if (cmd == "run") return Run(rest);
    if (cmd == "play") return Play();
    if (cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return Fail("unknown command " + cmd);
}
