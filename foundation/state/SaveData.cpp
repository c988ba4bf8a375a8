#include "foundation/state/SaveData.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace fs = std::filesystem;

namespace {

enum class Content { Missing, Empty, NotASave, Save };

struct Probe {
    Content content = Content::Missing;
    std::optional<eng::json::Value> tree;
};

Probe ProbeFile(const fs::path& file) {
    Probe probe;
    auto text = eng::Files::ReadText(file);
    if (!text) return probe;
    if (text->empty()) {
        probe.content = Content::Empty;
        return probe;
    }
    probe.tree = eng::json::Parse(*text);
    probe.content = (probe.tree && probe.tree->is_object()) ? Content::Save : Content::NotASave;
    return probe;
}

// Keeps a bad save beside the good ones for whoever wants to look at it, under a name no save
// uses: "GameVars_1.txt.bad-20260601-120000".
std::string MoveAside(const fs::path& file) {
    const eng::DateTime now = eng::DateTime::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    fs::path target = file;
    target += std::string(".bad-") + stamp;
    for (int n = 2; eng::Files::Exists(target); ++n) {
        target = file;
        target += std::string(".bad-") + stamp + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        eng::Log::Error("SaveData: could not move " + file.string() + " aside: " + ec.message());
        return "";
    }
    return target.filename().string();
}

}  // namespace

std::string SaveData::GetSaveFilePathName() { return eng::Application::persistentDataPath() + "/SaveGame"; }

std::string SaveData::GetSaveFullName(const std::string& chunkName, int version) {
    return GetSaveFilePathName() + "/" + chunkName + "_" + std::to_string(version) + ".txt";
}

std::string SaveData::GetLoadFullName(const std::string& chunkName, int version) {
    return GetSaveFullName(chunkName, version);
}

void SaveData::LocalSaveAll() {
    const float timeScale = eng::Time::timeScale();
    eng::Time::SetTimeScale(0);
    GameVars::LocalSave();
    eng::Time::SetTimeScale(timeScale);
}

bool SaveData::WriteSaveFile(std::string_view text) {
    const fs::path file = GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion);
    if (eng::Files::WriteAtomic(file, text)) return true;
    eng::Log::Error("SaveData: the game could not be saved to " + file.string());
    return false;
}

bool SaveData::ReadSaveFileOver(SaveState_GameVars& state) {
    const fs::path file = GetLoadFullName(GameVars::chunkName, GameVars::loadFileVersion);
    Probe main = ProbeFile(file);
    if (main.content == Content::Save) {
        eng::json::Read(*main.tree, state);
        eng::Log::Info("SaveData: loaded " + file.string());
        return true;
    }
    std::string what;
    switch (main.content) {
        case Content::Missing: what = "there is no save file"; break;
        case Content::Empty: what = "the save file is empty"; break;
        default: {
            const std::string kept = MoveAside(file);
            what = "the save file is not a save" + (kept.empty() ? std::string() : " (kept as " + kept + ")");
        }
    }
    const fs::path backup = eng::Files::BackupPath(file);
    Probe fallback = ProbeFile(backup);
    if (fallback.content == Content::Save) {
        eng::json::Read(*fallback.tree, state);
        eng::Log::Warning("SaveData: " + what + "; loaded the backup " + backup.string());
        return true;
    }
    const bool firstRun = main.content == Content::Missing && fallback.content == Content::Missing;
    const std::string line = "SaveData: " + what + (fallback.content == Content::Missing ? "" : " and no usable backup") +
                             "; starting from a fresh game state";
    if (firstRun || main.content == Content::Empty) {
        eng::Log::Info(line);
    } else {
        eng::Log::Warning(line);
    }
    return false;
}
