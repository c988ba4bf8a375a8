/*
 * Helpers for tests that inspect a run of the game from outside, through its data folder and its
 * printed output. The file helpers build their paths under a given folder, and the last one picks
 * numbers out of captured text.
 */
#include "tests/support/RunData.h"

#include <cstdio>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"

std::unique_ptr<svc::backend::LocalServer> OpenStore(const std::filesystem::path& data) {
    svc::backend::LocalServer::Options options;
    options.databasePath = (data / "local-backend" / "backend.db").string();
    options.seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    return std::make_unique<svc::backend::LocalServer>(std::move(options));
}

std::string WriteScript(const std::filesystem::path& dir, const std::string& name, const std::string& steps) {
    const auto path = dir / name;
    std::filesystem::create_directories(dir);
    FILE* f = std::fopen(path.string().c_str(), "w");
    if (f) {
        std::fputs(steps.c_str(), f);
        std::fclose(f);
    }
    return path.string();
}

// A missing file leaves state untouched, because the parse runs only once text was read.
bool ReadSaveFile(const std::filesystem::path& data, SaveState_GameVars& state) {
    const auto text = eng::Files::ReadText(data / "SaveGame" / "GameVars_1.txt");
    return text && state.FromJson(*text);
}

int SavedBalance(const SaveState_GameVars& state, CurrencyType type) {
    for (const auto& item : state.currency.list)
        if (item.currencyType == type) return item.amt;
    return -1;
}

std::vector<int> QuestMapCounters(const std::string& out) {
    std::vector<int> counters;
    const std::string caption = "Tickets to play";
    // Each caption's number is read from the text after its line: "Tickets to play", a line break,
    // then "3" adds 3. A caption with no line break after it ends the search, and one not followed
    // by a number adds nothing.
    for (size_t at = out.find(caption); at != std::string::npos; at = out.find(caption, at + 1)) {
        const size_t line = out.find('\n', at);
        if (line == std::string::npos) break;
        std::istringstream after(out.substr(line + 1, 200));
        int n = -1;
        if (after >> n) counters.push_back(n);
    }
    return counters;
}
