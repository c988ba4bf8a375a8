#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Which quest map node rewards a player has been paid, beside the save ("SaveGame/
// QuestNodeRewards.json"): per player id and map database, the threshold of the last node whose
// item was granted. A map screen pays the nodes above it that the balance has reached, so a node
// is paid once, also when the game closed before its reward step or it was played logged out.
class QuestNodeRewards {
public:
    static constexpr const char* kFileName = "QuestNodeRewards.json";
    static std::filesystem::path FilePath();

    // The marker, or fallback when the file, the player or the map has none, or a broken one.
    static int GrantedUpTo(const std::string& player, const std::string& quest, int fallback);
    // The marker; none when the file, the player or the map has none, or a broken one (one log line).
    static std::optional<int> Read(const std::string& player, const std::string& quest);
    // Writes the marker (kept as it is when not raised); false when the file could not be written.
    static bool SetGrantedUpTo(const std::string& player, const std::string& quest, int threshold);
};
