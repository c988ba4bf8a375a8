/*
 * Finds prize tables by id and lays the backend's contents over the built-in ones. A container has
 * to parse and be newer than the build before its inners are matched to the loaded tables by
 * active id. A sound match is copied into innerFromServer, which Data() then prefers, while the
 * built-in inner stays as it was.
 */
#include "economy/LootBoxDB.h"

#include "backend/BackendText.h"
#include "backend/PlayFabHelper.h"
#include "backend/PlayfabLootbox.h"
#include "backend/SystemConsts.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

LootBoxTypeDef* LootBoxDB::GetLootBoxByID(const std::string& id) const {
    for (const auto& ref : lootBoxTypes)
        if (LootBoxTypeDef* table = ref.Get(); table && table->Data().id == id) return table;
    return nullptr;
}

bool LootBoxDB::ApplyServerContainer(std::string_view text) {
    PlayfabLootbox container;
    if (!BackendText::Read(SystemConsts::playfab_key_titledata_lootboxes, text, container)) return false;
    if (!PlayFabHelper::IsNewerThanBuild(container.timeStamp)) {
        eng::Log::Info("LootBoxes: " + eng::DateTime::FromBinary(container.timeStamp).ToString() +
                       " is not newer than this build; not used");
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
        // A copy, because emplace below destroys an earlier replacement, and the active id may
        // live inside it.
        const std::string id = table->Data().id;
        bool found = false;
        for (const auto& candidate : container.inners) {
            if (candidate.id != id) continue;
            // Set before the check, so a refused replacement is not also logged as not found.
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
