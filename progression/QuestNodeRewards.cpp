/*
 * Stores reward markers as one JSON object that maps each player to an object of quest names and
 * thresholds. Nothing is cached: a look-up parses the file again, and a change reads everything,
 * alters one entry and writes the whole object back, which keeps the other players' entries.
 * Markers only ever go up.
 */
#include "progression/QuestNodeRewards.h"

#include "foundation/state/SaveData.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace {
using eng::json::Value;

// The whole file as an object; an empty one when it is missing or not an object of objects.
Value ReadAll() {
    const auto path = QuestNodeRewards::FilePath();
    // A missing file is the normal first-run case, so it gives no warning.
    if (!eng::Files::Exists(path)) return Value::object();
    const auto text = eng::Files::ReadText(path, 1 << 20);
    // A failed read becomes a discarded value, which is not an object, so it ends in the same
    // check as text that does not parse.
    Value all = text ? eng::json::ParseOrDiscarded<Value>(*text) : Value(nlohmann::detail::value_t::discarded);
    if (!all.is_object()) {
        eng::Log::Warning("QuestNodeRewards: " + path.string() +
                          " is not readable; node rewards start from the balance");
        return Value::object();
    }
    return all;
}

std::optional<int> Marker(const Value& all, const std::string& player, const std::string& quest) {
    auto p = all.find(player);
    if (p == all.end()) return std::nullopt;
    if (!p->is_object()) {
        eng::Log::Warning("QuestNodeRewards: the entry of " + player + " is not an object; read as missing");
        return std::nullopt;
    }
    auto q = p->find(quest);
    if (q == p->end()) return std::nullopt;
    // The type is tested before the value is read, and the range is tested in 64 bits before the
    // cast to int. A stored 3.0 is rejected too, because JSON parsing makes it a floating-point
    // number.
    if (!q->is_number_integer() || q->get<int64_t>() < 0 || q->get<int64_t>() > INT32_MAX) {
        eng::Log::Warning("QuestNodeRewards: " + quest + " of " + player +
                          " is not a whole number of 0 or more; read as missing");
        return std::nullopt;
    }
    return static_cast<int>(q->get<int64_t>());
}
}  // namespace

std::filesystem::path QuestNodeRewards::FilePath() {
    return std::filesystem::path(SaveData::GetSaveFilePathName()) / kFileName;
}

int QuestNodeRewards::GrantedUpTo(const std::string& player, const std::string& quest, int fallback) {
    return Marker(ReadAll(), player, quest).value_or(fallback);
}

std::optional<int> QuestNodeRewards::Read(const std::string& player, const std::string& quest) {
    return Marker(ReadAll(), player, quest);
}

bool QuestNodeRewards::SetGrantedUpTo(const std::string& player, const std::string& quest, int threshold) {
    if (player.empty()) return false;
    Value all = ReadAll();
    // With 50 stored, a call with 30 returns true without writing, so repeating a grant is
    // harmless and true means the marker is at least the threshold.
    if (auto old = Marker(all, player, quest); old && *old >= threshold) return true;
    // Indexing adds a null entry for a new player; that, or an entry of the wrong type, becomes an
    // empty object so the quest can be set in it.
    if (!all[player].is_object()) all[player] = Value::object();
    all[player][quest] = threshold;
    eng::Files::CreateDirectories(FilePath().parent_path());
    if (!eng::Files::WriteAtomic(FilePath(), eng::json::Dump(all), false)) {
        eng::Log::Error("QuestNodeRewards: could not write " + FilePath().string());
        return false;
    }
    return true;
}
