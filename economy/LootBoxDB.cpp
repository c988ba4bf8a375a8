#include "economy/LootBoxDB.h"

#include "economy/PlayfabLootbox.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

namespace {

// The whole text must be the container's shape: a field of the wrong type refuses it rather than
// leaving part of it at its defaults.
bool ReadContainer(std::string_view text, PlayfabLootbox& container) {
    const eng::json::Value tree = eng::json::Value::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) return false;
    if (tree.contains("timeStamp") && !tree["timeStamp"].is_number_integer()) return false;
    if (tree.contains("dateUploaded") && !tree["dateUploaded"].is_string()) return false;
    if (tree.contains("inners")) {
        if (!tree["inners"].is_array()) return false;
        for (const auto& inner : tree["inners"])
            if (!inner.is_object()) return false;
    }
    return eng::json::Read(tree, container);
}

}  // namespace

LootBoxTypeDef* LootBoxDB::GetLootBoxByID(const std::string& id) const {
    for (const auto& ref : lootBoxTypes)
        if (LootBoxTypeDef* table = ref.Get(); table && table->Data().id == id) return table;
    return nullptr;
}

bool LootBoxDB::ApplyServerContainer(std::string_view text) {
    PlayfabLootbox container;
    if (!ReadContainer(text, container)) {
        eng::Log::Error("LootBoxes: the title data is not a prize-table container; the prize tables stay as they are");
        return false;
    }
    const eng::DateTime uploaded = eng::DateTime::FromBinary(container.timeStamp);
    if ((uploaded - GameVars::GetBuildDateTime()) <= eng::TimeSpan::Zero()) {
        eng::Log::Info("LootBoxes: " + uploaded.ToString() + " is not newer than this build; not used");
        return false;
    }
    LootBoxDB* db = Get();
    if (!db) {
        eng::Log::Error("LootBoxes: no LootBoxDB asset; nothing to replace");
        return false;
    }
    for (const auto& ref : db->lootBoxTypes) {
        LootBoxTypeDef* table = ref.Get();
        if (!table) continue;
        const std::string id = table->Data().id;
        bool found = false;
        for (const auto& candidate : container.inners) {
            if (candidate.id != id) continue;
            found = true;
            if (auto problem = candidate.Problem()) {
                eng::Log::Error("LootBoxes: the replacement of '" + id + "' is refused, " + *problem);
                continue;
            }
            table->innerFromServer.emplace();
            candidate.CopyItemsTo(*table->innerFromServer);
        }
        if (!found) eng::Log::Info("Not Found LB " + id);
    }
    return true;
}
