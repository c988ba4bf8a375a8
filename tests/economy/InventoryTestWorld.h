#pragma once
#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/UI_Inventory.h"
#include "economy/scenes/InventoryContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Time.h"
#include "tests/economy/StoreTestWorld.h"

// A logged-in player with the seed's catalog, and the inventory's and the chest screen's content.
class InventoryTestWorld : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        InventoryContent::RegisterScenes();
        InventoryContent::RegisterModels();
    }
    // Opens the inventory by navigation on the saved tab and runs until its first answers are in.
    UI_Inventory* Open(int tab) {
        GameVars::saveState.menuState.tab_inventory = tab;
        ScreenTransfer::hasComeFromUI = true;
        if (!OpenScreen(SystemConsts::scene_bingo_box)) return nullptr;
        RunUntil([] { return Screen() && !Screen()->scrollPositions.empty(); }, 120);
        Settle();
        return Screen();
    }
    static UI_Inventory* Screen() { return eng::FindObjectOfType<UI_Inventory>(); }
    template <class T>
    static std::vector<T*> Panels() {
        std::vector<T*> out;
        if (!Screen()) return out;
        for (auto& ref : Screen()->allGeneratedItems)
            if (auto* p = dynamic_cast<T*>(ref.Get())) out.push_back(p);
        return out;
    }
    static std::vector<std::string> Kinds() {
        std::vector<std::string> out;
        for (auto& ref : Screen()->allGeneratedItems)
            if (ref) out.push_back(ref->gameObject()->name);
        return out;
    }
    // The server clock at noon of the day number (whole days since 0001-01-01).
    static void SetServerDay(int day) {
        GameVars::hasDownloadedServerDateTime = true;
        GameVars::lastDownloadedServerDateTime =
            eng::DateTime(static_cast<int64_t>(day) * eng::TimeSpan::TicksPerDay + 12 * eng::TimeSpan::TicksPerHour,
                          eng::DateTimeKind::Utc);
        GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    }
};
