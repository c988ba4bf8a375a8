#include "foundation/state/SaveData.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace fs = std::filesystem;

namespace {

enum class Content { Missing, Empty, NotASave, Save };

struct Probe {
    Content content = Content::Missing;
    std::string text;
    std::optional<eng::json::Value> tree;
};

Probe ProbeFile(const fs::path& file) {
    Probe probe;
    std::error_code ec;
    // A dangling link or anything else at the path counts as there: only nothing at all is missing.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return probe;
    auto text = eng::Files::ReadText(file);  // refuses folders, FIFOs and devices
    if (!text) {
        probe.content = Content::NotASave;
        return probe;
    }
    probe.text = std::move(*text);
    if (probe.text.empty()) {
        probe.content = Content::Empty;
        return probe;
    }
    probe.tree = eng::json::Parse(probe.text);
    probe.content = (probe.tree && probe.tree->is_object()) ? Content::Save : Content::NotASave;
    return probe;
}

// Reads the tree over the state; false when some fields' values didn't fit and were dropped.
bool ReadWhole(const eng::json::Value& tree, SaveState_GameVars& state) {
    int dropped = 0;
    return eng::json::Read(tree, state, dropped) && dropped == 0;
}

// A save some of whose fields could not be read is kept, once, under
// "GameVars_1.txt.partial-<time>": the next save drops those fields and replaces the backup.
void KeepPartialCopy(const fs::path& file, const std::string& text) {
    const std::string prefix = file.filename().string() + ".partial-";
    for (const auto& entry : eng::Files::ListFolder(file.parent_path())) {
        if (entry.filename().string().rfind(prefix, 0) != 0) continue;
        if (eng::Files::ReadText(entry) == text) return;  // this very text is kept already
    }
    const fs::path target = eng::Files::StampedName(file, ".partial-");
    if (eng::Files::WriteAtomic(target, text)) {
        eng::Log::Warning("SaveData: parts of " + file.filename().string() +
                          " could not be read; the file as it was is kept as " + target.filename().string());
    }
}

// Keeps a bad save beside the good ones for whoever wants to look at it, under a name no save
// uses: "GameVars_1.txt.bad-20260601-120000". Empty when it could not be moved.
std::string MoveAside(const fs::path& file) {
    const auto kept = eng::Files::MoveAside(file, ".bad-");
    return kept ? kept->filename().string() : std::string();
}

bool backendCopyTaken = false;
int unconfirmedSaves = 0;
std::string knownBackendCopy;  // Fingerprint of the backend's copy as this run last knew it

// FNV-1a over the text: stable from build to build, unlike std::hash.
std::string Fingerprint(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char out[40];
    std::snprintf(out, sizeof out, "%016llx %zu\n", static_cast<unsigned long long>(h), text.size());
    return out;
}

fs::path UnconfirmedMark() {
    fs::path mark = SaveData::GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion);
    mark += ".unconfirmed";
    return mark;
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
        if (!ReadWhole(*main.tree, state)) KeepPartialCopy(file, main.text);
        eng::Log::Info("SaveData: loaded " + file.string());
        return true;
    }
    if (main.content == Content::Missing) {
        // The game never leaves the file missing while it saves (the new file is renamed over
        // the old), so a missing file was taken away: a first run, whatever backup is left.
        eng::Log::Info("SaveData: there is no save file; starting from a fresh game state");
        return false;
    }
    std::string what;
    if (main.content == Content::Empty) {
        what = "the save file is empty";
    } else {
        const std::string kept = MoveAside(file);
        what = "the save file is not a save" + (kept.empty() ? std::string() : " (kept as " + kept + ")");
    }
    const fs::path backup = eng::Files::BackupPath(file);
    Probe fallback = ProbeFile(backup);
    if (fallback.content == Content::Save) {
        if (!ReadWhole(*fallback.tree, state)) KeepPartialCopy(backup, fallback.text);
        eng::Log::Warning("SaveData: " + what + "; loaded the backup " + backup.string());
        return true;
    }
    const std::string line = "SaveData: " + what +
                             (fallback.content == Content::Missing ? "" : " and no usable backup") +
                             "; starting from a fresh game state";
    if (main.content == Content::Empty) {
        eng::Log::Info(line);
    } else {
        eng::Log::Warning(line);
    }
    return false;
}

void SaveData::KeepCopiesAside(const std::string& why) {
    const fs::path file = GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion);
    for (const fs::path& original : {file, eng::Files::BackupPath(file)}) {
        auto text = eng::Files::ReadText(original);
        if (!text || text->empty()) continue;
        const fs::path copy = eng::Files::StampedName(original, ".replaced-");
        if (eng::Files::WriteAtomic(copy, *text)) {
            eng::Log::Warning("SaveData: " + why + "; " + original.filename().string() + " is kept as " +
                              copy.filename().string());
        }
    }
}

void SaveData::BackendCopyTaken(const std::string& backendText) {
    backendCopyTaken = true;
    knownBackendCopy = Fingerprint(backendText);
}

bool SaveData::BackendCopyTaken() { return backendCopyTaken; }

void SaveData::MarkUnconfirmed() {
    ++unconfirmedSaves;
    if (eng::Files::ReadText(UnconfirmedMark()) == knownBackendCopy) return;
    if (!eng::Files::WriteAtomic(UnconfirmedMark(), knownBackendCopy))
        eng::Log::Error("SaveData: could not mark the local save as not yet on the backend");
}

int SaveData::UnconfirmedSaves() { return unconfirmedSaves; }

void SaveData::Confirmed(int upToSaves, const std::string& sentText) {
    knownBackendCopy = Fingerprint(sentText);
    if (!eng::Files::Exists(UnconfirmedMark())) return;
    if (upToSaves == unconfirmedSaves) {
        eng::Files::Delete(UnconfirmedMark());
        eng::Files::Delete(eng::Files::BackupPath(UnconfirmedMark()));
    } else {
        // A save made after the write was sent is still newer than what the backend now holds.
        eng::Files::WriteAtomic(UnconfirmedMark(), knownBackendCopy);
    }
}

bool SaveData::LocalSaveIsNewerThan(const std::string& backendText) {
    const auto mark = eng::Files::ReadText(UnconfirmedMark(), 4096);
    return mark && *mark == Fingerprint(backendText);
}

bool SaveData::HasUnconfirmedSave() { return eng::Files::Exists(UnconfirmedMark()); }

void SaveData::ResetRunState() {
    backendCopyTaken = false;
    unconfirmedSaves = 0;
    knownBackendCopy.clear();
}
