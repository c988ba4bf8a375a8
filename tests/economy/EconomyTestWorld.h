#pragma once
#include <memory>

#include "economy/ConsumableItemDef.h"
#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDB.h"
#include "economy/LootBoxDB.h"
#include "economy/PowerupSys.h"
#include "economy/ShopItemDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/RemoteSettingsDB.h"
#include "tests/support/GameRunState.h"

// A fresh engine, a fresh game with a fresh save state, and freshly read economy content.
class EconomyTestWorld : public GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        GameVars::DoReset();
    }

    // Tuning values of the test, in force through a published container (the default A/B value
    // reads half B).
    static RemoteSettingsData2& Tuning() {
        if (!RemoteSettings::titleDataRemoteSettings) {
            const RemoteSettingsDB* db = RemoteSettingsDB::Get();
            RemoteSettings::titleDataRemoteSettings = std::make_unique<RemoteSettingsDataContainer>(
                db ? db->defaults.Clone() : RemoteSettingsDataContainer{});
        }
        return RemoteSettings::titleDataRemoteSettings->remoteSettingsB;
    }
};
